#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "HtfTestSupport.h"

namespace ink {
namespace {

using htftest::AllWhite;
using htftest::ButtonRecord;
using htftest::FieldRecord;
using htftest::HtfPageTest;
using htftest::InkOf;
using htftest::kBlackInk;
using htftest::kDarkRedInk;
using htftest::kMagentaInk;
using htftest::kRedInk;
using htftest::LinkRecord;
using htftest::PairRecord;
using htftest::Record;
using htftest::Segment;

using PageLayout = HtfPageTest;

// A link ending the row shows where the layout's x stood.
std::string Probe() {
    // Both edges are given as 0, so a left edge of 5 or more in the loaded page can only have come
    // from the layout.
    return LinkRecord("go", 12, 1, 0, 0, "t.htf");
}

// ---------------------------------------------------------------- styles

TEST_F(PageLayout, SelectStyleFollowsTheStyleTable) {
    MakeFonts();
    using FontMember = std::shared_ptr<const Font> HtfPage::Fonts::*;
    struct Case {
        int type;
        std::optional<Rgb> colour;  // none: unchanged
        FontMember font;            // null: unchanged
        int height;
    };
    const int h = page.Metrics().headingHeight, b = page.Metrics().bodyHeight,
              s = page.Metrics().smallHeight;
    const Rgb black{0, 0, 0}, darkBlue{0, 0, 100}, darkRed{155, 0, 0};
    using F = HtfPage::Fonts;
    const std::vector<Case> cases = {
        {0, black, &F::heading, h},
        {1, Rgb{0, 105, 0}, &F::heading, h},
        {2, black, &F::bold, b},
        {3, darkBlue, &F::smallBold, s},
        {4, darkRed, &F::bold, b},
        {5, black, &F::italic, b},
        {6, darkBlue, &F::small, s},
        {7, darkBlue, &F::small, s},
        {8, darkRed, &F::body, b},
        {9, black, &F::large, page.Metrics().largeHeight},
        {10, black, &F::medium, page.Metrics().mediumHeight},
        {11, black, &F::body, b},
        {12, Rgb{0, 155, 0}, &F::body, b},
        {13, black, &F::body, b},
        {14, std::nullopt, &F::body, b},
        {15, std::nullopt, nullptr, 0},
        {16, std::nullopt, nullptr, s / 2},
        {17, std::nullopt, nullptr, b / 2},
        {18, std::nullopt, &F::body, b},
        {19, Rgb{0, 205, 0}, &F::body, b},
        {-3, black, &F::body, b},
        {-1, black, &F::body, b},
        {20, black, &F::body, b},
        {25, black, &F::body, b},
    };
    auto dc = Surface::Create(20, 20);
    ASSERT_NE(dc, nullptr);
    const auto sentinelFont = Font::Get(FontRequest{"HELV", 30, 400, false});
    const Rgb sentinelColour{1, 2, 3};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        dc->SetFont(sentinelFont);
        dc->SetTextColor(sentinelColour);
        EXPECT_EQ(page.SelectStyle(*dc, c.type), c.height);
        EXPECT_EQ(dc->TextColor(), c.colour.value_or(sentinelColour));
        EXPECT_EQ(dc->CurrentFont(), c.font ? page.PageFonts().*(c.font) : sentinelFont);
    }
}

TEST_F(PageLayout, EmptyRowEndRecordTakesTheStyleOfTheElementBefore) {
    ASSERT_EQ(Load("T\n" + Record("small text", 6, 1) + Record("", 13, 1) + Record("", 13, 1) +
                   Record("Big", 9, 1) + Record("", 13, 0) + Record("x", 13, 1) +
                   Record("Big", 9, 1) + Record("plain", 13, 1)),
              1);
    const int s = page.Metrics().smallHeight, b = page.Metrics().bodyHeight,
              l = page.Metrics().largeHeight;
    ASSERT_NE(s, b);
    ASSERT_EQ(page.Rows().size(), 7u);
    EXPECT_EQ(page.Rows()[0].height, s);
    EXPECT_EQ(page.Rows()[1].height, s);  // style of the type-6 record before it
    EXPECT_EQ(page.Rows()[2].height, b);  // the element before is the empty type 13
    EXPECT_EQ(page.Rows()[3].height, l);
    EXPECT_EQ(page.Rows()[4].height, b);  // not a row end: its own style
    EXPECT_EQ(page.Rows()[6].height, b);  // not empty: its own style
    // The loader had given the empty row body height.
    EXPECT_EQ(page.ScrollLines()[1].height, b);
}

TEST_F(PageLayout, EmptyFieldRecordEndingARowAlsoTakesTheFontBefore) {
    // The rule looks at the record's own text, which a field never draws.
    const std::vector<Segment> one = {{1, 2, "Wrong", 1, 2, "Right"}};
    ASSERT_EQ(Load("T\n" + Record("Big", 9, 1) + FieldRecord("", 1, "K3.a", one) +
                   FieldRecord("text", 1, "K3.b", one)),
              1);
    ASSERT_EQ(page.Fields().size(), 2u);
    const Rect first = page.Fields()[0]->segments[0].uncorrectedRect;
    const Rect second = page.Fields()[1]->segments[0].uncorrectedRect;
    EXPECT_EQ(first.right - first.left, Width(page.PageFonts().large, "Wrong") + 1);
    EXPECT_EQ(page.Rows()[1].height, page.Metrics().largeHeight);
    EXPECT_EQ(second.right - second.left, Body("Wrong") + 1);
}

TEST_F(PageLayout, FirstElementEmptyRowEndUsesItsOwnStyle) {
    ASSERT_EQ(Load("T\n" + Record("", 9, 1) + Record("x", 13, 1)), 1);
    ASSERT_EQ(page.Rows().size(), 2u);
    EXPECT_EQ(page.Rows()[0].height, page.Metrics().largeHeight);
}

TEST_F(PageLayout, RedBesideASmallRecordIsDrawnSmall) {
    MakeFonts();
    const std::string red = "Sample text";
    ASSERT_NE(Small(red), Body(red));
    struct Case {
        std::string name;
        std::string records;
        int probeLeft;
    };
    const std::vector<Case> cases = {
        {"between plain records", Record("Plain words ", 13, 0) + Record(red, 8, 0) + Probe(),
         5 + Body("Plain words ") + Body(red)},
        {"after a type-6 record", Record("Small words ", 6, 0) + Record(red, 8, 0) + Probe(),
         5 + Small("Small words ") + Small(red)},
        {"before a type-6 record", Record(red, 8, 0) + Record("Small words", 6, 0) + Probe(),
         5 + Small(red) + Small("Small words")},
        {"after a type-7 record, which the layout does not count",
         Record("Small words ", 7, 0) + Record(red, 8, 0) + Probe(),
         5 + Small("Small words ") + Body(red)},
        {"type 6 on the row before", Record("s", 6, 1) + Record(red, 8, 0) + Probe(),
         5 + Small(red)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(Load("T\n" + c.records), 1);
        ASSERT_EQ(page.Links().size(), 1u);
        EXPECT_EQ(page.Links()[0].hotSpot.left, c.probeLeft);
    }
}

TEST_F(PageLayout, RedBesideASmallRecordHasTheSmallHeightAndStaysDarkRed) {
    ASSERT_EQ(Load("T\n" + Record("plain", 13, 1) + Record("Red Words Here", 8, 1) +
                   Record("small", 6, 1) + Record("s", 7, 1) + Record("Red Words Here", 8, 1)),
              1);
    const int s = page.Metrics().smallHeight, b = page.Metrics().bodyHeight;
    ASSERT_EQ(page.Rows().size(), 5u);
    EXPECT_EQ(page.Rows()[1].height, s);  // the element after it is type 6
    // After type 7 the loader gives the small height, the layout the body one.
    EXPECT_EQ(page.ScrollLines()[4].height, s);
    EXPECT_EQ(page.Rows()[4].height, b);
    const int top = 5 + b;
    EXPECT_GT(
        InkOf(*page.PagePicture(), {6, top, 5 + Small("Red Words Here") - 1, top + s}, kDarkRedInk),
        0);
}

TEST_F(PageLayout, OtherTypesDrawTheirTextInTheStyleInForce) {
    MakeFonts();
    struct Case {
        std::string name;
        std::string records;
        int probeLeft;
    };
    const std::vector<Case> cases = {
        {"half space keeps the small font",
         Record("small ", 6, 0) + Record("more", 17, 0) + Probe(),
         5 + Small("small ") + Small("more")},
        {"half small space keeps the body font",
         Record("plain ", 13, 0) + Record("more", 16, 0) + Probe(),
         5 + Body("plain ") + Body("more")},
        {"code 25 is plain text", Record("Sample text", 25, 0) + Probe(), 5 + Body("Sample text")},
        {"code -3 is plain text", Record("Sample text", -3, 0) + Probe(), 5 + Body("Sample text")},
        {"a bold record", Record("Sample text", 2, 0) + Probe(),
         5 + Width(page.PageFonts().bold, "Sample text")},
        {"the text of an indent is not drawn", Record("IGNORED", 15, 0) + Probe(), 5},
        {"an answer button leaves 40 pixels", ButtonRecord("Hidden text", 0, "K3.1") + Probe(), 45},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(Load("T\n" + c.records), 1);
        ASSERT_EQ(page.Links().size(), 1u);
        EXPECT_EQ(page.Links()[0].hotSpot.left, c.probeLeft);
    }
}

TEST_F(PageLayout, AnswerButtonTextIsNeverDrawn) {
    ASSERT_EQ(Load("T\n" + ButtonRecord("Hidden text", 1, "K3.1")), 1);
    EXPECT_TRUE(AllWhite(*page.PagePicture(), {0, 0, 300, page.DocumentHeight()}));
}

TEST_F(PageLayout, IndentRecordsSetAndResetTheLeftMargin) {
    MakeFonts();
    const std::vector<Segment> two = {{1, 2, "one", 1, 2, "one"}, {1, 2, "two", 1, 2, "two"}};
    ASSERT_EQ(Load("T\n" + Record("Lead", 13, 0) + Record("", 15, 0) +
                   LinkRecord("A", 12, 1, 0, 0, "a") +  //
                   LinkRecord("B", 12, 1, 0, 0, "b") +  //
                   FieldRecord("", 1, "K3.a", two) +    //
                   Record("x", 13, 0) + Record("", 15, 0) + LinkRecord("C", 12, 1, 0, 0, "c") +
                   LinkRecord("D", 12, 1, 0, 0, "d")),
              1);
    const int margin = 5 + Body("Lead");
    ASSERT_EQ(page.Links().size(), 4u);
    EXPECT_EQ(page.Links()[0].hotSpot.left, margin);
    EXPECT_EQ(page.Links()[1].hotSpot.left, margin);
    // The field's later segments start at the margin as well.
    ASSERT_EQ(page.Fields().size(), 1u);
    EXPECT_EQ(page.Fields()[0]->segments[0].uncorrectedRect.left, margin - 1);
    EXPECT_EQ(page.Fields()[0]->segments[1].uncorrectedRect.left, margin - 1);
    // The second indent ends the margin and puts x back to 5 at once.
    EXPECT_EQ(page.Links()[2].hotSpot.left, 5);
    EXPECT_EQ(page.Links()[3].hotSpot.left, 5);
    EXPECT_EQ(page.IndentOn(), 0);
    EXPECT_EQ(page.LeftMargin(), 5);
}

TEST_F(PageLayout, LayoutRowHeightsReplaceTheLoaderOnesButNotTheDocumentHeight) {
    const std::string bytes = "T\n" + Record("small", 6, 0) + Record("Large", 9, 1) +
                              Record("Large", 9, 1) + Record("", 15, 0) + Record("x", 9, 1);
    ASSERT_EQ(Read(bytes), 1);
    const int s = page.Metrics().smallHeight, l = page.Metrics().largeHeight,
              b = page.Metrics().bodyHeight;
    EXPECT_EQ(page.Rows()[0].height, s);
    const int documentHeight = page.DocumentHeight();
    EXPECT_EQ(documentHeight, s + l + l + b);

    ASSERT_EQ(Load(bytes), 1);
    ASSERT_EQ(page.Rows().size(), 3u);
    EXPECT_EQ(page.Rows()[0].height, l);
    EXPECT_EQ(page.Rows()[1].height, l);
    EXPECT_EQ(page.Rows()[2].height, l);
    EXPECT_EQ(page.ScrollLines()[0].height, s);
    EXPECT_EQ(page.DocumentHeight(), documentHeight);
    EXPECT_EQ(page.PagePicture()->Height(), documentHeight);
}

TEST_F(PageLayout, LinkHotSpotsBecomeTheMeasuredBoxesOfTheirText) {
    const std::string bytes = "T\n" + Record("Head", 0, 1) + Record("see ", 13, 0) +
                              LinkRecord("\tthe rule", 12, 1, 120, 40, "3.htf") +
                              LinkRecord("Topic heading", 1, 1, 200, 10, "ind.htf") +
                              LinkRecord("picture", 19, 1, 90, 30, "pic.dib");
    ASSERT_EQ(Load(bytes), 1);
    const int h = page.Metrics().headingHeight, b = page.Metrics().bodyHeight;
    const int cell = BodyCell();
    const int headingCell = page.PageFonts().heading->Metrics().cellHeight;
    ASSERT_EQ(page.Links().size(), 3u);
    // Tabs are counted from where the text starts.
    const int x0 = 5 + Body("see ");
    ASSERT_NE(x0 % page.Metrics().tabWidth, 0);
    const int tabbed = page.Metrics().tabWidth + Body("the rule");
    EXPECT_EQ(page.Links()[0].hotSpot, (Rect{x0, 5 + h, x0 + tabbed, 5 + h + cell}));
    EXPECT_EQ(page.Links()[1].hotSpot,
              (Rect{5, 5 + h + b, 5 + Width(page.PageFonts().heading, "Topic heading"),
                    5 + h + b + headingCell}));
    EXPECT_EQ(page.Links()[2].hotSpot,
              (Rect{5, 5 + h + b + h, 5 + Body("picture"), 5 + h + b + h + cell}));
    // Link colours, each on a row of its own.
    EXPECT_GT(InkOf(*page.PagePicture(), {x0, 5 + h, x0 + tabbed, 5 + h + cell}, Rgb{0, 155, 0}),
              0);
    EXPECT_GT(InkOf(*page.PagePicture(), page.Links()[1].hotSpot, Rgb{0, 105, 0}), 0);
    EXPECT_GT(InkOf(*page.PagePicture(), page.Links()[2].hotSpot, Rgb{0, 205, 0}), 0);
}

TEST_F(PageLayout, RowsAfterAFieldStartBelowAllItsSegments) {
    const std::vector<Segment> three = {{1, 2, "first line", 1, 2, "First line"},
                                        {1, 2, "second line", 1, 2, "Second line"},
                                        {1, 2, "third", 1, 2, "Third"}};
    ASSERT_EQ(Load("T\n" + FieldRecord("", 1, "K3.a", three) + Probe()), 1);
    const int b = page.Metrics().bodyHeight, cell = BodyCell();
    ASSERT_EQ(page.Fields().size(), 1u);
    const StoryField& f = *page.Fields()[0];
    EXPECT_EQ(f.segments[0].uncorrectedRect, (Rect{4, 5, 5 + Body("first line"), 5 + cell}));
    EXPECT_EQ(f.segments[1].uncorrectedRect,
              (Rect{4, 5 + cell, 5 + Body("second line"), 5 + 2 * cell}));
    EXPECT_EQ(f.segments[2].uncorrectedRect,
              (Rect{4, 5 + 2 * cell, 5 + Body("third"), 5 + 3 * cell}));
    // The corrected rectangles keep the loader's values until corrected.
    EXPECT_EQ(f.segments[0].correctedRect, (Rect{0, 0, 2, b - 1}));
    ASSERT_EQ(page.Links().size(), 1u);
    EXPECT_EQ(page.Links()[0].hotSpot.top, 5 + 2 * cell + b);
    EXPECT_EQ(page.Links()[0].hotSpot.left, 5);
    EXPECT_EQ(page.Rows()[0].height, b);
}

TEST_F(PageLayout, FieldsAreDrawnInTheColourOfTheirState) {
    const std::vector<Segment> one = {{1, 2, "Wrong words", 1, 2, "Right words"}};
    const std::string bytes = "T\n" + FieldRecord("", 1, "K3.a", one) +
                              FieldRecord("", 1, "K2.b", one) + FieldRecord("", 1, "K3.c", one);
    ASSERT_EQ(Load(bytes, 0), 1);
    ASSERT_EQ(page.Fields().size(), 3u);
    ASSERT_EQ(page.Fields()[1]->active, 0);
    const Rect wrong0 = page.Fields()[0]->segments[0].uncorrectedRect;
    const Rect disabled = page.Fields()[1]->segments[0].correctedRect;
    EXPECT_GT(InkOf(*page.PagePicture(), wrong0, kRedInk), 0);
    EXPECT_GT(InkOf(*page.PagePicture(), disabled, kBlackInk), 0);
    EXPECT_EQ(disabled.right, 5 + Body("Right words"));

    page.Fields()[2]->corrected = 1;
    page.Redraw();
    EXPECT_GT(InkOf(*page.PagePicture(), page.Fields()[2]->segments[0].correctedRect, kMagentaInk),
              0);

    page.SetColorErrors(0);
    page.Redraw();
    EXPECT_GT(InkOf(*page.PagePicture(), wrong0, kBlackInk), 0);
    EXPECT_GT(InkOf(*page.PagePicture(), page.Fields()[2]->segments[0].correctedRect, kMagentaInk),
              0);
}

TEST_F(PageLayout, NestedPairDrawsTheInnerWordInsideTheOuterPhrase) {
    const std::vector<Segment> inner = {{20, 40, "big", 20, 45, "large"}};
    const std::vector<Segment> outer = {{5, 80, "the ^ dog", 5, 90, "the ^ dog"}};
    ASSERT_EQ(Load("T\n" + Record("Lead: ", 13, 0) +
                   PairRecord("", 1, "K3.in", inner, "K4.out", outer) + Probe()),
              1);
    const int b = page.Metrics().bodyHeight, cell = BodyCell();
    const int x0 = 5 + Body("Lead: ");
    ASSERT_EQ(page.Fields().size(), 2u);
    StoryField& in = *page.Fields()[0];
    StoryField& out = *page.Fields()[1];
    EXPECT_EQ(out.segments[0].uncorrectedRect,
              (Rect{x0 - 1, 5, x0 + Body("the big dog"), 5 + cell}));
    const int innerLeft = x0 + Body("the ");
    EXPECT_EQ(in.segments[0].uncorrectedRect,
              (Rect{innerLeft - 1, 5, innerLeft + Body("big"), 5 + cell}));
    // The rectangle not in force was only moved to the start of the pair.
    EXPECT_EQ(in.segments[0].correctedRect, (Rect{x0, 5, 45, 5 + b - 1}));
    ASSERT_EQ(page.Links().size(), 1u);
    EXPECT_EQ(page.Links()[0].hotSpot.top, 5 + b);
    EXPECT_GT(InkOf(*page.PagePicture(), in.segments[0].uncorrectedRect, kRedInk), 0);

    in.corrected = 1;
    page.Redraw();
    EXPECT_EQ(out.segments[0].uncorrectedRect.right, x0 + Body("the large dog"));
    EXPECT_EQ(in.segments[0].correctedRect,
              (Rect{innerLeft - 1, 5, innerLeft + Body("large"), 5 + cell}));
    // The inner text is part of the outer field's line and takes its colour.
    EXPECT_GT(InkOf(*page.PagePicture(),
                    {innerLeft + 1, 5, innerLeft + Body("large") - 1, 5 + cell}, kRedInk),
              0);
}

TEST_F(PageLayout, LayoutStopsAfterTheRowThatFillsThePage) {
    std::string bytes = "T\n";
    for (int k = 0; k < 6; ++k) {
        bytes += LinkRecord("row " + std::to_string(k), 12, 1, 0, 0, "t");
    }
    ASSERT_EQ(Load(bytes), 1);
    const int b = page.Metrics().bodyHeight;
    for (HtfRow& row : page.Model().rows) {
        row.height = -1;
    }
    for (HtfLink& link : page.Model().links) {
        link.hotSpot = Rect{-9, -9, -9, -9};
    }
    auto dc = Surface::Create(300, 200);
    // After three rows y + bodyHeight is past the bottom; after two it is
    // exactly on it, which does not stop the layout.
    page.LayoutAndDraw(*dc, Rect{0, 0, 300, 5 + 3 * b});
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(page.Rows()[k].height, k < 3 ? b : -1);
        EXPECT_EQ(page.Links()[k].hotSpot.top, k < 3 ? 5 + k * b : -9);
    }
}

TEST_F(PageLayout, RowsBeyondAFullPageKeepLoaderValuesUntilRedrawMeasuresThem) {
    // Empty half-space rows after heading links are laid out with the heading
    // height, so the layout needs more room than the loader counted.
    const int pairs = 10;
    std::string bytes = "T\n";
    for (int k = 0; k < pairs; ++k) {
        bytes += LinkRecord("Link " + std::to_string(k), 1, 1, 100, 0, "t.htf") + Record("", 17, 1);
    }
    ASSERT_EQ(Read(bytes), 1);
    const std::vector<HtfRow> loaderRows = page.Rows();
    const std::vector<HtfLink> loaderLinks = page.Links();
    const int h = page.Metrics().headingHeight, b = page.Metrics().bodyHeight;
    const int documentHeight = page.DocumentHeight();
    ASSERT_EQ(documentHeight, pairs * (h + b / 2) + b);

    int lastLaidOut = -1;
    for (int y = 5, r = 0; r < 2 * pairs; ++r) {
        y += h;
        lastLaidOut = r;
        if (y + b > documentHeight + 5) {
            break;
        }
    }
    ASSERT_LT(lastLaidOut, 2 * pairs - 1);

    ASSERT_EQ(Load(bytes), 1);
    for (int r = 0; r < 2 * pairs; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(page.Rows()[r].height, r <= lastLaidOut ? h : loaderRows[r].height);
        if (r % 2 == 0) {
            const HtfLink& link = page.Links()[r / 2];
            if (r <= lastLaidOut) {
                EXPECT_EQ(link.hotSpot.left, 5);
            } else {
                EXPECT_EQ(link.hotSpot, loaderLinks[r / 2].hotSpot);
            }
        }
    }

    page.Redraw();
    EXPECT_EQ(page.DocumentHeight(), documentHeight);
    EXPECT_EQ(page.PagePicture()->Height(), documentHeight);
    for (int r = 0; r < 2 * pairs; ++r) {
        EXPECT_EQ(page.Rows()[r].height, h) << r;
    }
    // The measuring pass leaves links alone.
    EXPECT_EQ(page.Links().back().hotSpot, loaderLinks.back().hotSpot);
}

TEST_F(PageLayout, PageImageIsAsHighAsTheDocumentAndWhiteBelowTheText) {
    ASSERT_EQ(Load("T\n" + Record("Some text", 13, 1) + Record("More", 13, 1)), 1);
    ASSERT_NE(page.PagePictureSoFar(), nullptr);
    EXPECT_EQ(page.PagePicture()->Width(), 300);
    EXPECT_EQ(page.PagePicture()->Height(), page.DocumentHeight());
    EXPECT_GT(InkOf(*page.PagePicture(), {5, 5, 5 + Body("Some text"), 5 + BodyCell()}, kBlackInk),
              0);
    EXPECT_TRUE(AllWhite(*page.PagePicture(),
                         {0, 5 + 2 * page.Metrics().bodyHeight, 300, page.DocumentHeight()}));
    EXPECT_TRUE(AllWhite(*page.PagePicture(), {0, 0, 300, 5}));
}

TEST_F(PageLayout, APageTooTallForItsImageShowsTheMemoryMessageOnce) {
    // Every segment adds a line to the page: far more than a picture can hold.
    std::string bytes = "T\n" + Record("", 14, 1) + "K3.a\nstart\n";
    for (int k = 0; k < 12000; ++k) {
        bytes += "1\n2\nu\n1\n2\nc\n";
    }
    bytes += "end\n";
    EXPECT_EQ(Load(bytes), 1);
    EXPECT_EQ(page.DocumentHeight(), 12001 * page.Metrics().bodyHeight + page.Metrics().bodyHeight);
    EXPECT_EQ(page.PagePictureSoFar(), nullptr);
    ASSERT_EQ(messages.Shown().size(), 1u);
    const MessageRequest& shown = messages.Shown()[0];
    EXPECT_EQ(shown.text, "Unable to manipulate bitmap.\nThe program will now try and exit.");
    EXPECT_EQ(shown.caption, "Out of Memory!");
    EXPECT_EQ(shown.icon, MessageIcon::Exclamation);
    EXPECT_EQ(page.MemoryFailureShown(), 1);
    EXPECT_EQ(host.windowCloseRequests, 1);
    EXPECT_EQ(host.mainCloseRequests, 1);

    page.Redraw();
    EXPECT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(host.windowCloseRequests, 1);
}

// ---------------------------------------------------------------- answer buttons

TEST_F(PageLayout, AnswerButtonsArePlacedAtTheTopsOfTheirScrollLines) {
    const std::string bytes = "T\n" + Record("Head", 0, 1) + ButtonRecord("", 0, "K3.1") +
                              Record("rule one", 13, 1) + ButtonRecord("", 0, "K3.2") +
                              Record("rule two", 13, 1) + Record("Big", 9, 1) +
                              ButtonRecord("", 0, "K3.3") + Record("rule three", 13, 1);
    ASSERT_EQ(Read(bytes), 1);
    for (const AnswerButtonRecord& button : page.AnswerButtons()) {
        EXPECT_FALSE(button.visible);
    }
    ASSERT_EQ(Load(bytes), 1);
    const int h = page.Metrics().headingHeight, b = page.Metrics().bodyHeight,
              l = page.Metrics().largeHeight;
    ASSERT_EQ(page.AnswerButtons().size(), 3u);
    for (const AnswerButtonRecord& button : page.AnswerButtons()) {
        EXPECT_TRUE(button.visible);
        EXPECT_EQ(button.x, 5);
    }
    EXPECT_EQ(page.AnswerButtons()[0].y, h + 4);
    EXPECT_EQ(page.AnswerButtons()[1].y, h + b + 4);
    EXPECT_EQ(page.AnswerButtons()[2].y, h + b + b + l + 4);

    // Scrolled down by two lines: the first button is above the window.
    ASSERT_EQ(Load(bytes, 0, 2), 1);
    EXPECT_FALSE(page.AnswerButtons()[0].visible);
    EXPECT_TRUE(page.AnswerButtons()[1].visible);
    EXPECT_EQ(page.AnswerButtons()[1].y, 4);
    EXPECT_TRUE(page.AnswerButtons()[2].visible);
    EXPECT_EQ(page.AnswerButtons()[2].y, b + l + 4);

    page.PlaceAnswerButtons(0);
    for (const AnswerButtonRecord& button : page.AnswerButtons()) {
        EXPECT_FALSE(button.visible);
    }
}

// The rectangles a picture of the page draws its buttons in are the ones the
// layout gives the button windows, in page coordinates; each link and button
// names the record it was read from.
TEST_F(PageLayout, ButtonRectanglesAndRecordsFollowTheLayout) {
    const std::string bytes = "T\n" + Record("Head", 0, 1) + ButtonRecord("", 0, "K3.1") +
                              Record("rule one", 13, 1) +
                              LinkRecord("see", 12, 1, 40, 0, "K3a.htf") + Record("Big", 9, 1) +
                              ButtonRecord("", 0, "K3.2") + Record("rule two", 13, 1);
    ASSERT_EQ(Load(bytes), 1);
    ASSERT_EQ(page.AnswerButtons().size(), 2u);
    for (size_t i = 0; i < page.AnswerButtons().size(); ++i) {
        const AnswerButtonRecord& button = page.AnswerButtons()[i];
        ASSERT_TRUE(button.visible);
        EXPECT_EQ(page.AnswerButtonRect(i), (Rect{button.x, button.y, button.x + kAnswerButtonWidth,
                                                  button.y + kAnswerButtonHeight}));
        EXPECT_EQ(page.Elements()[button.element].type, kAnswerButton);
    }
    EXPECT_EQ(page.AnswerButtonRect(2), Rect{});
    ASSERT_EQ(page.Links().size(), 1u);
    EXPECT_EQ(page.Elements()[page.Links()[0].element].text, "see");
}

TEST_F(PageLayout, OnlyOneAnswerButtonPerScrollLineIsShown) {
    ASSERT_EQ(
        Load("T\n" + ButtonRecord("", 0, "K3.1") + ButtonRecord("", 0, "K3.2") +
             Record("shared row", 13, 1) + ButtonRecord("", 0, "K3.3") + Record("own row", 13, 1)),
        1);
    ASSERT_EQ(page.AnswerButtons().size(), 3u);
    EXPECT_TRUE(page.AnswerButtons()[0].visible);
    EXPECT_EQ(page.AnswerButtons()[0].y, 4);
    // The second never matches a later line, so it holds back the third too.
    EXPECT_FALSE(page.AnswerButtons()[1].visible);
    EXPECT_FALSE(page.AnswerButtons()[2].visible);
}

TEST_F(PageLayout, AnswerButtonsBelowTheClientAreaStayHidden) {
    MakeFonts();
    const int b = page.Metrics().bodyHeight;
    host.clientHeight = 2 * b;
    std::string bytes = "T\n";
    for (int k = 0; k < 6; ++k) {
        bytes += ButtonRecord("", 0, "K3." + std::to_string(k)) + Record("rule", 13, 1);
    }
    ASSERT_EQ(Load(bytes), 1);
    // The walk stops once the lines passed are taller than the client area:
    // the line starting exactly at its bottom still gets its button.
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(page.AnswerButtons()[k].visible, k <= 2);
        if (k <= 2) {
            EXPECT_EQ(page.AnswerButtons()[k].y, k * b + 4);
        }
    }
}

