/*
 * Feeds pages written as strings to the HTF loader and checks what the page holds afterwards:
 * elements, rows, scroll lines, links, answer buttons, fields and history. A page is a title line
 * followed by records of a text line, a type line and a row-end flag line, with further lines for
 * some types. The loader takes these line by line, so one line too many or too few shifts
 * everything behind it, and many tests end with a plain "next" or "after" record to catch that.
 * Line heights exist only once the fonts do, so tests that need a height before their first load
 * call MakeFonts first. Expected positions are sums of those heights, not fixed pixel numbers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HtfTestSupport.h"

namespace ink {
namespace {

using htftest::Block;
using htftest::ButtonRecord;
using htftest::FieldRecord;
using htftest::HtfPageTest;
using htftest::Lines;
using htftest::LinkRecord;
using htftest::PairRecord;
using htftest::Record;
using htftest::Segment;

using HtfLoader = HtfPageTest;

// ---------------------------------------------------------------- pages

TEST_F(HtfLoader, EmptyFileGivesEmptyPageWithEmptyCaption) {
    // An empty file still counts as a successful load. The title read finds nothing and leaves an
    // empty caption, and the document keeps the one body line that every page height in these
    // tests ends with.
    ASSERT_EQ(Load(""), 1);
    EXPECT_EQ(page.Caption(), "");
    EXPECT_EQ(host.caption, "");
    EXPECT_TRUE(page.Elements().empty());
    EXPECT_TRUE(page.Rows().empty());
    EXPECT_TRUE(page.ScrollLines().empty());
    EXPECT_EQ(page.DocumentHeight(), page.Metrics().bodyHeight);
}

// With no rows the last scroll position is the row count less one, 0 - 1 = -1, so the range 0 to
// -1 is empty. The picture is still one body line high, so it never has a height of zero here.
TEST_F(HtfLoader, TitleOnlyPageHasNoRangeAndOneEmptyLine) {
    ASSERT_EQ(Load("  Rules of Commas \t \n", 0, 0), 1);
    // Trailing white space goes, leading blanks stay.
    EXPECT_EQ(page.Caption(), "  Rules of Commas");
    EXPECT_EQ(host.caption, "  Rules of Commas");
    EXPECT_TRUE(page.Elements().empty());
    EXPECT_TRUE(page.Rows().empty());
    EXPECT_EQ(host.rangeFirst, 0);
    EXPECT_EQ(host.rangeLast, -1);
    EXPECT_EQ(host.position, 0);
    EXPECT_EQ(page.DocumentHeight(), page.Metrics().bodyHeight);
    ASSERT_NE(page.PagePictureSoFar(), nullptr);
    EXPECT_EQ(page.PagePicture()->Width(), 300);
    EXPECT_EQ(page.PagePicture()->Height(), page.Metrics().bodyHeight);
}

// The title is trimmed at its end, whereas a record text loses its last character whatever it is.
// A title that ends with the file therefore stays complete.
TEST_F(HtfLoader, TitleWithoutLineBreakIsTrimmedNotCut) {
    ASSERT_EQ(Load("Title"), 1);
    EXPECT_EQ(page.Caption(), "Title");
}

TEST_F(HtfLoader, ScrollRangeCoversRowsAndPositionIsTheOneAsked) {
    // Three rows give the range 0 to 2, and the position asked for, 2, is the last one inside it.
    // Both the host and the page must report it.
    ASSERT_EQ(Load("T\n" + Record("a", 13, 1) + Record("b", 13, 1) + Record("c", 13, 1), 0, 2), 1);
    EXPECT_EQ(host.rangeFirst, 0);
    EXPECT_EQ(host.rangeLast, 2);
    EXPECT_EQ(host.position, 2);
    EXPECT_EQ(page.ScrollPos(), 2);

    // The range counts rows, not the scroll lines a field adds.
    const std::vector<Segment> three = {
        {1, 2, "a", 1, 2, "a"}, {1, 2, "b", 1, 2, "b"}, {1, 2, "c", 1, 2, "c"}};
    // Three segments give the field 3 + 1 = 4 scroll lines and the plain record adds a fifth, but
    // there are only two rows, so the range ends at 1.
    ASSERT_EQ(Load("T\n" + FieldRecord("", 1, "K3.a", three) + Record("b", 13, 1)), 1);
    EXPECT_EQ(page.ScrollLines().size(), 5u);
    EXPECT_EQ(host.rangeLast, 1);
}

TEST_F(HtfLoader, FontsGiveTheLineHeightsAndTabWidth) {
    MakeFonts();
    // Asks for the same font the page should have made and takes its line height, so the test
    // holds whatever glyph sizes the font really has.
    auto lineHeight = [](int height, int weight) {
        return Font::Get(FontRequest{"HELV", height, weight, false})->Metrics().LineHeight();
    };
    EXPECT_EQ(page.Metrics().headingHeight, lineHeight(14, 700));
    EXPECT_EQ(page.Metrics().bodyHeight, lineHeight(12, 400));
    EXPECT_EQ(page.Metrics().largeHeight, lineHeight(18, 700));
    EXPECT_EQ(page.Metrics().mediumHeight, lineHeight(16, 700));
    EXPECT_EQ(page.Metrics().smallHeight, lineHeight(11, 400));
    const auto& fonts = page.PageFonts();
    // A tab is two average characters of the body font, so it changes with that font and not with
    // the font a record is drawn in.
    EXPECT_EQ(page.Metrics().tabWidth, 2 * fonts.body->Metrics().averageCharWidth);
    // Holds a pointer to the page's own font pointer, so the table can be written without copying
    // the fonts, and a missing font fails the null check before it is used.
    struct Expected {
        const std::shared_ptr<const Font>* font;
        int height, weight;
        bool italic;
    };
    for (const Expected& e :
         {Expected{&fonts.heading, 14, 700, false}, Expected{&fonts.body, 12, 400, false},
          Expected{&fonts.large, 18, 700, false}, Expected{&fonts.smallBold, 11, 700, false},
          Expected{&fonts.small, 11, 400, false}, Expected{&fonts.medium, 16, 700, false},
          Expected{&fonts.bold, 12, 700, false}, Expected{&fonts.italic, 12, 400, true}}) {
        ASSERT_NE(*e.font, nullptr);
        EXPECT_EQ((*e.font)->Request(), (FontRequest{"HELV", e.height, e.weight, e.italic}));
        // The cell height equals the height asked for, while the row heights above come from
        // LineHeight(), so the two must not be swapped.
        EXPECT_EQ((*e.font)->Metrics().cellHeight, e.height);
    }
}

// ---------------------------------------------------------------- line rules

TEST_F(HtfLoader, LineOf2045CharactersAndItsBreakIsReadWhole) {
    // 2045 characters and the break make 2046, just what one read can take. The cut of the last
    // character then removes the break and leaves the text whole.
    const std::string text(2045, 'a');
    ASSERT_EQ(Read("T\n" + Record(text, 13, 1) + Record("next", 13, 1)), 1);
    ASSERT_EQ(page.Elements().size(), 2u);
    EXPECT_EQ(page.Elements()[0].text, text);
    EXPECT_EQ(page.Elements()[0].type, 13);
    EXPECT_EQ(page.Elements()[0].rowEnd, 1);
    EXPECT_EQ(page.Elements()[1].text, "next");
}

TEST_F(HtfLoader, LongerLineIsCutAfter2046CharactersAndShiftsTheRecords) {
    // 2046 characters fill the buffer; the break alone comes back as the type
    // line, the type line as the flag line, and the flag line as the next text.
    ASSERT_EQ(Read("T\n" + std::string(2046, 'a') + "\n13\n1\n"), 1);
    ASSERT_EQ(page.Elements().size(), 2u);
    // The read returned 2046 letters without a break, and the usual cut of the last character
    // takes a letter instead, leaving 2045.
    EXPECT_EQ(page.Elements()[0].text, std::string(2045, 'a'));
    EXPECT_EQ(page.Elements()[0].type, 0);
    EXPECT_EQ(page.Elements()[0].rowEnd, 0);
    // After the shift the old flag line "1" is the last line in the file. It becomes a text with
    // no type or flag of its own, so no row is ever completed.
    EXPECT_EQ(page.Elements()[1].text, "1");
    EXPECT_TRUE(page.Rows().empty());
}

TEST_F(HtfLoader, LongTitleSpillsIntoTheFirstRecordText) {
    // The title read stops after 2046 characters, and what follows on the same line is left for
    // the next read. Trimming removes only white space, so all 2046 letters stay in the caption,
    // unlike a record text of that length.
    const std::string title = std::string(2046, 'T');
    ASSERT_EQ(Read(title + "rest\n13\n1\n"), 1);
    EXPECT_EQ(page.Caption(), title);
    ASSERT_EQ(page.Elements().size(), 1u);
    EXPECT_EQ(page.Elements()[0].text, "rest");
    EXPECT_EQ(page.Elements()[0].type, 13);
}

TEST_F(HtfLoader, TextLinesLoseExactlyTheirLastCharacter) {
    struct Case {
        std::string line;  // as written, break included
        std::string text;
    };
    // The CR LF pair reaches the loader as a single LF, so cutting one character is enough for
    // both kinds of line. A CR inside the line is ordinary text, and trailing blanks and tabs stay
    // because nothing is trimmed.
    const std::vector<Case> cases = {
        {"  blanks stay  \n", "  blanks stay  "},
        {"windows line\r\n", "windows line"},
        {"lone\rcarriage return\n", "lone\rcarriage return"},
        {"\n", ""},
        {"tab\t\n", "tab\t"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        ASSERT_EQ(Read("T\n" + c.line + "13\n1\n"), 1);
        ASSERT_EQ(page.Elements().size(), 1u);
        EXPECT_EQ(page.Elements()[0].text, c.text);
    }
}

TEST_F(HtfLoader, LastTextLineWithoutBreakLosesItsLastVisibleCharacter) {
    // The text "World" ends with the file, so its last letter is cut in place of a break. The type
    // and flag lines are missing too, yet the element is still added.
    ASSERT_EQ(Read("T\n" + Record("Hello", 6, 1) + "World"), 1);
    ASSERT_EQ(page.Elements().size(), 2u);
    EXPECT_EQ(page.Elements()[1].text, "Worl");
}

TEST_F(HtfLoader, OnlyAFlagLineThatIsExactlyOneEndsTheRow) {
    struct Case {
        std::string flagLine;
        int rowEnd;
    };
    // The flag is compared as a whole line with its break and not read as a number, so "01" and
    // "+1" fail. "1\r\n" passes because it turns into "1\n", but "1\r\r\n" keeps one CR and fails.
    const std::vector<Case> cases = {
        {"1\n", 1},  {"1\r\n", 1}, {"1 \n", 0}, {"01\n", 0}, {" 1\n", 0},    {"1\t\n", 0},
        {"+1\n", 0}, {"2\n", 0},   {"\n", 0},   {"11\n", 0}, {"1\r\r\n", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.flagLine));
        ASSERT_EQ(Read("T\nA\n13\n" + c.flagLine + Record("B", 13, 1)), 1);
        ASSERT_EQ(page.Elements().size(), 2u);
        EXPECT_EQ(page.Elements()[0].rowEnd, c.rowEnd);
        // Record B always ends a row. If A ended one as well there are two rows, otherwise A and B
        // share one.
        EXPECT_EQ(page.Rows().size(), c.rowEnd ? 2u : 1u);
    }
}

TEST_F(HtfLoader, FinalOneWithoutBreakDoesNotEndTheRow) {
    // The last flag is "1" without a break, which does not match "1\n". Record B therefore stays
    // in an unfinished row, and only A's row is listed.
    ASSERT_EQ(Read("T\n" + Record("A", 13, 1) + "B\n13\n1"), 1);
    ASSERT_EQ(page.Elements().size(), 2u);
    EXPECT_EQ(page.Elements()[1].rowEnd, 0);
    EXPECT_EQ(page.Rows().size(), 1u);
}

TEST_F(HtfLoader, TypeLinesAreReadAsDecimalNumbers) {
    MakeFonts();
    struct Case {
        std::string typeLine;
        int type;
        int height;
    };
    // Leading white space and a plus sign are accepted, and reading stops at the first character
    // that is not a digit, so "10 px" is 10. A line without a leading number gives 0, which is the
    // heading type and not an error. Numbers that name no type are kept as they are and get the
    // body height.
    const std::vector<Case> cases = {
        {"07", 7, page.Metrics().smallHeight},
        {"   7", 7, page.Metrics().smallHeight},
        {"\t+9", 9, page.Metrics().largeHeight},
        {"10 px", 10, page.Metrics().mediumHeight},
        {"abc", 0, page.Metrics().headingHeight},
        {"", 0, page.Metrics().headingHeight},
        {"- 9", 0, page.Metrics().headingHeight},
        {"-3", -3, page.Metrics().bodyHeight},
        {"25", 25, page.Metrics().bodyHeight},
        {"20", 20, page.Metrics().bodyHeight},
        {"2147483647", 2147483647, page.Metrics().bodyHeight},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typeLine);
        ASSERT_EQ(Read("T\nA\n" + c.typeLine + "\n1\n" + Record("next", 13, 1)), 1);
        ASSERT_EQ(page.Elements().size(), 2u);
        EXPECT_EQ(page.Elements()[0].type, c.type);
        ASSERT_EQ(page.Rows().size(), 2u);
        EXPECT_EQ(page.Rows()[0].height, c.height);
        // Nothing beyond the three common lines was taken.
        EXPECT_EQ(page.Elements()[1].text, "next");
    }
}

// ---------------------------------------------------------------- record types

TEST_F(HtfLoader, EveryTypeHasItsLoaderLineHeight) {
    // The heights go into the table before any page has been read, so the fonts have to be made
    // first.
    MakeFonts();
    const std::vector<Segment> one = {{1, 2, "u", 3, 4, "c"}};
    struct Case {
        int type;
        std::string record;
        int height;
    };
    const int h = page.Metrics().headingHeight, b = page.Metrics().bodyHeight,
              s = page.Metrics().smallHeight;
    // Types 1, 12 and 19 carry two bounds and a target, 11 a code, 14 a code and a block, and 18
    // two of each. Type 15 takes no height, while 16 and 17 take half a small or half a body line,
    // rounded down by the integer division.
    const std::vector<Case> cases = {
        {0, Record("x", 0, 1), h},
        {1, LinkRecord("x", 1, 1, 50, 10, "t.htf"), h},
        {2, Record("x", 2, 1), b},
        {3, Record("x", 3, 1), s},
        {4, Record("x", 4, 1), b},
        {5, Record("x", 5, 1), b},
        {6, Record("x", 6, 1), s},
        {7, Record("x", 7, 1), s},
        {8, Record("x", 8, 1), b},
        {9, Record("x", 9, 1), page.Metrics().largeHeight},
        {10, Record("x", 10, 1), page.Metrics().mediumHeight},
        {11, ButtonRecord("x", 1, "K3.1"), b},
        {12, LinkRecord("x", 12, 1, 50, 10, "t.htf"), b},
        {13, Record("x", 13, 1), b},
        {14, FieldRecord("x", 1, "K3.1", one), b},
        {15, Record("x", 15, 1), 0},
        {16, Record("x", 16, 1), s / 2},
        {17, Record("x", 17, 1), b / 2},
        {18, PairRecord("x", 1, "K3.1", one, "K3.2", one), b},
        {19, LinkRecord("x", 19, 1, 50, 10, "p.dib"), b},
        {-1, Record("x", -1, 1), b},
        {20, Record("x", 20, 1), b},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        ASSERT_EQ(Read("T\n" + c.record + Record("after", 13, 1)), 1);
        ASSERT_EQ(page.Rows().size(), 2u);
        EXPECT_EQ(page.Rows()[0].height, c.height);
        ASSERT_EQ(page.Elements().size(), 2u);
        EXPECT_EQ(page.Elements()[0].type, c.type);
        // This shows that each type read exactly its own further lines. One line more or less
        // would put something else in the second element's text.
        EXPECT_EQ(page.Elements()[1].text, "after");
    }
}

// Type 8 has no height of its own: it is small if the record just before it was small, and body
// height otherwise. The loader must therefore carry the last record's height from one row to the
// next.
TEST_F(HtfLoader, RedIsSmallOnlyWhenTheRecordReadBeforeWasSmall) {
    MakeFonts();
    // If these heights were equal the cases below could not tell a small red record from a body
    // one, or a half space from a small line.
    ASSERT_NE(page.Metrics().smallHeight, page.Metrics().bodyHeight);
    ASSERT_NE(page.Metrics().smallHeight / 2, page.Metrics().smallHeight);
    struct Case {
        std::vector<int> typesBefore;  // each on a row of its own
        int height;
    };
    const int s = page.Metrics().smallHeight, b = page.Metrics().bodyHeight;
    // For {6, 8} the first red record takes the small height from type 6, and the red one under
    // test takes it from that record. A 15 or 16 in between breaks the chain, since 0 and half a
    // small line are not the small height.
    const std::vector<Case> cases = {
        {{}, b},                                         // the first record counts as body height
        {{6}, s},  {{7}, s}, {{3}, s},     {{6, 8}, s},  // a small red record passes it on
        {{13}, b}, {{9}, b}, {{6, 15}, b}, {{6, 16}, b}, {{6, 13}, b}, {{8}, b},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.typesBefore));
        std::string bytes = "T\n";
        for (int t : c.typesBefore) {
            bytes += Record("before", t, 1);
        }
        bytes += Record("red", 8, 1);
        ASSERT_EQ(Read(bytes), 1);
        ASSERT_EQ(page.Rows().size(), c.typesBefore.size() + 1);
        EXPECT_EQ(page.Rows().back().height, c.height);
    }
}

TEST_F(HtfLoader, RedAfterASmallRecordInTheSameRow) {
    MakeFonts();
    // Row of a type-6 record and a red one ending it, then a lone red row:
    // the record before the lone one is the small red one.
    ASSERT_EQ(Read("T\n" + Record("a", 6, 0) + Record("b", 8, 1) + Record("c", 8, 1)), 1);
    ASSERT_EQ(page.Rows().size(), 2u);
    EXPECT_EQ(page.Rows()[0].height, page.Metrics().smallHeight);
    EXPECT_EQ(page.Rows()[1].height, page.Metrics().smallHeight);
}

// The record that ends a row counts only if nothing before it in the row had a height. Small then
// large gives small, but two indents of height 0 then large give large. Code that simply took the
// maximum over the whole row would fail the first, fourth and sixth cases.
TEST_F(HtfLoader, RowHeightIsTheTallestRecordBeforeTheRowEnd) {
    MakeFonts();
    struct Case {
        std::string name;
        std::vector<std::pair<int, int>> records;  // type, row end
        int height;
    };
    const int s = page.Metrics().smallHeight, b = page.Metrics().bodyHeight,
              l = page.Metrics().largeHeight;
    const std::vector<Case> cases = {
        {"small then large row end", {{6, 0}, {9, 1}}, s},
        {"large alone", {{9, 1}}, l},
        {"indents then large", {{15, 0}, {15, 0}, {9, 1}}, l},
        {"body then large", {{13, 0}, {9, 1}}, b},
        {"large then small", {{9, 0}, {6, 1}}, l},
        {"small then body then medium", {{6, 0}, {13, 0}, {10, 1}}, b},
        {"indent alone", {{15, 1}}, 0},
        {"half space then large", {{17, 0}, {9, 1}}, b / 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string bytes = "T\n";
        for (auto [type, rowEnd] : c.records) {
            bytes += Record("r", type, rowEnd);
        }
        ASSERT_EQ(Read(bytes), 1);
        ASSERT_EQ(page.Rows().size(), 1u);
        EXPECT_EQ(page.Rows()[0].height, c.height);
        ASSERT_EQ(page.ScrollLines().size(), 1u);
        EXPECT_EQ(page.ScrollLines()[0].height, c.height);
        // The document is the sum of the scroll line heights plus one closing body line, so even a
        // lone indent of height 0 gives a page one body line high.
        EXPECT_EQ(page.DocumentHeight(), c.height + b);
    }
}

TEST_F(HtfLoader, RowsAndScrollLinesRecordFirstElementsAndTops) {
    // The row ends fall on elements 0, 2 and 3, so the rows start at elements 0, 1 and 3. The tail
    // is element 4 and has no row end, so it gets neither a row nor a scroll line.
    ASSERT_EQ(Read("T\n" + Record("Head", 0, 1) + Record("a", 13, 0) + Record("b", 13, 1) +
                   Record("s", 6, 1) + Record("tail", 13, 0)),
              1);
    const int h = page.Metrics().headingHeight, b = page.Metrics().bodyHeight,
              s = page.Metrics().smallHeight;
    ASSERT_EQ(page.Elements().size(), 5u);
    ASSERT_EQ(page.Rows().size(), 3u);
    EXPECT_EQ(page.Rows()[0].firstElement, 0);
    EXPECT_EQ(page.Rows()[1].firstElement, 1);
    EXPECT_EQ(page.Rows()[2].firstElement, 3);
    EXPECT_EQ(page.Rows()[0].top, 0);
    EXPECT_EQ(page.Rows()[1].top, h);
    EXPECT_EQ(page.Rows()[2].top, h + b);
    ASSERT_EQ(page.ScrollLines().size(), 3u);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(page.ScrollLines()[k].firstElement, k);  // the row number
        EXPECT_EQ(page.ScrollLines()[k].height, page.Rows()[k].height);
        EXPECT_EQ(page.ScrollLines()[k].top, page.Rows()[k].top);
    }
    // The last body height is the closing line that every page gets. It does not come from the
    // unfinished tail, which adds nothing to the height.
    EXPECT_EQ(page.DocumentHeight(), h + b + s + b);
    EXPECT_EQ(page.Elements()[4].text, "tail");
    EXPECT_EQ(page.Elements()[4].rowEnd, 0);
}

// The type and flag live on between records, so a record cut off by the end of the file takes over
// the old values. The row count shows that the element is stored with row end 1 but does not
// complete a row.
TEST_F(HtfLoader, TruncatedRecordKeepsTheValuesOfTheRecordBefore) {
    // Text without type and flag: both come from the record before.
    ASSERT_EQ(Read("T\n" + Record("A", 6, 1) + "B\n"), 1);
    ASSERT_EQ(page.Elements().size(), 2u);
    EXPECT_EQ(page.Elements()[1].text, "B");
    EXPECT_EQ(page.Elements()[1].type, 6);
    EXPECT_EQ(page.Elements()[1].rowEnd, 1);
    EXPECT_EQ(page.Rows().size(), 1u);
    EXPECT_EQ(page.ScrollLines().size(), 1u);

    // Text and type without flag: the flag comes from the record before.
    ASSERT_EQ(Read("T\n" + Record("A", 6, 1) + "B\n12\n"), 1);
    ASSERT_EQ(page.Elements().size(), 2u);
    EXPECT_EQ(page.Elements()[1].type, 12);
    EXPECT_EQ(page.Elements()[1].rowEnd, 1);
    EXPECT_EQ(page.Rows().size(), 1u);
    // Type 12 would need bounds and a target. The record stops before its flag line, so the loader
    // never gets as far as reading a link.
    EXPECT_TRUE(page.Links().empty());
}

TEST_F(HtfLoader, RecordCutOffInItsFurtherLinesMakesNothingForTheMissingPart) {
    // Both bounds are there but the target is not. A link is added only when all three lines were
    // read, so none is listed.
    ASSERT_EQ(Read("T\n" + Record("link", 12, 1) + "120\n40\n"), 1);
    EXPECT_EQ(page.Elements().size(), 1u);
    EXPECT_TRUE(page.Links().empty());

    ASSERT_EQ(Read("T\n" + Record("button", 11, 1)), 1);
    EXPECT_EQ(page.Elements().size(), 1u);
    EXPECT_TRUE(page.AnswerButtons().empty());

    ASSERT_EQ(Read("T\n" + Record("field", 14, 1)), 1);
    EXPECT_EQ(page.Elements().size(), 1u);
    EXPECT_TRUE(page.Fields().empty());

    // A field whose code was read but whose block is missing has its first,
    // empty segment.
    ASSERT_EQ(Read("T\n" + Record("field", 14, 1) + "K3.a\n"), 1);
    // The field is created as soon as its code has been read, and it always has at least one
    // segment, so code that looks at segment 0 needs no check for an empty list. Without a block
    // the field adds no scroll lines of its own, and the single one comes from the row end.
    ASSERT_EQ(page.Fields().size(), 1u);
    ASSERT_EQ(page.Fields()[0]->segments.size(), 1u);
    EXPECT_EQ(page.Fields()[0]->segments[0].uncorrectedText, "");
    EXPECT_EQ(page.ScrollLines().size(), 1u);
}

TEST_F(HtfLoader, CodesOutsideTheTableReadNoFurtherLines) {
    // Types 25 and -3 are treated as plain text records with the three common lines. If they read
    // anything more, "y" or "z" would be swallowed.
    ASSERT_EQ(Read("T\n" + Record("x", 25, 1) + Record("y", -3, 1) + Record("z", 13, 1)), 1);
    ASSERT_EQ(page.Elements().size(), 3u);
    EXPECT_EQ(page.Elements()[1].text, "y");
    EXPECT_EQ(page.Elements()[2].text, "z");
    EXPECT_TRUE(page.Links().empty());
    EXPECT_TRUE(page.AnswerButtons().empty());
    EXPECT_TRUE(page.Fields().empty());
}

// ---------------------------------------------------------------- links

TEST_F(HtfLoader, LinkHotSpotsComeFromTheBoundsAndTheRowTop) {
    // The first row ends with a record lower than the row: the page position
    // moves on by the row's height.
    ASSERT_EQ(Read("T\n" + Record("Head", 0, 0) + Record(" tail", 13, 1) + Record("see ", 13, 0) +
                   LinkRecord("the rule", 12, 1, 120, 40, "3.htf") +
                   LinkRecord("Topic", 1, 1, 200, 10, "ind.htf") +
                   LinkRecord("picture", 19, 1, 90, 30, "pic.dib")),
              1);
    const int h = page.Metrics().headingHeight, b = page.Metrics().bodyHeight;
    ASSERT_EQ(page.Links().size(), 3u);
    // The first number is the right edge, the second the left edge.
    EXPECT_EQ(page.Links()[0].hotSpot, (Rect{40, h, 120, h + b}));
    EXPECT_EQ(page.Links()[0].target, "3.htf");
    EXPECT_EQ(page.Links()[0].opensPicture, 0);
    // The bottom of a hot spot is its top plus the link's own line height, so this type 1 link is
    // a heading line high and the picture link below starts at h + b + h.
    EXPECT_EQ(page.Links()[1].hotSpot, (Rect{10, h + b, 200, h + b + h}));
    EXPECT_EQ(page.Links()[1].target, "ind.htf");
    EXPECT_EQ(page.Links()[1].opensPicture, 0);
    EXPECT_EQ(page.Links()[2].hotSpot, (Rect{30, h + b + h, 90, h + b + h + b}));
    EXPECT_EQ(page.Links()[2].target, "pic.dib");
    EXPECT_EQ(page.Links()[2].opensPicture, 1);
    ASSERT_EQ(page.Elements().size(), 6u);
    EXPECT_EQ(page.Elements()[3].text, "the rule");
    EXPECT_EQ(page.Elements()[3].type, 12);
}

TEST_F(HtfLoader, LinkBoundsAreDecimalsAndTargetsAreTextLines) {
    // Bounds are read like type lines: "  120 px" gives 120, and -7 is kept although it lies left
    // of the page. The target is cut like a text, so its two trailing blanks stay.
    ASSERT_EQ(Read("T\n" + Record("a", 12, 1) + Lines({"  120 px", "-7", "3.htf  "}) +
                   Record("b", 12, 1) + "60\n5\nlast.htf"),
              1);
    ASSERT_EQ(page.Links().size(), 2u);
    EXPECT_EQ(page.Links()[0].hotSpot.left, -7);
    EXPECT_EQ(page.Links()[0].hotSpot.right, 120);
    EXPECT_EQ(page.Links()[0].target, "3.htf  ");
    // The last line of the file has no break, so it loses its last letter.
    EXPECT_EQ(page.Links()[1].target, "last.ht");
}

// ---------------------------------------------------------------- answer buttons

TEST_F(HtfLoader, AnswerButtonsAreNumberedFrom104InFileOrder) {
    // Each button shares its row with the rule text behind it, which ends the row. Button k is
    // thus read when k scroll lines are complete, and its scroll line is k. Seventeen buttons take
    // the numbers 104 to 120.
    std::string bytes = "T\n";
    for (int k = 0; k < 17; ++k) {
        bytes += ButtonRecord("", 0, "K3." + std::to_string(k) + " \t") +
                 Record("rule " + std::to_string(k), 13, 1);
    }
    ASSERT_EQ(Read(bytes), 1);
    ASSERT_EQ(page.AnswerButtons().size(), 17u);
    for (int k = 0; k < 17; ++k) {
        const AnswerButtonRecord& button = page.AnswerButtons()[k];
        EXPECT_EQ(button.id, 104 + k);
        EXPECT_EQ(button.answerCode, "K3." + std::to_string(k));
        EXPECT_EQ(button.scrollLine, k);
        // Made hidden at the place every button starts from.
        EXPECT_FALSE(button.visible);
        EXPECT_EQ(button.x, 5);
        EXPECT_EQ(button.y, 1);
    }
    EXPECT_EQ(page.AnswerButtons().back().id, 120);
}

TEST_F(HtfLoader, AnswerCodesAreTrimmedNotCut) {
    // Only the end of a code is trimmed, so the two leading blanks stay part of it and would count
    // when codes are compared.
    ASSERT_EQ(Read("T\n" + ButtonRecord("", 1, "  K3.1") + Record("", 11, 1) + "K3.2"), 1);
    ASSERT_EQ(page.AnswerButtons().size(), 2u);
    EXPECT_EQ(page.AnswerButtons()[0].answerCode, "  K3.1");
    // The last line without a break keeps its last character: codes are trimmed.
    EXPECT_EQ(page.AnswerButtons()[1].answerCode, "K3.2");
}

TEST_F(HtfLoader, AnswerButtonScrollLineIsTheScrollLineOfItsRow) {
    const std::vector<Segment> three = {
        {1, 2, "a", 1, 2, "a"}, {1, 2, "b", 1, 2, "b"}, {1, 2, "c", 1, 2, "c"}};
    ASSERT_EQ(
        Read("T\n" + FieldRecord("", 1, "K3.a", three) + ButtonRecord("", 1, "K3.1") +
             Record("rule", 13, 0) + ButtonRecord("", 0, "K3.2") + ButtonRecord("", 1, "K3.3")),
        1);
    ASSERT_EQ(page.AnswerButtons().size(), 3u);
    // The field's row holds four scroll lines.
    EXPECT_EQ(page.AnswerButtons()[0].scrollLine, 4);
    EXPECT_EQ(page.AnswerButtons()[1].scrollLine, 5);
    EXPECT_EQ(page.AnswerButtons()[2].scrollLine, 5);
    ASSERT_EQ(page.Elements().size(), 5u);
    EXPECT_EQ(page.Elements()[1].type, 11);
}

// ---------------------------------------------------------------- fields

TEST_F(HtfLoader, SegmentBlockGivesTextsAndRectanglesFromThePageY) {
    // The texts and bounds differ between the uncorrected and corrected side and from one segment
    // to the next, so a swapped line or a wrong segment shows up. The trailing blank of "third "
    // must survive as well.
    const std::vector<Segment> segments = {{10, 50, "first line", 12, 60, "First line"},
                                           {5, 40, "second", 6, 45, "Second"},
                                           {7, 30, "third ", 8, 35, "Third"}};
    ASSERT_EQ(Read("T\n" + Record("Head", 0, 1) + FieldRecord("", 1, "K3.a \t", segments) +
                   LinkRecord("after", 12, 1, 80, 20, "3.htf")),
              1);
    const int h = page.Metrics().headingHeight, b = page.Metrics().bodyHeight;
    ASSERT_EQ(page.Fields().size(), 1u);
    const StoryField& f = *page.Fields()[0];
    EXPECT_EQ(f.code, "K3.a");
    EXPECT_EQ(f.active, 1);
    EXPECT_EQ(f.corrected, 0);
    EXPECT_EQ(f.embedded, 0);
    EXPECT_EQ(f.inner, nullptr);
    // One row was complete when the field was read; two more segments.
    EXPECT_EQ(f.lineIndex, 0 + 2);
    ASSERT_EQ(f.segments.size(), 3u);
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const Segment& s = segments[k];
        const FieldSegment& seg = f.segments[k];
        EXPECT_EQ(seg.uncorrectedText, s.uncorrectedText);
        EXPECT_EQ(seg.correctedText, s.correctedText);
        // Each segment is one body line high. With the heading above, segment k runs from h + k *
        // b to one pixel above the next segment, so neighbours do not overlap. The left edge lies
        // one pixel before the number in the file, while the right edge is used as it stands.
        EXPECT_EQ(seg.uncorrectedRect, (Rect{s.uncorrectedLeft - 1, h + k * b, s.uncorrectedRight,
                                             h + (k + 1) * b - 1}));
        EXPECT_EQ(seg.correctedRect,
                  (Rect{s.correctedLeft - 1, h + k * b, s.correctedRight, h + (k + 1) * b - 1}));
    }
    // Four scroll lines for the field's row and none more for its row end.
    ASSERT_EQ(page.ScrollLines().size(), 1u + 4u + 1u);
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(page.ScrollLines()[1 + k].firstElement, 1);
        EXPECT_EQ(page.ScrollLines()[1 + k].height, b);
        EXPECT_EQ(page.ScrollLines()[1 + k].top, h + k * b);
    }
    EXPECT_EQ(page.ScrollLines()[5].firstElement, 2);
    EXPECT_EQ(page.ScrollLines()[5].top, h + 4 * b);
    ASSERT_EQ(page.Rows().size(), 3u);
    EXPECT_EQ(page.Rows()[1].height, b);
    // The field's scroll lines are added before its row is recorded, so the row's top is h + 4 * b
    // and not the h at which its first segment starts. Use the segment rectangles or scroll lines
    // to find where the field begins.
    EXPECT_EQ(page.Rows()[1].top, h + 4 * b);
    // The block moved the page position on by three lines, the row by one.
    ASSERT_EQ(page.Links().size(), 1u);
    EXPECT_EQ(page.Links()[0].hotSpot.top, h + 3 * b + b);
    EXPECT_EQ(page.DocumentHeight(), h + 4 * b + b + b);
    ASSERT_EQ(page.Elements().size(), 3u);
    EXPECT_EQ(page.Elements()[1].type, 14);
}

TEST_F(HtfLoader, FieldBeforeAnyCompleteRowHasLineIndexMinusOne) {
    ASSERT_EQ(Read("T\n" + FieldRecord("", 1, "K3.a", {{1, 2, "u", 3, 4, "c"}})), 1);
    ASSERT_EQ(page.Fields().size(), 1u);
    // The index starts from the last complete row, which is -1 when there is none, and grows by
    // one for each segment after the first. One segment adds nothing.
    EXPECT_EQ(page.Fields()[0]->lineIndex, -1);
    EXPECT_EQ(page.ScrollLines().size(), 2u);
}

TEST_F(HtfLoader, FieldNotEndingItsRowStillLetsTheRowAddAScrollLine) {
    ASSERT_EQ(Read("T\n" + FieldRecord("", 0, "K3.a", {{1, 2, "u", 3, 4, "c"}}) +
                   Record(" and more", 13, 1)),
              1);
    const int b = page.Metrics().bodyHeight;
    // The single segment gives two scroll lines, and the row end adds a third because the record
    // that ends the row is not the field. All three lie in row 0, at 0, b and 2 * b.
    ASSERT_EQ(page.ScrollLines().size(), 3u);
    EXPECT_EQ(page.ScrollLines()[2].top, 2 * b);
    EXPECT_EQ(page.ScrollLines()[2].firstElement, 0);
    EXPECT_EQ(page.DocumentHeight(), 3 * b + b);
}

// The line after the code must be "start" with its break and nothing else. Any other line is used
// up and the field is left with its empty first segment. Even "end" is not special here, and
// reading goes on with the next record.
TEST_F(HtfLoader, BlockNotStartingWithStartLosesOneLine) {
    for (const std::string first : {"begin", "start ", "Start", "", "end"}) {
        SCOPED_TRACE(first);
        ASSERT_EQ(Read("T\n" + Record("", 14, 1) + Lines({"K3.a", first}) + Record("next", 13, 1)),
                  1);
        ASSERT_EQ(page.Fields().size(), 1u);
        const StoryField& f = *page.Fields()[0];
        ASSERT_EQ(f.segments.size(), 1u);
        EXPECT_EQ(f.segments[0].uncorrectedText, "");
        EXPECT_EQ(f.segments[0].correctedText, "");
        EXPECT_EQ(f.segments[0].uncorrectedRect, Rect{});
        EXPECT_EQ(f.lineIndex, -1);
        // The field's row gets just the one scroll line of its row end, since a field without a
        // block adds none. The second belongs to the "next" record.
        EXPECT_EQ(page.ScrollLines().size(), 1u + 1u);
        ASSERT_EQ(page.Elements().size(), 2u);
        EXPECT_EQ(page.Elements()[1].text, "next");
    }
}

TEST_F(HtfLoader, EndMatchesOnlyWithItsBreak) {
    // "end " is not the end: it is the first number line of another segment.
    ASSERT_EQ(Read("T\n" + Record("", 14, 1) + Lines({"K3.a", "start"}) +
                   Lines({"1", "2", "one", "3", "4", "One"}) +
                   Lines({"end ", "9", "two", "5", "6", "Two", "end"}) + Record("next", 13, 1)),
              1);
    ASSERT_EQ(page.Fields().size(), 1u);
    const StoryField& f = *page.Fields()[0];
    ASSERT_EQ(f.segments.size(), 2u);
    EXPECT_EQ(f.segments[1].uncorrectedText, "two");
    EXPECT_EQ(f.segments[1].correctedText, "Two");
    // "end " holds no number and reads as 0, and the left edge is one less than that, so -1. The 9
    // on the next line becomes the right edge.
    EXPECT_EQ(f.segments[1].uncorrectedRect.left, -1);
    EXPECT_EQ(f.segments[1].uncorrectedRect.right, 9);
    ASSERT_EQ(page.Elements().size(), 2u);
    EXPECT_EQ(page.Elements()[1].text, "next");
}

TEST_F(HtfLoader, BlockCutOffByTheEndOfTheFileKeepsWhatItRead) {
    MakeFonts();
    const int b = page.Metrics().bodyHeight;
    // The second segment stops after its uncorrected text: its corrected text
    // is empty and its corrected bounds are those of the segment before.
    ASSERT_EQ(Read("T\n" + Record("", 14, 1) + Lines({"K3.a", "start"}) +
                   Lines({"10", "50", "one", "12", "60", "One"}) + Lines({"3", "40", "half"})),
              1);
    ASSERT_EQ(page.Fields().size(), 1u);
    const StoryField& f = *page.Fields()[0];
    ASSERT_EQ(f.segments.size(), 2u);
    // No row is complete, so the count starts at -1, and the second segment adds 1 even though it
    // was cut off.
    EXPECT_EQ(f.lineIndex, -1 + 1);
    EXPECT_EQ(f.segments[1].uncorrectedText, "half");
    EXPECT_EQ(f.segments[1].correctedText, "");
    // The bounds 3 and 40 were read, giving left edge 2. The corrected side had no numbers of its
    // own and keeps 12 and 60 from the first segment, hence 11 and 60, but its top and bottom are
    // those of the second line.
    EXPECT_EQ(f.segments[1].uncorrectedRect, (Rect{2, b, 40, 2 * b - 1}));
    EXPECT_EQ(f.segments[1].correctedRect, (Rect{11, b, 60, 2 * b - 1}));
    EXPECT_EQ(page.ScrollLines().size(), 3u);
    EXPECT_EQ(page.Elements().size(), 1u);

    // A final "end" without its break is read as a number line.
    ASSERT_EQ(Read("T\n" + Record("", 14, 1) + Lines({"K3.a", "start"}) +
                   Lines({"10", "50", "one", "12", "60", "One"}) + "end"),
              1);
    ASSERT_EQ(page.Fields().size(), 1u);
    ASSERT_EQ(page.Fields()[0]->segments.size(), 2u);
    // "end" read as a number gives 0 and so a left edge of -1. No right bound follows, so the 50
    // of the first segment is used again.
    EXPECT_EQ(page.Fields()[0]->segments[1].uncorrectedRect, (Rect{-1, b, 50, 2 * b - 1}));
}

TEST_F(HtfLoader, InnerFieldIsListedBeforeItsOuterFieldAndHeldByIt) {
    const std::vector<Segment> inner = {{20, 40, "big", 20, 45, "large"}};
    const std::vector<Segment> outer = {{5, 80, "the ^ dog", 5, 90, "the ^ dog"},
                                        {5, 60, "ran off", 5, 60, "ran away"}};
    // The outer field's code starts with a different letter from the inner one's, so the prefix
    // check can tell which of the two set it.
    ASSERT_EQ(Read("T\n" + Record("Head", 0, 1) +
                   PairRecord("pair", 1, "Q3.in ", inner, "K4.out", outer) +
                   LinkRecord("after", 12, 1, 80, 20, "3.htf")),
              1);
    const int h = page.Metrics().headingHeight, b = page.Metrics().bodyHeight;
    ASSERT_EQ(page.Fields().size(), 2u);
    const StoryField& in = *page.Fields()[0];
    const StoryField& out = *page.Fields()[1];
    EXPECT_EQ(in.code, "Q3.in");
    EXPECT_EQ(in.embedded, 1);
    EXPECT_EQ(in.lineIndex, 0);
    EXPECT_EQ(in.inner, nullptr);
    EXPECT_EQ(out.code, "K4.out");
    EXPECT_EQ(out.embedded, 0);
    EXPECT_EQ(out.inner, &in);
    // Both fields start from the same last complete row, 0. The outer one adds 1 for its second
    // segment; the inner field's segments do not count towards it.
    EXPECT_EQ(out.lineIndex, 0 + 1);
    EXPECT_EQ(page.FieldPrefix(), "K");
    // The inner block starts at the row's top; the outer one after it.
    ASSERT_EQ(in.segments.size(), 1u);
    EXPECT_EQ(in.segments[0].uncorrectedRect, (Rect{19, h, 40, h + b - 1}));
    EXPECT_EQ(in.segments[0].correctedText, "large");
    ASSERT_EQ(out.segments.size(), 2u);
    EXPECT_EQ(out.segments[0].uncorrectedRect.top, h + b);
    EXPECT_EQ(out.segments[1].uncorrectedRect.top, h + 2 * b);
    EXPECT_EQ(out.segments[1].correctedText, "ran away");
    // Only the outer field adds scroll lines.
    EXPECT_EQ(page.ScrollLines().size(), 1u + 3u + 1u);
    ASSERT_EQ(page.Elements().size(), 3u);
    EXPECT_EQ(page.Elements()[1].type, 18);
    EXPECT_EQ(page.Elements()[1].text, "pair");
    ASSERT_EQ(page.Links().size(), 1u);
    // The page position moved by one inner and two outer segments, then by the row's own body
    // line, so the link starts at h + 4 * b.
    EXPECT_EQ(page.Links()[0].hotSpot.top, h + 3 * b + b);
}

TEST_F(HtfLoader, InnerBlockWithoutStartStillPairsWithTheOuterField) {
    // "begin" is lost in place of "start", so the next line is taken as the outer code. The inner
    // field has read no segments and moved nothing, which is why the outer block still starts at
    // 0.
    ASSERT_EQ(Read("T\n" + Record("", 18, 1) + Lines({"K3.in", "begin", "K3.out"}) +
                   Block({{1, 2, "outer", 3, 4, "Outer"}}) + Record("next", 13, 1)),
              1);
    ASSERT_EQ(page.Fields().size(), 2u);
    EXPECT_EQ(page.Fields()[0]->code, "K3.in");
    ASSERT_EQ(page.Fields()[0]->segments.size(), 1u);
    EXPECT_EQ(page.Fields()[0]->segments[0].uncorrectedText, "");
    EXPECT_EQ(page.Fields()[1]->code, "K3.out");
    EXPECT_EQ(page.Fields()[1]->inner, page.Fields()[0].get());
    EXPECT_EQ(page.Fields()[1]->segments[0].uncorrectedText, "outer");
    EXPECT_EQ(page.Fields()[1]->segments[0].uncorrectedRect.top, 0);
    ASSERT_EQ(page.Elements().size(), 2u);
    EXPECT_EQ(page.Elements()[1].text, "next");
}

// Inner codes never set the prefix. In the first page B2.y is passed over and C3.z sets it, and in
// the second the later D1.x replaces the C.
TEST_F(HtfLoader, FieldPrefixCharComesFromTheLastFieldThatIsNotInner) {
    const std::vector<Segment> one = {{1, 2, "u", 3, 4, "c"}};
    ASSERT_EQ(
        Read("T\n" + FieldRecord("", 1, "A1.x", one) + PairRecord("", 1, "B2.y", one, "C3.z", one)),
        1);
    EXPECT_EQ(page.FieldPrefix(), "C");
    ASSERT_EQ(
        Read("T\n" + PairRecord("", 1, "B2.y", one, "C3.z", one) + FieldRecord("", 1, "D1.x", one)),
        1);
    EXPECT_EQ(page.FieldPrefix(), "D");
    // A pair cut off before its outer code leaves the prefix of the field before.
    ASSERT_EQ(
        Read("T\n" + FieldRecord("", 1, "A1.x", one) + Record("", 18, 1) + "B2.y\n" + Block(one)),
        1);
    EXPECT_EQ(page.Fields().size(), 2u);
    EXPECT_EQ(page.FieldPrefix(), "A");
}

TEST_F(HtfLoader, LevelRuleDisablesContentFieldsAtBeginningAndErrorlessBelowAdvanced) {
    struct Case {
        std::string code;
        int level;
        bool disabled;
    };
    // The match is on the start of the code and on its case: "K2.a" is disabled at level 0, but
    // "K2", "K2x" and "k2.a" are not. "K0" is disabled at levels 0 and 1 and needs no dot, so
    // "K05" falls under it too. Disabled means marked as corrected and not active, and both flags
    // are checked.
    const std::vector<Case> cases = {
        {"K2.a", 0, true},    {"K2.a", 1, false}, {"K2.a", 2, false}, {"K0", 0, true},
        {"K0", 1, true},      {"K0", 2, false},   {"K05", 1, true},   {"K2", 0, false},
        {"k2.a", 0, false},   {"k0", 1, false},   {"K3.a", 0, false}, {"X2.a", 0, false},
        {"K2.a \t", 0, true}, {"K2x", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code + " at level " + std::to_string(c.level));
        ASSERT_EQ(Read("T\n" + FieldRecord("", 1, c.code, {{1, 2, "u", 3, 4, "c"}}), c.level), 1);
        ASSERT_EQ(page.Fields().size(), 1u);
        EXPECT_EQ(page.Fields()[0]->corrected, c.disabled ? 1 : 0);
        EXPECT_EQ(page.Fields()[0]->active, c.disabled ? 0 : 1);
    }
}

TEST_F(HtfLoader, LevelRuleAppliesToTheInnerFieldOnItsOwn) {
    const std::vector<Segment> one = {{1, 2, "u", 3, 4, "c"}};
    // At level 0 the inner K2 code is disabled and the outer K3 code is not. The second page turns
    // this round at level 1, so neither field's state may be copied to the other.
    ASSERT_EQ(Read("T\n" + PairRecord("", 1, "K2.in", one, "K3.out", one), 0), 1);
    ASSERT_EQ(page.Fields().size(), 2u);
    EXPECT_EQ(page.Fields()[0]->active, 0);
    EXPECT_EQ(page.Fields()[0]->corrected, 1);
    EXPECT_EQ(page.Fields()[1]->active, 1);
    EXPECT_EQ(page.Fields()[1]->corrected, 0);

    ASSERT_EQ(Read("T\n" + PairRecord("", 1, "K3.in", one, "K0", one), 1), 1);
    EXPECT_EQ(page.Fields()[0]->active, 1);
    EXPECT_EQ(page.Fields()[1]->active, 0);
}

// ---------------------------------------------------------------- loads, history, failures

TEST_F(HtfLoader, QuietZeroRemembersThePageBeingLeft) {
    // The entry is made from the state before the new page replaces it: the first load stores an
    // empty path at position 0, the second stores a.htf at 3, the position the first load had
    // asked for.
    ASSERT_EQ(Load("T\n" + Record("a", 13, 1), 0, 3, 0, "a.htf"), 1);
    ASSERT_EQ(Load("T\n" + Record("a", 13, 1), 0, 0, 0, "a.htf"), 1);
    ASSERT_EQ(page.History().size(), 2u);
    EXPECT_EQ(page.History()[0].pagePath, "");
    EXPECT_EQ(page.History()[0].scrollPos, 0);
    EXPECT_EQ(page.History()[1].pagePath, "a.htf");
    EXPECT_EQ(page.History()[1].scrollPos, 3);

    // Quiet 1 leaves the history alone, and loads never clear it.
    ASSERT_EQ(Load("T\n", 0, 0, 1, "b.htf"), 1);
    EXPECT_EQ(page.History().size(), 2u);
    EXPECT_EQ(page.PagePath(), "b.htf");
}

TEST_F(HtfLoader, LoadReplacesTheOldPageAndClearsTheSelection) {
    const std::vector<Segment> one = {{1, 2, "u", 3, 4, "c"}};
    // The old page has one of each kind of content, so a list that the next load forgets to clear
    // shows up below.
    ASSERT_EQ(Load("Old\n" + Record("a", 13, 1) + LinkRecord("l", 12, 1, 9, 1, "t") +
                   ButtonRecord("", 1, "K3.1") + FieldRecord("", 1, "K3.a", one)),
              1);
    // The selection is a plain pointer to a field of the old page. The load removes that field, so
    // the pointer must become null or it would point to freed memory.
    page.SetSelectedField(page.Fields()[0].get());
    ASSERT_EQ(Load("New\n", 0, 0, 0, "new.htf"), 1);
    EXPECT_EQ(page.SelectedField(), nullptr);
    EXPECT_EQ(page.Caption(), "New");
    EXPECT_TRUE(page.Elements().empty());
    EXPECT_TRUE(page.Rows().empty());
    EXPECT_TRUE(page.ScrollLines().empty());
    EXPECT_TRUE(page.Links().empty());
    EXPECT_TRUE(page.AnswerButtons().empty());
    EXPECT_TRUE(page.Fields().empty());
    EXPECT_EQ(page.LeftMargin(), 5);
    EXPECT_EQ(page.IndentOn(), 0);
    EXPECT_EQ(page.DocumentHeight(), page.Metrics().bodyHeight);
    // The first load added nothing to the history, so the only entry is the page left by the
    // second load, under the path Load uses when none is given.
    ASSERT_EQ(page.History().size(), 1u);
    EXPECT_EQ(page.History()[0].pagePath, "x.htf");
}

TEST_F(HtfLoader, LoadPageFindsTheFileWhateverItsCaseAndSlashes) {
    // The mixed case and the backslash are only bridged to find the file. The page keeps the path
    // exactly as it was asked for, and that is also what the history would store.
    const std::string path = "HYPERTEXT\\Commas_CRLF.HTF";
    ASSERT_EQ(page.LoadPage(path), 1);
    EXPECT_TRUE(messages.Shown().empty());
    EXPECT_EQ(page.PagePath(), path);
    // The file ends its lines with CR LF; the loader sees LF only.
    EXPECT_EQ(page.Caption(), "Commas in a Series");
    ASSERT_EQ(page.Elements().size(), 4u);
    EXPECT_EQ(page.Elements()[0].text, "Commas");
    EXPECT_EQ(page.Elements()[0].type, 9);
    EXPECT_EQ(page.Elements()[1].text, "Use a comma between items.");
    ASSERT_EQ(page.Rows().size(), 3u);
    ASSERT_EQ(page.AnswerButtons().size(), 1u);
    EXPECT_EQ(page.AnswerButtons()[0].answerCode, "K5.2");
    EXPECT_EQ(page.AnswerButtons()[0].scrollLine, 2);
    ASSERT_EQ(page.Links().size(), 1u);
    EXPECT_EQ(page.Links()[0].target, "ind.htf");
}

// The fonts are made only once a file could be read. A failed first load therefore leaves the
// metrics at 0 and the font pointers null, and code that measures text must not run before a page
// has loaded.
TEST_F(HtfLoader, FailedFirstLoadMakesNoFonts) {
    EXPECT_EQ(page.LoadPage("hypertext\\missing.htf", {.reportFailure = 0}), 0);
    EXPECT_EQ(page.Metrics().headingHeight, 0);
    EXPECT_EQ(page.PageFonts().body, nullptr);
    EXPECT_EQ(page.PagePath(), "");
    EXPECT_TRUE(page.History().empty());
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(HtfLoader, MissingFileIsReportedOnlyWhenQuietAndLeavesThePageAlone) {
    ASSERT_EQ(Load("Kept\n" + Record("a", 13, 1), 0, 0, 0, "kept.htf"), 1);
    const size_t historySize = page.History().size();

    // Position 4 is asked for to show that a failed load does not take it over; the page must
    // still be at 0 at the end.
    EXPECT_EQ(page.LoadPage("hypertext\\no such page.htf", {.scrollPos = 4}), 0);
    ASSERT_EQ(messages.Shown().size(), 1u);
    const MessageRequest& shown = messages.Shown()[0];
    // The message shows the path as the caller wrote it, backslash included.
    EXPECT_EQ(shown.text, "Unable to load hypertext\\no such page.htf");
    EXPECT_EQ(shown.caption, "File Error");
    EXPECT_EQ(shown.icon, MessageIcon::Exclamation);
    EXPECT_EQ(shown.buttons, MessageButtons::Ok);

    // Turning the report off changes only the message; the result is still 0, so callers can try a
    // page without a box appearing.
    EXPECT_EQ(page.LoadPage("hypertext\\no such page.htf", {.scrollPos = 4, .reportFailure = 0}),
              0);
    EXPECT_EQ(messages.Shown().size(), 1u);

    // A folder is no page either.
    EXPECT_EQ(page.LoadPage("hypertext"), 0);
    EXPECT_EQ(messages.Shown().size(), 2u);

    // Three failed loads have gone by, and the path, caption, position, elements, history and
    // picture are those of the kept page. The loader must therefore have the file before it clears
    // the old page or adds to the history.
    EXPECT_EQ(page.PagePath(), "kept.htf");
    EXPECT_EQ(page.Caption(), "Kept");
    EXPECT_EQ(page.ScrollPos(), 0);
    EXPECT_EQ(page.Elements().size(), 1u);
    EXPECT_EQ(page.History().size(), historySize);
    EXPECT_NE(page.PagePictureSoFar(), nullptr);
}

}  // namespace
}  // namespace ink
