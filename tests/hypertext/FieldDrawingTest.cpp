/*
 * Checks how the text of a field is laid out, coloured and joined into one string. DrawField walks
 * the segments from a start point, stores the rectangle of the text now shown and moves x and y to
 * where the text ends; a caret is replaced by the text of the field linked through inner. The
 * drawing tests compare this with widths measured in the same font. PlaceInner shifts rectangles
 * that already exist, and FullText builds the string without drawing. A test owns both fields of a
 * nested pair, since inner is a bare pointer, and must keep the inner one alive.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "HtfTestSupport.h"

namespace ink {
namespace {

using htftest::AllWhite;
using htftest::HtfPageTest;
using htftest::InkOf;
using htftest::kBlackInk;
using htftest::kMagentaInk;
using htftest::kRedInk;

// Uncorrected and corrected text of each segment.
using Texts = std::vector<std::pair<std::string, std::string>>;

// A new StoryField already has its first segment, so only later ones are added, and an empty list
// leaves that first segment as it was built. Fields meant to go inside another are made with
// embedded set to 1.
std::unique_ptr<StoryField> MakeField(const Texts& texts, int32_t embedded = 0) {
    auto field = std::make_unique<StoryField>(0, embedded);
    field->SetCode("K3.a");
    for (size_t k = 0; k < texts.size(); ++k) {
        if (k > 0) {
            field->segments.emplace_back();
        }
        field->segments[k].uncorrectedText = texts[k].first;
        field->segments[k].correctedText = texts[k].second;
    }
    return field;
}

// No draw in these tests gives such coordinates, so finding them afterwards proves that a
// rectangle was not written.
const Rect kUntouched{-7, -7, -7, -7};

class FieldDrawing : public HtfPageTest {
protected:
    void SetUp() override {
        HtfPageTest::SetUp();
        // The fonts have to be made before the surface can be given one. Body text is what the
        // tests start with; a test that needs another font sets it itself.
        MakeFonts();
        dc = Surface::Create(300, 120);
        // A fatal failure in SetUp keeps the test body from running, so the tests use dc without a
        // check of their own.
        ASSERT_NE(dc, nullptr);
        dc->SetFont(page.PageFonts().body);
    }
    void Untouch(StoryField& field) {
        for (FieldSegment& s : field.segments) {
            s.uncorrectedRect = kUntouched;
            s.correctedRect = kUntouched;
        }
    }

    std::unique_ptr<Surface> dc;
};

TEST_F(FieldDrawing, ColourFollowsTheFieldStateAndColorErrors) {
    struct Case {
        int corrected, active, colorErrors;
        Rgb colour;
    };
    // A corrected field is magenta in play and black out of play, whatever colorErrors says. An
    // uncorrected field in play is red with colorErrors on and black with it off.
    const std::vector<Case> cases = {
        {1, 1, 1, kMagentaInk}, {1, 1, 0, kMagentaInk}, {1, 0, 1, kBlackInk},
        {1, 0, 0, kBlackInk},   {0, 1, 1, kRedInk},     {0, 1, 0, kBlackInk},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "corrected " << c.corrected << " active " << c.active
                                        << " colorErrors " << c.colorErrors);
        auto field = MakeField({{"Wrong words", "Right words"}});
        field->corrected = c.corrected;
        field->active = c.active;
        // Painted white again, or ink left by the previous case could satisfy the pixel count
        // below.
        dc->Fill({0, 0, 300, 120}, Rgb{255, 255, 255});
        // No case expects this colour, so the one read back must have been set by DrawField.
        dc->SetTextColor(Rgb{1, 2, 3});
        int32_t x = 10, y = 10;
        page.DrawField(*field, *dc, x, y, 5, page.Metrics().tabWidth, true, c.colorErrors);
        EXPECT_EQ(dc->TextColor(), c.colour);
        EXPECT_GT(InkOf(*dc, field->RectInForce(field->segments[0]), c.colour), 0);
    }
}

TEST_F(FieldDrawing, OneSegmentSetsTheRectangleInForceAndAdvancesX) {
    auto field = MakeField({{"Wrong words", "Right"}});
    Untouch(*field);
    int32_t x = 40, y = 20;
    const TextExtent size = page.DrawField(*field, *dc, x, y, 5, page.Metrics().tabWidth, true, 1);
    const int w = Body("Wrong words");
    EXPECT_EQ(size.width, w);
    // The height adds up the lines before the last segment, and a field of one segment has none.
    EXPECT_EQ(size.height, 0);
    EXPECT_EQ(x, 40 + w);
    EXPECT_EQ(y, 20);
    // The rectangle begins one pixel left of the text, at 39 for x = 40, and ends where the text
    // ends.
    EXPECT_EQ(field->segments[0].uncorrectedRect, (Rect{39, 20, 40 + w, 20 + BodyCell()}));
    EXPECT_EQ(field->segments[0].correctedRect, kUntouched);

    field->corrected = 1;
    // DrawField moved x through its reference, so it is set back; y is still 20, because a single
    // segment starts no new line.
    x = 40;
    page.DrawField(*field, *dc, x, y, 5, page.Metrics().tabWidth, true, 1);
    EXPECT_EQ(field->segments[0].correctedRect,
              (Rect{39, 20, 40 + Body("Right"), 20 + BodyCell()}));
    EXPECT_EQ(x, 40 + Body("Right"));
}

TEST_F(FieldDrawing, LaterSegmentsStartNewLinesAtTheLeftMargin) {
    auto field = MakeField({{"first line", "x"}, {"second line", "y"}, {"end", "z"}});
    int32_t x = 60, y = 10;
    const int cell = BodyCell();
    const TextExtent size = page.DrawField(*field, *dc, x, y, 25, page.Metrics().tabWidth, true, 1);
    const auto& s = field->segments;
    EXPECT_EQ(s[0].uncorrectedRect, (Rect{59, 10, 60 + Body("first line"), 10 + cell}));
    // The start at 60 holds for the first segment only. The later ones start at the margin 25,
    // which puts their left edge at 24.
    EXPECT_EQ(s[1].uncorrectedRect, (Rect{24, 10 + cell, 25 + Body("second line"), 10 + 2 * cell}));
    EXPECT_EQ(s[2].uncorrectedRect, (Rect{24, 10 + 2 * cell, 25 + Body("end"), 10 + 3 * cell}));
    EXPECT_EQ(x, 25 + Body("end"));
    // y ends on the row of the last segment and not below it, so that x and y together mark the
    // point where following text can go on.
    EXPECT_EQ(y, 10 + 2 * cell);
    // The last segment's width and the heights of the ones before it.
    EXPECT_EQ(size.width, Body("end"));
    EXPECT_EQ(size.height, 2 * cell);
}

TEST_F(FieldDrawing, MeasuringDrawsNothingButPlacesTheSegments) {
    // Two equal fields, one for each pass, so that rectangles stored by measuring cannot be taken
    // for those stored by drawing.
    auto drawn = MakeField({{"first line", "x"}, {"second", "y"}});
    auto measured = MakeField({{"first line", "x"}, {"second", "y"}});
    int32_t x = 30, y = 5;
    // Measuring has to come first, while the surface is still white.
    const TextExtent a = page.DrawField(*measured, *dc, x, y, 5, page.Metrics().tabWidth, false, 1);
    EXPECT_TRUE(AllWhite(*dc, {0, 0, 300, 120}));
    const int32_t measuredX = x, measuredY = y;
    x = 30;
    y = 5;
    const TextExtent b = page.DrawField(*drawn, *dc, x, y, 5, page.Metrics().tabWidth, true, 1);
    EXPECT_FALSE(AllWhite(*dc, {0, 0, 300, 120}));
    EXPECT_EQ(a.width, b.width);
    EXPECT_EQ(a.height, b.height);
    EXPECT_EQ(measuredX, x);
    EXPECT_EQ(measuredY, y);
    for (size_t k = 0; k < 2; ++k) {
        EXPECT_EQ(measured->segments[k].uncorrectedRect, drawn->segments[k].uncorrectedRect);
    }
}

TEST_F(FieldDrawing, TabsCountFromTheStartOfTheSegment) {
    auto field = MakeField({{"a\tb", "a\tb"}});
    // If "a" were as wide as a tab, "b" would go to a later stop and the sum below would not hold.
    ASSERT_LT(Body("a"), page.Metrics().tabWidth);
    int32_t x = 7, y = 0;
    page.DrawField(*field, *dc, x, y, 5, page.Metrics().tabWidth, true, 1);
    // Counted from the segment's start at 7, the first stop is at 7 + tabWidth. Counted from the
    // margin it would be at 5 + tabWidth, and from the edge of the surface at tabWidth.
    EXPECT_EQ(x, 7 + page.Metrics().tabWidth + Body("b"));
}

TEST_F(FieldDrawing, CaretIsReplacedByTheInnerTextAndPlacesTheInnerField) {
    auto inner = MakeField({{"big", "large"}}, 1);
    auto outer = MakeField({{"the ^ dog", "the ^ dog"}});
    outer->inner = inner.get();
    Untouch(*inner);
    int32_t x = 30, y = 10;
    const int cell = BodyCell();
    page.DrawField(*outer, *dc, x, y, 5, page.Metrics().tabWidth, true, 1);
    // The inner text starts where "the " ends, blank included, and its rectangle again begins one
    // pixel further left.
    const int innerLeft = 30 + Body("the ");
    EXPECT_EQ(inner->segments[0].uncorrectedRect,
              (Rect{innerLeft - 1, 10, innerLeft + Body("big"), 10 + cell}));
    EXPECT_EQ(inner->segments[0].correctedRect, kUntouched);
    EXPECT_EQ(outer->segments[0].uncorrectedRect,
              (Rect{29, 10, 30 + Body("the big dog"), 10 + cell}));
    EXPECT_EQ(x, 30 + Body("the big dog"));
    // The field's own text is not changed.
    EXPECT_EQ(outer->segments[0].uncorrectedText, "the ^ dog");

    // A corrected inner field shows, and is placed by, its corrected text.
    inner->corrected = 1;
    x = 30;
    page.DrawField(*outer, *dc, x, y, 5, page.Metrics().tabWidth, true, 1);
    EXPECT_EQ(inner->segments[0].correctedRect,
              (Rect{innerLeft - 1, 10, innerLeft + Body("large"), 10 + cell}));
    // The outer field is still uncorrected; only the word put in for the caret has changed, from
    // "big" to "large", and the rest of the line moves with it.
    EXPECT_EQ(x, 30 + Body("the large dog"));
}

TEST_F(FieldDrawing, CaretOnALaterSegmentAndOnlyTheFirstCaretIsReplaced) {
    auto inner = MakeField({{"big", "large"}, {"fat", "stout"}}, 1);
    auto outer = MakeField({{"no caret here", "x"}, {"then ^ and ^ end", "y"}});
    outer->inner = inner.get();
    int32_t x = 40, y = 0;
    const int cell = BodyCell();
    page.DrawField(*outer, *dc, x, y, 15, page.Metrics().tabWidth, true, 1);
    // The inner text is its full text: segments joined with a blank.
    const int innerLeft = 15 + Body("then ");
    // The second segment is on the row that starts at y = cell and at the margin 15. Both inner
    // segments are drawn on this one line, and the rectangle of the first covers them together, up
    // to the end of "big fat".
    EXPECT_EQ(inner->segments[0].uncorrectedRect,
              (Rect{innerLeft - 1, cell, innerLeft + Body("big fat"), 2 * cell}));
    EXPECT_EQ(x, 15 + Body("then big fat and ^ end"));
}

TEST_F(FieldDrawing, ACaretOnALaterSegmentIsLeftOnceTheInnerTextIsIn) {
    auto inner = MakeField({{"big", "large"}}, 1);
    auto outer = MakeField({{"a ^ b", "x"}, {"c ^ d", "y"}});
    outer->inner = inner.get();
    int32_t x = 40, y = 0;
    // One replacement is made for the whole field, not one for each segment: the first row reads
    // "a big b" and the second keeps its caret as plain text.
    page.DrawField(*outer, *dc, x, y, 15, page.Metrics().tabWidth, true, 1);
    EXPECT_EQ(inner->segments[0].uncorrectedRect,
              (Rect{40 + Body("a ") - 1, 0, 40 + Body("a ") + Body("big"), BodyCell()}));
    EXPECT_EQ(outer->segments[1].uncorrectedRect.right, 15 + Body("c ^ d"));
    EXPECT_EQ(x, 15 + Body("c ^ d"));
}

TEST_F(FieldDrawing, HeightsAreThoseOfTheFontInForce) {
    const auto& large = page.PageFonts().large;
    dc->SetFont(large);
    const int cell = large->Metrics().cellHeight;
    // With equal heights the checks below would pass even if the body font's height were used.
    ASSERT_NE(cell, page.Metrics().bodyHeight);
    auto inner = MakeField({{"big", "large"}}, 1);
    auto outer = MakeField({{"the ^", "x"}, {"dog", "y"}});
    outer->inner = inner.get();
    int32_t x = 5, y = 0;
    const TextExtent size = page.DrawField(*outer, *dc, x, y, 5, page.Metrics().tabWidth, true, 1);
    EXPECT_EQ(inner->segments[0].uncorrectedRect.bottom, cell);
    EXPECT_EQ(outer->segments[0].uncorrectedRect.bottom, cell);
    EXPECT_EQ(outer->segments[1].uncorrectedRect,
              (Rect{4, cell, 5 + Width(large, "dog"), 2 * cell}));
    EXPECT_EQ(size.height, cell);
    EXPECT_EQ(y, cell);
}

TEST_F(FieldDrawing, WithoutAnInnerFieldTheCaretIsDrawnAsWritten) {
    auto field = MakeField({{"the ^ dog", "x"}});
    int32_t x = 5, y = 0;
    page.DrawField(*field, *dc, x, y, 5, page.Metrics().tabWidth, true, 1);
    EXPECT_EQ(x, 5 + Body("the ^ dog"));
}

TEST_F(FieldDrawing, PlaceInnerMovesBothRectanglesToTheGivenStart) {
    auto field = MakeField({{"a", "a"}, {"b", "b"}}, 1);
    auto& s = field->segments;
    s[0].uncorrectedRect = {10, 100, 50, 111};
    s[0].correctedRect = {12, 104, 60, 115};
    s[1].uncorrectedRect = {3, 112, 40, 123};
    s[1].correctedRect = {4, 112, 44, 123};
    // The first segment's uncorrected top goes from 100 to 30, a shift of -70, which takes its
    // corrected top from 104 to 34. The second segment goes to 41, where the first now ends, a
    // shift of -71, and its left edge becomes 5, not 70.
    htftest::BendablePage::PlaceInner(*field, 70, 30);
    // Both move by the amount that brings the uncorrected top to y; right
    // edges stay.
    EXPECT_EQ(s[0].uncorrectedRect, (Rect{70, 30, 50, 41}));
    EXPECT_EQ(s[0].correctedRect, (Rect{70, 34, 60, 45}));
    EXPECT_EQ(s[1].uncorrectedRect, (Rect{5, 41, 40, 52}));
    EXPECT_EQ(s[1].correctedRect, (Rect{5, 41, 44, 52}));
}

// ---------------------------------------------------------------- FullText

TEST(FieldFullText, JoinsSegmentsAndExpandsTheFirstCaret) {
    struct Case {
        std::string name;
        Texts outer;
        Texts inner;  // empty: no inner field
        // This sets the inner field's own flag, which picks the inner text. The member corrected
        // below is the argument of FullText and picks the outer text only.
        int innerCorrected;
        bool corrected;
        bool expand;
        std::string expected;
    };
    // A replaced caret turns into a blank and the inner text, so "word ^ last" gets two blanks
    // before "in": the one already there and the added one. DrawField adds no such blank; there
    // "the ^ dog" becomes "the big dog".
    const std::vector<Case> cases = {
        {"one segment", {{"one", "One"}}, {}, 0, false, true, "one"},
        {"segments joined with a blank",
         {{"one", "One"}, {"two", "Two"}, {"three", "Three"}},
         {},
         0,
         false,
         true,
         "one two three"},
        {"corrected texts", {{"one", "One"}, {"two", "Two"}}, {}, 0, true, true, "One Two"},
        {"caret gets a blank and the inner text",
         {{"word ^ last", "x"}},
         {{"in", "IN"}},
         0,
         false,
         true,
         "word  in last"},
        {"no expansion keeps the caret",
         {{"word ^ last", "x"}},
         {{"in", "IN"}},
         0,
         false,
         false,
         "word ^ last"},
        {"inner text follows the inner field's own state",
         {{"word ^ last", "word ^ last"}},
         {{"in", "IN"}},
         1,
         false,
         true,
         "word  IN last"},
        {"uncorrected inner inside corrected text",
         {{"x", "Word ^ last"}},
         {{"in", "IN"}},
         0,
         true,
         true,
         "Word  in last"},
        {"caret on the second segment",
         {{"one", "x"}, {"two ^", "y"}},
         {{"in", "IN"}},
         0,
         false,
         true,
         "one two  in"},
        {"only the first caret",
         {{"a ^", "x"}, {"b ^", "y"}},
         {{"in", "IN"}},
         0,
         false,
         true,
         "a  in b ^"},
        {"a caret the inner text brings is left",
         {{"a ^", "x"}},
         {{"b^", "B"}},
         0,
         false,
         true,
         "a  b^"},
        {"inner of several segments",
         {{"a ^ z", "x"}},
         {{"b", "B"}, {"c", "C"}},
         0,
         false,
         true,
         "a  b c z"},
        {"no caret", {{"plain", "x"}}, {{"in", "IN"}}, 0, false, true, "plain"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto outer = MakeField(c.outer);
        std::unique_ptr<StoryField> inner;
        if (!c.inner.empty()) {
            inner = MakeField(c.inner, 1);
            inner->corrected = c.innerCorrected;
            outer->inner = inner.get();
        }
        // Called on the class, so these cases need no page, font or surface.
        EXPECT_EQ(HtfPage::FullText(*outer, c.corrected, c.expand), c.expected);
    }
}

TEST(FieldFullText, InnerFieldsExpandTheirOwnInnerFields) {
    auto innermost = MakeField({{"z", "Z"}}, 1);
    auto inner = MakeField({{"y ^", "Y ^"}}, 1);
    inner->inner = innermost.get();
    auto outer = MakeField({{"x ^", "X ^"}});
    outer->inner = inner.get();
    // Each level adds its own blank: "y ^" becomes "y  z" first, and that text goes into "x ^" in
    // the same way.
    EXPECT_EQ(HtfPage::FullText(*outer, false, true), "x  y  z");
    innermost->corrected = 1;
    // The argument is not handed down. It picks "X ^" for the outer field, while the middle field
    // stays with "y ^" by its own flag and the innermost one gives "Z" by its own.
    EXPECT_EQ(HtfPage::FullText(*outer, true, true), "X  y  Z");
}

}  // namespace
}  // namespace ink