TEST_F(PageLayout, AnswerButtonAfterAFieldIsBelowAllTheFieldsScrollLines) {
    const std::vector<Segment> three = {
        {1, 2, "a", 1, 2, "a"}, {1, 2, "b", 1, 2, "b"}, {1, 2, "c", 1, 2, "c"}};
    ASSERT_EQ(Load("T\n" + FieldRecord("", 1, "K3.a", three) + ButtonRecord("", 0, "K3.1") +
                   Record("rule", 13, 1)),
              1);
    ASSERT_EQ(page.AnswerButtons().size(), 1u);
    EXPECT_TRUE(page.AnswerButtons()[0].visible);
    EXPECT_EQ(page.AnswerButtons()[0].y, 4 * page.Metrics().bodyHeight + 4);
}

// ---------------------------------------------------------------- redraw

TEST_F(PageLayout, RedrawKeepsTheDocumentHeightAndRedrawsTheImage) {
    const std::vector<Segment> one = {{1, 2, "Wrong", 1, 2, "Right"}};
    ASSERT_EQ(Load("T\n" + Record("Big", 9, 0) + Record("", 15, 1) +
                   FieldRecord("field", 1, "K3.a", one)),
              1);
    const int documentHeight = page.DocumentHeight();
    page.Fields()[0]->corrected = 1;
    page.Redraw();
    EXPECT_EQ(page.DocumentHeight(), documentHeight);
    ASSERT_NE(page.PagePictureSoFar(), nullptr);
    EXPECT_EQ(page.PagePicture()->Height(), documentHeight);
    const Rect r = page.Fields()[0]->segments[0].correctedRect;
    EXPECT_EQ(r.right - r.left, Body("Right") + 1);
    EXPECT_GT(InkOf(*page.PagePicture(), r, kMagentaInk), 0);
}

