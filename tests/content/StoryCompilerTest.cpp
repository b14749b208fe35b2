/*
 * Compiles the sample story "kite.story" and short inline stories, then reads the results back
 * through the page class the game uses. Loaded turns compiled page text into a live page, on which
 * the tests compare field codes, shown and corrected texts, error counts and row widths. The width
 * tests set two separate answers side by side: what MeasureLines predicts and what the page's own
 * layout reaches. The compiling helpers share one GameMetrics, and each test makes its own story
 * and page, so a test may change the fields of its page freely.
 */
#include <gtest/gtest.h>

#include "content/ContentTestSupport.h"
#include "game/GameState.h"
#include "game/StoryPage.h"
#include "tools/content/StoryCompiler.h"

namespace ink::content {
namespace {

using test::kGoodSources;

// Built on the first call and then shared, so no metrics object is made before the tests start
// running.
const GameMetrics& Metrics() {
    static const GameMetrics metrics;
    return metrics;
}

CompiledStory CompileKite(int32_t rightEdge = kDefaultRightEdge) {
    Diagnostics d;
    auto story = ReadStorySource(kGoodSources / "kite.story", "K", d);
    EXPECT_TRUE(story) << d.Text();
    auto out = CompileStory(*story, {"K", rightEdge}, Metrics(), d);
    EXPECT_TRUE(out) << d.Text();
    // ASSERT_TRUE cannot be used in a function that returns a value. A failed compile is therefore
    // recorded by EXPECT_TRUE, and the caller goes on with an empty story.
    return out ? *out : CompiledStory{};
}

// An empty result means either that the text did not parse or that the parsed story could not be
// set. Decoding, parsing and compiling all report to the same d, so its text tells which step
// refused.
std::optional<CompiledStory> CompileText(const std::string& text, Diagnostics& d,
                                         int32_t rightEdge = kDefaultRightEdge) {
    const SourceText source = DecodeSource("tale.story", text, d);
    auto story = ParseStorySource(source, "K", "tale", d);
    if (!story) {
        return std::nullopt;
    }
    return CompileStory(*story, {"K", rightEdge}, Metrics(), d);
}

// Evens out the spaces so that a field broken over rows can be compared with a plain string:
// leading and trailing spaces go, and a run of them becomes one. " blue  dragon. " gives "blue
// dragon.".
std::string Joined(const StoryField& f, bool corrected) {
    std::string out;
    for (char c : HtfPage::FullText(f, corrected, true)) {
        if (c == ' ' && (out.empty() || out.back() == ' ')) {
            continue;
        }
        out += c;
    }
    while (!out.empty() && out.back() == ' ') {
        out.pop_back();
    }
    return out;
}

// A page loaded with the game's loader, fonts and layout.
struct Loaded {
    // The level decides, through LevelRule, which fields are left out on loading. A result other
    // than 1 is recorded as a failure but does not stop the test.
    explicit Loaded(const std::string& htf, int level = kAdvanced)
        : files(std::filesystem::path()), page(messages, files) {
        TextFileReader reader(htf);
        EXPECT_EQ(
            page.LoadFromReader(reader, "tale.htf", {.leaveOut = StoryPage::LevelRule(level, "K")}),
            1);
    }
    // The page is constructed from messages and files, and members are initialized in the order
    // they are declared, so page must stay last.
    ScriptedMessages messages;
    FileLookup files;
    StoryPage page;
};

// The widest row end the game's own layout reaches, as it measures it when
// it widens the window.
int32_t LayoutWidest(HtfPage& page) {
    int32_t widest = page.WidestRow();
    // Lines that end inside a field end where its segment ends.
    for (const auto& f : page.Fields()) {
        // The last segment is passed over, since only the earlier ones end their line. Writing k +
        // 1 < size() also keeps the unsigned arithmetic from wrapping if a field has no segments.
        for (size_t k = 0; k + 1 < f->segments.size(); ++k) {
            widest = std::max(widest, f->RectInForce(f->segments[k]).right);
        }
    }
    page.SetHost(nullptr);
    return widest;
}

// Gives 0 for a page without lines. The states argument chooses between the fields' present state
// and the wider of their possible states.
int32_t MeasuredWidest(const HtfPage& page, FieldStates states) {
    int32_t widest = 0;
    for (const LineWidth& w : MeasureLines(page, states)) {
        widest = std::max(widest, w.right);
    }
    return widest;
}

TEST(StoryCompiler, TheGamesLoaderReadsExactlyTheSourcesFields) {
    const CompiledStory kite = CompileKite();
    EXPECT_EQ(kite.stem, "kite.");
    Loaded main(kite.main.htf);
    EXPECT_EQ(main.page.Caption(), "The Kite Contest");
    struct Want {
        const char* code;
        const char* shown;
        const char* corrected;
    };
    // Listed in the order of the page's fields. An inner error comes before the one around it:
    // "carryed" is entry 3, and entry 4 is the longer text that contains it.
    const Want want[] = {
        {"K1.2", "millbrook", "Millbrook"},
        {"K6.1", "ribons", "ribbons"},
        {"K3.1", "walks", "walk"},
        {"K31.2", "carryed", "carried"},
        {"K3.2", "Me and Omar carryed it", "Omar and I carried it"},
        {"K1.1", "the", "The"},
        {"K4.1", "then", "than"},
        {"K5.2", "pond and", "pond, and"},
        {"K3x.1", "a old mill", "an old mill"},
        {"K0", "Omar held the string with both hands.", "Omar held the string with both hands."},
        {"K2.1", "Everyone cheered for the blue dragon.", "Everyone cheered for the green dragon."},
        {"K5.3", "Nadias", "Nadia's"},
        {"K4.2", "good", "well"},
    };
    // Stops the test on a wrong count, because the loops and the fixed indexes 3 and 4 below rely
    // on it.
    ASSERT_EQ(main.page.Fields().size(), std::size(want));
    for (size_t i = 0; i < std::size(want); ++i) {
        EXPECT_EQ(main.page.Fields()[i]->code, want[i].code) << i;
        EXPECT_EQ(Joined(*main.page.Fields()[i], false), want[i].shown) << i;
    }
    EXPECT_EQ(main.page.Fields()[3]->embedded, 1);
    EXPECT_EQ(main.page.Fields()[4]->inner, main.page.Fields()[3].get());
    // Marks every field before any text is read back. Entry 4 contains entry 3's word, so its
    // expected text has "carried" and not "carryed".
    for (auto& f : main.page.Fields()) {
        f->corrected = 1;
    }
    for (size_t i = 0; i < std::size(want); ++i) {
        EXPECT_EQ(Joined(*main.page.Fields()[i], true), want[i].corrected) << i;
    }

    // The Beginning version leaves out the two errors noted so; the inner
    // error of the left-out pair stands on its own.
    Loaded beginning(kite.beginning.htf, kBeginning);
    std::vector<std::string> codes;
    for (const auto& f : beginning.page.Fields()) {
        codes.push_back(f->code);
    }
    // Eleven of the thirteen codes remain: K3.2 and K3x.1 are gone, while K31.2 stays although
    // K3.2 was the error around it.
    EXPECT_EQ(codes, (std::vector<std::string>{"K1.2", "K6.1", "K3.1", "K31.2", "K1.1", "K4.1",
                                               "K5.2", "K0", "K2.1", "K5.3", "K4.2"}));
}

TEST(StoryCompiler, ErrorListsCountTheFieldsAtEveryLevel) {
    const CompiledStory kite = CompileKite();
    // Every plain text record becomes an errorless field at Advanced level.
    auto plainRecords = [](const std::string& htf) {
        Loaded l(htf);
        int32_t n = 0;
        for (const HtfElement& e : l.page.Elements()) {
            n += (e.type == kText && !e.text.empty()) ? 1 : 0;
        }
        return n;
    };
    // The first number is the sum of the others without the errorless count: 2 + 4 + 2 + 1 + 1 + 2
    // = 12. The Beginning version loses two grammar errors, so 4 becomes 2 and 12 becomes 10. The
    // 1 added to the plain records is the field coded K0.
    const ErrorListCounts main{12, 2, 4, 2, 1, 1 + plainRecords(kite.main.htf), 1, 2};
    const ErrorListCounts beginning{10, 2, 2, 2, 1, 1 + plainRecords(kite.beginning.htf), 1, 2};
    EXPECT_EQ(kite.main.errorList, main);
    EXPECT_EQ(kite.beginning.errorList, beginning);
    // The expected errorless count is taken from the compiled page itself, so this keeps a page
    // with hardly any text from passing.
    EXPECT_GT(main[kErrorlessLine], 10);
    EXPECT_EQ(ErrorListText({1, 2, 3, 4, 5, 6, 7, 8}), "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n");
}

TEST(StoryCompiler, EveryRowFitsBeforeAndAfterCorrection) {
    // The story is compiled anew for each edge, since the edge is an input to the compiler and not
    // to the loaded page.
    for (int32_t edge : {kDefaultRightEdge, 200, 140}) {
        SCOPED_TRACE(edge);
        const CompiledStory kite = CompileKite(edge);
        for (const std::string* htf : {&kite.main.htf, &kite.beginning.htf}) {
            Loaded l(*htf);
            EXPECT_LE(MeasuredWidest(l.page, FieldStates::Widest), edge);
            // The measuring follows the game's own layout in both states.
            for (int corrected : {0, 1}) {
                for (auto& f : l.page.Fields()) {
                    f->corrected = corrected;
                }
                // The equality comes first because it shows that the measuring can be relied on.
                // The check against the edge then holds for the real layout, with all fields
                // uncorrected and with all corrected.
                EXPECT_EQ(MeasuredWidest(l.page, FieldStates::AsLoaded), LayoutWidest(l.page));
                EXPECT_LE(LayoutWidest(l.page), edge);
            }
        }
    }
}

TEST(StoryCompiler, FieldsThatCrossARowAreSplitIntoSegments) {
    const CompiledStory narrow = CompileKite(140);
    Loaded l(narrow.main.htf);
    size_t split = 0;
    for (const auto& f : l.page.Fields()) {
        if (f->segments.size() > 1) {
            ++split;
            // Each later segment starts a new line at the margin.
            l.page.Redraw();
            EXPECT_EQ(f->segments[1].uncorrectedRect.left, 4) << f->code;
        }
    }
    // Without a minimum the loop above would pass even if no field had been split.
    EXPECT_GE(split, 3u);
    // The content error runs over rows; its field still reads back whole.
    const StoryField& content = *l.page.Fields()[10];
    // Index 10 depends on the contents of kite.story. If fields are added or moved there, the test
    // stops here and not at a puzzling difference in text.
    ASSERT_EQ(content.code, "K2.1");
    EXPECT_GT(content.segments.size(), 1u);
    EXPECT_EQ(Joined(content, false), "Everyone cheered for the blue dragon.");
}

TEST(StoryCompiler, AFieldThatFillsItsRowIsDrawnInTheBodyFont) {
    Diagnostics d;
    // The error is the whole paragraph, so nothing but the heading comes before it in the source.
    auto out = CompileText("Title: A Title That Is Long Enough\n\n[Teh -> The | 6.1]\n", d);
    ASSERT_TRUE(out) << d.Text();
    Loaded l(out->main.htf);
    // A field record that ends its row takes the style of the record before
    // it, so a plain text record stands there instead of the heading.
    for (size_t i = 0; i < l.page.Elements().size(); ++i) {
        const HtfElement& e = l.page.Elements()[i];
        if (e.type == kField && e.rowEnd == 1) {
            // Guards the i - 1 below, which would wrap round for the first record.
            ASSERT_GT(i, 0u);
            EXPECT_EQ(l.page.Elements()[i - 1].type, kText);
        }
    }
    EXPECT_EQ(MeasuredWidest(l.page, FieldStates::AsLoaded), LayoutWidest(l.page));
}

TEST(StoryCompiler, ReportsWhatCannotBeSet) {
    Diagnostics d;
    // The long word has no space to break at, so it cannot be made to fit an edge of 150.
    EXPECT_FALSE(CompileText(
        "Title: T\n\nA [Pneumonoultramicroscopicsilicovolcanoconiosisxyzxyzxyz -> b | 6.1]\n", d,
        150));
    EXPECT_NE(d.Text().find("too wide"), std::string::npos) << d.Text();

    // A fresh collector, so that messages from the first story cannot satisfy the search below.
    Diagnostics none;
    EXPECT_FALSE(CompileText("Title: T\n\nA fact. [Wrong fact. -> Right fact. | 2.1]\n", none));
    EXPECT_NE(none.Text().find("Beginning version has no error"), std::string::npos) << none.Text();
}

}  // namespace
}  // namespace ink::content
