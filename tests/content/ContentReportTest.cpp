#include <gtest/gtest.h>

#include "content/ContentTestSupport.h"
#include "tools/content/BlindSheet.h"
#include "tools/content/ContentLint.h"
#include "tools/content/ContentReport.h"
#include "tools/content/SourceCompiler.h"
#include "tools/content/Spelling.h"
#include "tools/content/StoryPieces.h"

namespace ink::content {
namespace {

namespace fs = std::filesystem;

class ContentReportTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        static const GameMetrics metrics;
        folder_ = new test::TempDir;
        test::BuildGoodItems(folder_->Path() / "Items", metrics);
    }
    static void TearDownTestSuite() {
        delete folder_;
        folder_ = nullptr;
    }
    static fs::path Items() { return folder_->Path() / "Items"; }
    static inline test::TempDir* folder_ = nullptr;
};

TEST_F(ContentReportTest, CountsEachStorysErrorsAtEveryLevelAndTheGuide) {
    const ContentReport report = BuildContentReport(Items());
    ASSERT_EQ(report.problem, "");
    ASSERT_EQ(report.stories.size(), 2u);
    const StoryReport& kite = report.stories[0];
    EXPECT_EQ(kite.stem, "kite.");
    EXPECT_EQ(kite.problem, "");
    // Twelve errors; the Beginning version leaves out two and the content error.
    EXPECT_EQ(kite.levels[0][kTotalLine], 9);
    EXPECT_EQ(kite.levels[0][kContentLine], 0);
    EXPECT_EQ(kite.levels[1][kTotalLine], 12);
    EXPECT_EQ(kite.levels[1][kContentLine], 1);
    EXPECT_EQ(kite.levels[1][kErrorlessLine], 0);
    EXPECT_GT(kite.levels[2][kErrorlessLine], 1);
    EXPECT_GT(kite.reading.words, 100);
    EXPECT_GT(kite.reading.sentences, 5);
    EXPECT_GT(kite.reading.grade, 1.0);
    EXPECT_LT(kite.reading.grade, 9.0);

    // 16 rules on pages, 2 on the chart; each used by one story or the other.
    EXPECT_EQ(report.guide.buttons.size(), 18u);
    EXPECT_EQ(report.guide.charts, std::vector<std::string>{"K3x"});
    EXPECT_EQ(report.guide.pictures.size(), 1u);
    EXPECT_EQ(report.guide.rewardPairs, 24u);
    EXPECT_TRUE(report.unusedRules.empty());

    const std::string text = ReportText(report);
    EXPECT_NE(text.find("The Kite Contest (kite.)"), std::string::npos) << text;
    EXPECT_NE(text.find("Guide: 18 rules, 1 rule charts, 1 rule pictures, 24 reward pairs"),
              std::string::npos)
        << text;
    const std::string json = ReportJson(report);
    EXPECT_NE(json.find("\"intermediate\":{\"capitalization\":2,\"content\":1,"), std::string::npos)
        << json;
    EXPECT_NE(json.find("\"rules\":18,\"charts\":1,\"rulePictures\":1,\"rewardPairs\":24"),
              std::string::npos)
        << json;
}

TEST_F(ContentReportTest, RuleNamesComeFromTheBoldWordsOrTheRulesFirstWords) {
    const ContentReport report = BuildContentReport(Items());
    std::map<std::string, std::string> names;
    for (const GuideButton& b : report.guide.buttons) {
        names[b.code] = b.ruleName;
    }
    EXPECT_EQ(names["K6.1"], "Double letters");
    EXPECT_EQ(names["K1.2"],
              "Begin the names of people, towns, rivers and streets with a capital letter");
    // Chart buttons take the words of the link that opens the chart.
    EXPECT_EQ(names["K3x.1"], "When to write a and when to write an");
}