// Loading never asks for a wider window; the first redraw after a load may do so once.
TEST_F(PageLayout, RedrawWidensTheWindowOnceToItsWidestRow) {
    MakeFonts();
    const std::string wide(40, 'W');
    const std::string bytes = "T\n" + Record("short", 13, 1) + Record(wide, 13, 1);
    ASSERT_EQ(Load(bytes), 1);
    EXPECT_TRUE(host.resizes.empty());
    const int widest = 5 + Body(wide);
    // Scroll bar and both borders, 16 + 2 * 1 = 18 with the default window.
    const int extra = host.scrollBarWidth + 2 * host.borderWidth;
    ASSERT_GE(widest + extra, host.windowWidth - extra);
    page.Redraw();
    ASSERT_EQ(host.resizes.size(), 1u);
    // The new width is the widest row's end plus scroll bar and borders, with 15 pixels to spare.
    EXPECT_EQ(host.resizes[0], widest + extra + 15);
    // The recorded window still reports its old width, so the size condition holds again; only the
    // once-per-load rule prevents another request.
    page.Redraw();
    EXPECT_EQ(host.resizes.size(), 1u);

    // Every load allows it again; the comparison includes equality.
    host.windowWidth = widest + 2 * extra;
    ASSERT_EQ(Load(bytes), 1);
    page.Redraw();
    EXPECT_EQ(host.resizes.size(), 2u);
    host.windowWidth = widest + 2 * extra + 1;
    ASSERT_EQ(Load(bytes), 1);
    page.Redraw();
    EXPECT_EQ(host.resizes.size(), 2u);
    // The one chance of this load is used up even though nothing was resized.
    host.windowWidth = 100;
    page.Redraw();
    EXPECT_EQ(host.resizes.size(), 2u);
}

// The indent at the end of the first row puts the margin at 5 + Body(wide). The second row starts
// there and ends one more text width to the right, so measuring text alone without the margin
// would come out too narrow.
TEST_F(PageLayout, RedrawWidthCountsIndentedRows) {
    MakeFonts();
    const std::string wide(30, 'W');
    // The indented row's end, not the first row's, is the widest x.
    ASSERT_EQ(Load("T\n" + Record(wide, 13, 0) + Record("", 15, 1) + Record(wide, 13, 1)), 1);
    const int extra = host.scrollBarWidth + 2 * host.borderWidth;
    host.windowWidth = 100;
    page.Redraw();
    ASSERT_EQ(host.resizes.size(), 1u);
    EXPECT_EQ(host.resizes[0], 5 + 2 * Body(wide) + extra + 15);
}

}  // namespace
}  // namespace ink
