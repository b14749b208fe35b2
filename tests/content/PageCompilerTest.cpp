/*
 * Checks the page compiler by reading its result back the way the game does. Compile takes source
 * text through decoding, parsing and compiling, with problems gathered in a Diagnostics object;
 * Loaded then gives the compiled text to an HtfPage, whose buttons, links, elements and picture
 * the tests look at. Sources with mistakes come from a table and must yield no page, with the
 * expected message at the expected line.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>

#include "content/ContentTestSupport.h"
#include "tools/content/PageCompiler.h"

namespace ink::content {
namespace {

// Made on the first call and shared by the tests after that.
const GameMetrics& Metrics() {
    static const GameMetrics metrics;
    return metrics;
}

// Gives nothing when parsing or compiling fails, and the reasons are then in d. The default name 3
// with the prefix K makes a page K3, which is why the sources here use button codes such as 3.1.
std::optional<CompiledPage> Compile(const std::string& text, Diagnostics& d,
                                    const std::string& name = "3") {
    const SourceText source = DecodeSource(name + ".page", text, d);
    auto page = ParsePageSource(source, "K", name, d);
    if (!page) {
        return std::nullopt;
    }
    return CompilePage(*page, Metrics(), kDefaultRightEdge, d);
}

struct Loaded {
    explicit Loaded(const std::string& htf)
        : files(std::filesystem::path()), page(messages, files) {
        TextFileReader reader(htf);
        // Loading gives 1 on success. The check is not fatal, so a page that failed to load is
        // still handed to the test.
        EXPECT_EQ(page.LoadFromReader(reader, "page.htf"), 1);
    }
    // Members are initialised in the order they stand here, not in the order of the constructor's
    // list. The page is given the other two, so it must come last.
    ScriptedMessages messages;
    FileLookup files;
    HtfPage page;
};

// Whether the page picture has ink left of x in the rows from top to bottom.
bool InkLeftOf(HtfPage& page, int32_t x, int32_t top, int32_t bottom) {
    const QImage& image = page.PagePicture()->Image();
    // The rows are clamped to the picture, but x is not, so it must be no more than the picture's
    // width.
    for (int y = std::max(0, top); y < std::min(bottom, image.height()); ++y) {
        for (int i = 0; i < x; ++i) {
            // Anything darker than middle grey counts as ink, so softened letter edges that are
            // nearly white do not.
            if (qGray(image.pixel(i, y)) < 128) {
                return true;
            }
        }
    }
    return false;
}

TEST(PageCompiler, RulesWithButtonsAndTheirIndents) {
    Diagnostics d;
    auto out = Compile(
        "Title: Grammar\n"
        "# Grammar\n"
        "{button 3.1} The verb agrees with its subject, and this rule is long enough to run "
        "over three rows of the page when it is set.\n"
        "{button 3.2} Name yourself last.\n"
        "{button 3.3} A third rule.\n"
        "\n"
        "- {link: Past tense -> 31} and {chart: the chart -> 3x}\n"
        "- {picture: a kite -> kite}\n",
        d);
    // Fatal, because the lines below read out without asking again.
    ASSERT_TRUE(out) << d.Text();
    EXPECT_EQ(out->name, "K3");
    Loaded l(out->htf);
    HtfPage& page = l.page;
    ASSERT_EQ(page.AnswerButtons().size(), 3u);
    EXPECT_EQ(page.AnswerButtons()[0].answerCode, "K3.1");
    EXPECT_EQ(page.AnswerButtons()[2].answerCode, "K3.3");
    // One button per row, each far enough below the one before to be drawn
    // whole, and each shown.
    for (size_t i = 1; i < page.AnswerButtons().size(); ++i) {
        const int32_t before =
            page.ScrollLines()[size_t(page.AnswerButtons()[i - 1].scrollLine)].top;
        const int32_t now = page.ScrollLines()[size_t(page.AnswerButtons()[i].scrollLine)].top;
        EXPECT_GE(now - before, kButtonClearance) << i;
    }
    for (const AnswerButtonRecord& b : page.AnswerButtons()) {
        EXPECT_TRUE(b.visible);
    }
    // The first rule's later rows line up after its button.
    const int32_t firstTop = page.ScrollLines()[size_t(page.AnswerButtons()[0].scrollLine)].top + 5;
    const int32_t secondTop =
        page.ScrollLines()[size_t(page.AnswerButtons()[1].scrollLine)].top + 5;
    // Both tops carry the same offset, so it falls out of the difference. Three body rows between
    // them show that the first rule did wrap, without which the ink check would have no later rows
    // to look at.
    EXPECT_GE(secondTop - firstTop, 3 * page.Metrics().bodyHeight);
    // A row that began at the margin would leave ink in these 45 pixels.
    EXPECT_FALSE(InkLeftOf(page, 45, firstTop, secondTop));
    // Links keep their targets, the game's names for them.
    ASSERT_EQ(page.Links().size(), 3u);
    // Links come in source order. Page 31 becomes K31.htf and chart 3x becomes K3x.dib, while the
    // picture named kite takes no prefix.
    EXPECT_EQ(page.Links()[0].target, "K31.htf");
    EXPECT_EQ(page.Links()[1].target, "K3x.dib");
    EXPECT_EQ(page.Links()[2].target, "kite.dib");
    EXPECT_EQ(page.Links()[2].opensPicture, 1);
    // The list item's link starts after its bullet, not at the margin.
    EXPECT_GT(page.Links()[0].hotSpot.left, 10);
}

// Puts each style on one page and looks at the element types that the game reads back.
TEST(PageCompiler, StylesHeadingsAndSpaces) {
    Diagnostics d;
    auto out = Compile(
        "Title: Styles\n"
        "# Large\n"
        "## Medium\n"
        "### Small heading with a {link: link -> 7}\n"
        "{bold: b} {italic: i} {red: r} {bold red: br} {small: s} {small bold: sb} {small2: s2}\n"
        "{half space}\n"
        "{small half space}\n"
        "{space}\n"
        "> quoted \\{ braces \\}\n",
        d);
    ASSERT_TRUE(out) << d.Text();
    Loaded l(out->htf);
    std::vector<int32_t> types;
    std::string quoted;
    for (const HtfElement& e : l.page.Elements()) {
        types.push_back(e.type);
        if (e.text.find("quoted") != std::string::npos) {
            quoted = e.text;
        }
    }
    // Asks only whether a type occurs, not where or how often, so extra elements between the
    // styles do no harm.
    auto has = [&](int32_t t) { return std::count(types.begin(), types.end(), t) > 0; };
    for (int32_t t :
         {kLargeHeading, kMediumHeading, kHeading, kHeadingLink, kBold, kItalic, kRed, kBoldRed,
          kSmall, kSmallBold, kSmall2, kHalfSpace, kHalfSmallSpace, kIndent}) {
        EXPECT_TRUE(has(t)) << t;
    }
    // The backslashes keep the braces from opening a style and are gone from the text, as is the
    // mark that indents the line.
    EXPECT_EQ(quoted, "quoted { braces }");
    EXPECT_EQ(l.page.Links().at(0).target, "K7.htf");
}

// One row of the table. The message is a part of the expected text, and lines count from 1 with
// the title on the first. The source is a bare pointer, so the text behind it must outlive the
// tests.
struct Mistake {
    const char* source;
    const char* message;
    int line;
};

// Test names and listings show what is wrong, not the record's bytes.
void PrintTo(const Mistake& m, std::ostream* os) {
    *os << m.message;
}

// GoogleTest takes only letters, digits and underscores in a name, and names must differ. Other
// characters become underscores and the index is added: "never closed" in the first row gives
// never_closed_0.
std::string MistakeName(const ::testing::TestParamInfo<Mistake>& info) {
    std::string name;
    for (char c : std::string(info.param.message)) {
        // isalnum is undefined for negative values, which a plain char can hold, hence the cast.
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    }
    return name + "_" + std::to_string(info.index);
}

class PageSourceMistakes : public ::testing::TestWithParam<Mistake> {};

TEST_P(PageSourceMistakes, AreReported) {
    Diagnostics d;
    EXPECT_FALSE(Compile(GetParam().source, d));
    bool found = false;
    // Other messages may stand beside the wanted one, but each that matches must be at the wanted
    // line.
    for (const Diagnostic& item : d.Items()) {
        if (item.message.find(GetParam().message) != std::string::npos) {
            found = true;
            EXPECT_EQ(item.pos.line, GetParam().line) << item.Format();
        }
    }
    EXPECT_TRUE(found) << "wanted \"" << GetParam().message << "\" in:\n" << d.Text();
}

std::string SeventeenButtons() {
    std::string s = "Title: Many\n";
    for (int i = 1; i <= 17; ++i) {
        s += "{button 3." + std::to_string(i) + "} Rule " + std::to_string(i) + ".\n";
    }
    return s;
}

// The table keeps only the pointer from c_str(), so the string has to live as long as the program;
// a temporary would leave it dangling.
const std::string kSeventeen = SeventeenButtons();

INSTANTIATE_TEST_SUITE_P(
    Table, PageSourceMistakes,
    ::testing::Values(Mistake{"Title: T\nSome {bold: text\n", "never closed", 2},
                      Mistake{"Title: T\nSome } text\n", "closes nothing", 2},
                      Mistake{"Title: T\nSome text {button 3.1}\n", "must begin its paragraph", 2},
                      Mistake{"Title: T\n{button 0} Errorless\n", "Errorless button", 2},
                      Mistake{"Title: T\n{button} Rule\n", "needs its code", 2},
                      Mistake{"Title: T\n{shout: loud}\n", "is not known", 2},
                      Mistake{"Title: T\n{link: somewhere}\n", "after an arrow", 2},
                      Mistake{"Title: T\n{link: tax rules -> taxes}\n", "lower-case x", 2},
                      Mistake{"Title: T\n{chart: c -> 3y}\n", "ends in a lower-case x", 2},
                      Mistake{"Title: T\n# A {bold: bold} heading\n", "one style", 2},
                      Mistake{"Title: T\n{bold: a {italic: b}}\n", "one inside another", 2},
                      Mistake{"Title: T\n{button 3.1} A.\n{button 3.1} B.\n", "already", 3},
                      Mistake{kSeventeen.c_str(), "at most 16", 18}),
    MistakeName);

// A name that already has the prefix is not given it twice, and "about" stays as it is.
TEST(PageSource, PageNamesTakeThePrefix) {
    EXPECT_EQ(PageNameWithPrefix("31", "K"), "K31");
    EXPECT_EQ(PageNameWithPrefix("ind", "K"), "Kind");
    EXPECT_EQ(PageNameWithPrefix("K3", "K"), "K3");
    EXPECT_EQ(PageNameWithPrefix("about", "K"), "about");
    Diagnostics d;
    // "whatever" has no x and "extra" has one, so the complaint shows that the Page line overrides
    // the name handed in.
    auto out = Compile("Title: T\nPage: extra\nText.\n", d, "whatever");
    EXPECT_FALSE(out);
    EXPECT_NE(d.Text().find("lower-case x"), std::string::npos) << d.Text();
}

}  // namespace
}  // namespace ink::content