TEST_F(ContentReportTest, TheAnswerKeyMarksEveryErrorWithItsCorrectionAndRule) {
    std::string problem;
    const std::string html = AnswerKeyHtml(Items(), &problem);
    ASSERT_FALSE(html.empty()) << problem;
    EXPECT_NE(html.find("<h2 class=\"first\">The Kite Contest</h2>"), std::string::npos);
    EXPECT_NE(html.find("<h2>The Paper Boat</h2>"), std::string::npos);
    EXPECT_NE(html.find("<td><del>ribons</del></td><td>ribbons</td>"
                        "<td>Vocabulary/Spelling: Double letters (6.1)</td><td>all levels</td>"),
              std::string::npos)
        << html;
    // The nested pair: both errors numbered on the outer stretch.
    EXPECT_NE(html.find("Me and Omar carryed it<sup>4,5</sup>"), std::string::npos) << html;
    EXPECT_NE(html.find("<td>Omar and I carried it</td>"), std::string::npos) << html;
    EXPECT_NE(html.find("<td>Intermediate and Advanced</td>"), std::string::npos);
    EXPECT_NE(html.find("<td>not at Beginning</td>"), std::string::npos);
    EXPECT_NE(html.find("<td><del>at</del></td><td>At</td>"), std::string::npos) << html;
    EXPECT_NE(html.find("<td>only at Beginning</td>"), std::string::npos);
    // The authored errorless stretch is plain text in the key.
    EXPECT_EQ(html.find("<span class=\"err\">Omar held"), std::string::npos);

    EXPECT_TRUE(AnswerKeyHtml(Items() / "none", &problem).empty());
    EXPECT_FALSE(problem.empty());
}

TEST_F(ContentReportTest, TheBlindSheetShowsEachErrorAloneInItsSentenceAndKeepsTheCodeForTheKey) {
    const BlindSheet all = BuildBlindSheet(Items(), -1);
    ASSERT_EQ(all.problem, "");
    std::map<std::string, const BlindItem*> byCorrection;
    for (const BlindItem& item : all.items) {
        byCorrection[item.correction] = &item;
    }
    // Twelve kite errors and seven boat errors, one of them only at Beginning;
    // the errorless stretch is no error.
    EXPECT_EQ(all.items.size(), 12u + 7u);
    struct Case {
        const char* correction;
        const char* sentence;
        const char* code;
        const char* levels;
    };
    const Case cases[] = {
        // The other errors of the sentence are shown mended.
        {"Millbrook",
         "Every spring, the town of [millbrook] holds a kite contest on the windy hill "
         "behind the school.",
         "1.2", "Beginning, Intermediate, Advanced"},
        // The inner error of a pair, with its outer error mended, and the outer one.
        {"carried", "\"Omar and I [carryed] it all the way,\" Nadia said.", "31.2",
         "Beginning, Intermediate, Advanced"},
        {"Omar and I carried it", "\"[Me and Omar carried it] all the way,\" Nadia said.", "3.2",
         "Intermediate, Advanced"},
        // An error that joins two sentences is read with both.
        {"The stream was wide and slow.",
         "[The stream was wide and slow] The boat floated through the reeds.", "5.1",
         "Beginning, Intermediate, Advanced"},
        {"At", "[at] the bridge it sank, but she folded another one that evening.", "1.1",
         "Beginning"},
    };
    for (const Case& c : cases) {
        const auto found = byCorrection.find(c.correction);
        ASSERT_NE(found, byCorrection.end()) << c.correction;
        EXPECT_EQ(found->second->sentence, c.sentence) << c.correction;
        EXPECT_EQ(found->second->code, c.code) << c.correction;
        EXPECT_EQ(found->second->levels, c.levels) << c.correction;
    }

    // The reader's sheet names no code and no rule; the key has both.
    const std::string text = BlindSheetText(all);
    EXPECT_NE(text.find("2. This year Nadia built a green dragon with a long tail of [ribons] from "
                        "her grandmother's sewing box.\n   Correction: ribbons\n"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("6.1"), std::string::npos) << text;
    EXPECT_EQ(text.find("Double letters"), std::string::npos) << text;
    EXPECT_NE(BlindKeyText(all).find("\n2\t6.1\tDouble letters\tkite.\t"), std::string::npos)
        << BlindKeyText(all);

    // One level: the Beginning version leaves out the outer error and the
    // content error, and has one of its own.
    const BlindSheet beginning = BuildBlindSheet(Items(), 0);
    EXPECT_EQ(beginning.items.size(), 9u + 5u);
    EXPECT_EQ(BuildBlindSheet(Items(), 2).items.size(), 12u + 6u);
    EXPECT_NE(BuildBlindSheet(Items() / "none", -1).problem, "");
}

TEST(BlindSheet, InitialsEndNoSentenceAndAQuotedCorrectionKeepsItsMarks) {
    static const GameMetrics metrics;
    test::TempDir folder;
    const fs::path items = folder.Path() / "Items";
    test::BuildGoodItems(items, metrics);
    const fs::path story = folder.Path() / "lantern.story";
    test::WriteBytes(story,
                     "Title: The Old Lantern\n\n"
                     "Someone had scratched \"J.M. 1921\" into the handle, and\n"
                     "[Omar walk -> Omar walked | 3.1] home with it.\n\n"
                     "[[horay -> hooray | 6.1], we won! -> \"^, we won!\" | 5.3] shouted Omar.\n");
    ASSERT_EQ(CompileSources({story}, items, "K", metrics).failedSources, 0);
    test::WriteBytes(items / "game.dat", "K\r\nStory Desk\r\nThe Old Lantern\r\nlantern.\r\n");
    const BlindSheet sheet = BuildBlindSheet(items, 1);
    ASSERT_EQ(sheet.items.size(), 3u) << sheet.problem;
    EXPECT_EQ(sheet.items[0].sentence,
              "Someone had scratched \"J.M. 1921\" into the handle, and [Omar walk] home with it.");
    // The inner error is read inside its outer one, mended.
    EXPECT_EQ(sheet.items[1].sentence, "\"[horay], we won!\"");
    EXPECT_EQ(sheet.items[2].sentence, "[hooray, we won!] shouted Omar.");
    EXPECT_EQ(sheet.items[2].correction, "\"hooray, we won!\"");
}

// The key joins a nested pair as the story window draws it: the inner words
// stand in place of the caret, with no blank of their own.
TEST(StoryPieces, TheInnerWordsTakeTheCaretsPlace) {
    struct Case {
        const char* outer;
        const char* inner;
        const char* words;
    };
    for (const Case& c : {Case{"\"^, they made it!\"", "Hooray", "\"Hooray, they made it!\""},
                          Case{"Omar and I ^ it", "carried", "Omar and I carried it"},
                          Case{"^ runs", "dog", "dog runs"}}) {
        StoryField inner(0, 1);
        inner.SetCode("K6.4");
        inner.segments[0].correctedText = c.inner;
        StoryField outer(0, 0);
        outer.SetCode("K5.1");
        outer.segments[0].correctedText = c.outer;
        outer.inner = &inner;
        EXPECT_EQ(FieldWords(outer, true), c.words);
    }
}

TEST(ContentReportOddFolders, JunkIsReadWithoutACrash) {
    test::TempDir folder;
    const fs::path items = folder.Path() / "Stuff";
    std::string junk;
    for (int k = 0; k < 500; ++k) {
        junk += char((k * 7919 + 13) % 256);
    }
    // A catalogue that names a story whose every file is junk.
    test::WriteBytes(items / "game.dat", "K\r\nDesk\r\nJunk\r\nx.\r\n");
    for (const char* name :
         {"problems/x.htf", "problems/x.dat", "problem2/x.htf", "problem2/x.dat", "data/K3.htf",
          "data/Kx.btn", "data/Kx.dib", "GLF/reward.dat", "words.dat", "problems/x.words"}) {
        test::WriteBytes(items / name, junk);
    }
    const ContentReport report = BuildContentReport(items);
    EXPECT_EQ(report.problem, "");
    ASSERT_EQ(report.stories.size(), 1u);
    EXPECT_FALSE(ReportText(report).empty());
    EXPECT_FALSE(ReportJson(report).empty());
    std::string problem;
    EXPECT_NE(AnswerKeyHtml(items, &problem).find("<h2 class=\"first\">Junk</h2>"),
              std::string::npos);
    EXPECT_EQ(BuildBlindSheet(items, -1).problem, "");
    EXPECT_FALSE(LintItems(items).problems.empty());
    EXPECT_NE(BuildContentReport(folder.Path() / "none").problem, "");
}

TEST(Readability, SyllablesAndTheGrade) {
    const std::pair<const char*, int> words[] = {
        {"cat", 1},      {"the", 1},       {"make", 1},   {"makes", 1},
        {"jumped", 1},   {"table", 2},     {"wanted", 2}, {"boxes", 2},
        {"elephant", 3}, {"beautiful", 3}, {"Lily", 2},   {"rhythm", 1},
    };
    for (const auto& [word, syllables] : words) {
        EXPECT_EQ(CountSyllables(word), syllables) << word;
    }
    const Readability r = MeasureReadability("The cat sat. \"The dog ran!\" it said");
    EXPECT_EQ(r.words, 8);
    EXPECT_EQ(r.sentences, 1 + 1);
    EXPECT_NEAR(r.grade, 0.39 * 4 + 11.8 * 1 - 15.59, 1e-9);
    EXPECT_EQ(MeasureReadability("").grade, 0);
}

// A title's full stop before a name ends no sentence; a word that only ends
// like one, or a title at the end of a sentence's last word, still does.
TEST(Readability, TitlesBeforeNamesEndNoSentence) {
    const std::pair<const char*, int> texts[] = {
        {"Mr. Ortiz and Mrs. Lee met Ms. Park.", 1},
        {"Dr. Chen lives on Elm St. near the park.", 1},
        {"We ate a burr. Then we left.", 2},
        {"It was Dr. Chen. She waved.", 2},
    };
    for (const auto& [text, sentences] : texts) {
        EXPECT_EQ(MeasureReadability(text).sentences, sentences) << text;
    }
}

TEST(Spelling, WordsListsAndTheDictionary) {
    std::vector<std::string> found;
    for (const TextWord& w : WordsOf("Nadia's kite-string, 3rd K3.1 -ed un- don\x92t.")) {
        found.push_back(w.word);
    }
    EXPECT_EQ(found, (std::vector<std::string>{"Nadia's", "kite", "string", "don't"}));

    WordList list;
    list.AddText("// names\nMillbrook, Zarnia\n  Quillon\n");
    EXPECT_TRUE(list.Allows("millbrook"));
    EXPECT_TRUE(list.Allows("Zarnia's"));
    EXPECT_TRUE(list.Allows("QUILLON"));
    EXPECT_FALSE(list.Allows("names"));
    EXPECT_EQ(list.FileText(), "millbrook\r\nquillon\r\nzarnia\r\n");

    EXPECT_EQ(AmericanFor("Colour").value_or(""), "color");
    EXPECT_EQ(AmericanFor("neighbour's").value_or(""), "neighbor");
    EXPECT_FALSE(AmericanFor("color"));

    std::string problem;
    auto speller = SpellChecker::American(&problem);
    ASSERT_TRUE(speller) << problem;
    EXPECT_TRUE(speller->Knows("because"));
    EXPECT_TRUE(speller->Knows("Because"));
    EXPECT_TRUE(speller->Knows("don't"));
    EXPECT_FALSE(speller->Knows("becuase"));
}

}  // namespace
}  // namespace ink::content
