#include <gtest/gtest.h>

#include <cstdlib>

#include "content/ContentTestSupport.h"
#include "game/StoryCatalogue.h"
#include "platform/TextCodec.h"
#include "tools/content/BlindSheet.h"
#include "tools/content/ChartRows.h"
#include "tools/content/ContentLint.h"
#include "tools/content/ContentReport.h"
#include "tools/content/PlayRig.h"
#include "tools/content/ProgramFolder.h"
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
    // The first index is the level, from Beginning to Advanced, and the second is the line of the
    // error list. The Beginning total above is 12 - 2 - 1 = 9.
    EXPECT_EQ(kite.levels[1][kTotalLine], 12);
    EXPECT_EQ(kite.levels[1][kContentLine], 1);
    EXPECT_EQ(kite.levels[1][kErrorlessLine], 0);
    EXPECT_GT(kite.levels[2][kErrorlessLine], 1);
    // The reading figures are held to wide ranges and not to exact values, so small changes to the
    // story's wording do not break the test.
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
    // The nouns stay plural whatever the count, hence "1 rule charts".
    EXPECT_NE(text.find("Guide: 18 rules, 1 rule charts, 1 rule pictures, 24 reward pairs"),
              std::string::npos)
        << text;
    const std::string json = ReportJson(report);
    // This matches a run of raw text, so it depends on the order of the keys and on there being no
    // blanks between them.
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
    // Chart buttons take their row's name; without a rows file, the words
    // of the link that opens the chart.
    EXPECT_EQ(names["K3x.1"], "An before a vowel sound");
    EXPECT_EQ(names["K3x.2"], "A before a consonant sound");
    const GuideButton* chart = report.guide.Find("K3x.1");
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->chartName, "When to write a and when to write an");
    EXPECT_EQ(report.guide.Find("K6.1")->sentence,
              "Some words double a letter: ribbon, rabbit, summer, little.");

    test::TempDir bare;
    fs::copy(Items(), bare.Path() / "Items", fs::copy_options::recursive);
    fs::remove(bare.Path() / "Items" / "data" / "K3x.rows");
    EXPECT_EQ(BuildContentReport(bare.Path() / "Items").guide.Find("K3x.2")->ruleName,
              "When to write a and when to write an");
}

// The numbers of an answer key's level section: what it says it lists, what
// the game counts, and the rows of its table.
struct KeySection {
    std::string stem;
    int level = -1;
    int listed = -1;
    int game = -1;
    int rows = 0;
    std::string html;
};

int Attribute(const std::string& tag, const std::string& name) {
    const size_t at = tag.find(name + "=\"");
    return at == std::string::npos ? -1 : std::atoi(tag.c_str() + at + name.size() + 2);
}

std::vector<KeySection> KeySections(const std::string& html) {
    std::vector<KeySection> sections;
    std::string stem;
    for (size_t at = 0; (at = html.find("<section class=\"", at)) != std::string::npos; ++at) {
        const std::string tag = html.substr(at, html.find('>', at) - at);
        if (tag.find("story-key") != std::string::npos) {
            const size_t from = tag.find("data-stem=\"") + 11;
            stem = tag.substr(from, tag.find('"', from) - from);
            continue;
        }
        if (tag.find("class=\"level\"") == std::string::npos) {
            continue;
        }
        KeySection k;
        k.stem = stem;
        k.level = Attribute(tag, "data-level");
        k.listed = Attribute(tag, "data-errors");
        k.game = Attribute(tag, "data-game-errors");
        k.html = html.substr(at, html.find("</section>", at) - at);
        for (size_t row = 0; (row = k.html.find("<tr id=", row)) != std::string::npos; ++row) {
            ++k.rows;
        }
        sections.push_back(std::move(k));
    }
    return sections;
}

// Every story at every level: the errors the key lists are the errors the
// game counts there, each listed once.
void ExpectKeyCountsTheGames(const fs::path& items) {
    std::string problem;
    const std::string html = AnswerKeyHtml(items, &problem);
    ASSERT_FALSE(html.empty()) << problem;
    const ProgramFolder folder(items);
    const FileLookup files(folder.Root());
    const auto catalogue = StoryCatalogue::Load(files, "Items\\game.dat");
    ASSERT_TRUE(catalogue);
    const std::vector<KeySection> sections = KeySections(html);
    ASSERT_EQ(sections.size(), 3 * catalogue->stories.size());
    for (size_t i = 0; i < sections.size(); ++i) {
        const KeySection& k = sections[i];
        const StoryEntry& story = catalogue->stories[i / 3];
        SCOPED_TRACE(story.stem + " at level " + std::to_string(k.level));
        EXPECT_EQ(k.stem, Cp1252ToUtf8(story.stem));
        EXPECT_EQ(k.level, int(i % 3));
        PlayRig rig(files, catalogue->codePrefix);
        ASSERT_EQ(rig.StartStory(story.stem, k.level), "");
        EXPECT_EQ(k.game, rig.state.totalErrors);
        EXPECT_EQ(k.listed, rig.state.totalErrors);
        EXPECT_EQ(k.rows, rig.state.totalErrors);
    }
}

TEST_F(ContentReportTest, TheAnswerKeyMarksEveryErrorWithItsCorrectionRuleAndWhy) {
    std::string problem;
    const std::string html = AnswerKeyHtml(Items(), &problem);
    ASSERT_FALSE(html.empty()) << problem;
    EXPECT_NE(html.find("<h2 class=\"first\">The Kite Contest</h2>"), std::string::npos);
    EXPECT_NE(html.find("<h2>The Paper Boat</h2>"), std::string::npos);
    const std::vector<KeySection> key = KeySections(html);
    ASSERT_EQ(key.size(), 6u);
    const KeySection& beginning = key[0];
    const KeySection& intermediate = key[1];
    const KeySection& advanced = key[2];
    // The rule's own sentence from its page says why.
    EXPECT_NE(intermediate.html.find(
                  "<td><del>ribons</del></td><td>ribbons</td>"
                  "<td>Vocabulary/Spelling: Double letters (6.1)</td>"
                  "<td>Some words double a letter: ribbon, rabbit, summer, little.</td>"),
              std::string::npos)
        << intermediate.html;
    // The nested pair: both errors numbered on the outer stretch, at the
    // levels that have them.
    EXPECT_NE(intermediate.html.find("Me and Omar carryed it<sup><a href=\"#s1-intermediate-4\">4"
                                     "</a>,<a href=\"#s1-intermediate-5\">5</a></sup>"),
              std::string::npos)
        << intermediate.html;
    EXPECT_NE(intermediate.html.find("<td>Omar and I carried it</td>"), std::string::npos);
    EXPECT_EQ(beginning.html.find("<td>Omar and I carried it</td>"), std::string::npos);
    // The content error needs the picture, which is set in the page.
    EXPECT_NE(intermediate.html.find("<td>Content: "), std::string::npos);
    EXPECT_EQ(beginning.html.find("<td>Content: "), std::string::npos);
    EXPECT_NE(html.find("<img src=\"data:image/png;base64,iVBORw0KGgo"), std::string::npos);
    // An error only the Beginning version has is the Beginning level's.
    EXPECT_NE(key[3].html.find("<td><del>at</del></td><td>At</td>"), std::string::npos)
        << key[3].html;
    EXPECT_EQ(key[4].html.find("<td><del>at</del></td><td>At</td>"), std::string::npos);
    // The authored errorless stretch is plain text but at Advanced, where
    // the key shows it among the errorless stretches.
    EXPECT_EQ(intermediate.html.find("Omar held the string"),
              intermediate.html.find("Omar held the string with both hands."));
    EXPECT_EQ(intermediate.html.find("<span class=\"ok\">"), std::string::npos);
    EXPECT_NE(advanced.html.find("<span class=\"ok\">Omar held the string with both hands."),
              std::string::npos)
        << advanced.html;
    EXPECT_NE(advanced.html.find("<li>Omar held the string with both hands. <i>(written to look "
                                 "like an error)</i></li>"),
              std::string::npos);

    // A clean copy of each level's text for the students: no marks, the
    // errors as the player first meets them.
    const size_t copies = html.find("<h2 id=\"copies\">");
    ASSERT_NE(copies, std::string::npos);
    const std::string students = html.substr(copies);
    for (const char* level : {"0", "1", "2"}) {
        EXPECT_NE(students.find(std::string("data-stem=\"kite.\" data-level=\"") + level),
                  std::string::npos)
            << level;
    }
    EXPECT_NE(students.find("Me and Omar carryed it all the way"), std::string::npos);
    for (const char* mark : {"class=\"err\"", "class=\"ok\"", "<sup>", "<del>"}) {
        EXPECT_EQ(students.find(mark), std::string::npos) << mark;
    }

    // The rule index: each rule with the stories and errors that practise
    // it, an error met at several levels once.
    const size_t rules = html.find("<h2 id=\"rules\">");
    ASSERT_NE(rules, std::string::npos);
    const std::string index = html.substr(rules, copies - rules);
    EXPECT_NE(index.find("<li class=\"rule\" data-code=\"K6.1\"><b>Vocabulary/Spelling: "
                         "Double letters (6.1)</b><ul><li><a href=\"#s1\">The Kite Contest</a>: "
                         "<del>ribons</del> &rarr; ribbons (<a href=\"#s1-beginning-2\">Beginning "
                         "2</a>, <a href=\"#s1-intermediate-2\">Intermediate 2</a>, <a "
                         "href=\"#s1-advanced-2\">Advanced 2</a>)</li></ul></li>"),
              std::string::npos)
        << index;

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

TEST_F(ContentReportTest, TheAnswerKeyListsEveryErrorOnceAndCountsAsTheGameAtEveryLevel) {
    ExpectKeyCountsTheGames(Items());
}

TEST(ShippedAnswerKey, ListsEveryErrorOnceAndCountsAsTheGameAtEveryLevel) {
    // The shipped stories hold what the example ones lack, such as an inner
    // error that the Beginning version leaves out of its stretch.
    ExpectKeyCountsTheGames(fs::path(INKWARDEN_FIXTURES).parent_path().parent_path() / "Items");
}

TEST_F(ContentReportTest, ChartRulesAreNamedByTheirRowsWithTheRowsSentence) {
    std::string problem;
    const std::string html = AnswerKeyHtml(Items(), &problem);
    // The row's sentence, or where the row gives none, one made of the
    // row's name and the correction.
    EXPECT_NE(html.find("<td>Grammar: An before a vowel sound (3x.1, a row of &ldquo;When to "
                        "write a and when to write an&rdquo;)</td><td>Write an before a word "
                        "that begins with a vowel sound: an old mill.</td>"),
              std::string::npos)
        << html;
    EXPECT_NE(html.find("<td>Grammar: A before a consonant sound (3x.2, a row of &ldquo;When to "
                        "write a and when to write an&rdquo;)</td><td>A before a consonant "
                        "sound: write \xE2\x80\x9C"
                        "a boat\xE2\x80\x9D, not \xE2\x80\x9C"
                        "an "
                        "boat\xE2\x80\x9D.</td>"),
              std::string::npos)
        << html;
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

TEST(ChartRows, ThreeLinesARowWhateverTheBytes) {
    const struct {
        const char* name;
        std::string bytes;
        std::vector<std::string> codesNamesSentences;
    } cases[] = {
        {"rows",
         "K3x.1\r\nMade-up forms  \r\nNo -ed.\r\nK3x.2\nAfter have\n\n",
         {"K3x.1", "Made-up forms", "No -ed.", "K3x.2", "After have", ""}},
        {"cut short", "K6x.1\r\nDouble", {"K6x.1", "Double", ""}},
        {"a row without a code",
         "\r\nlost\r\nlost\r\nK6x.2\r\nDrop e\r\nDrop it.\r\n",
         {"K6x.2", "Drop e", "Drop it."}},
        {"empty", "", {}},
        {"bytes", std::string("\0\xff\r\r\n\x81", 6), {std::string("\0\xff", 2), "\x81", ""}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> got;
        for (const ChartRow& row : ReadChartRows(c.bytes)) {
            got.insert(got.end(), {row.code, row.name, row.sentence});
        }
        EXPECT_EQ(got, c.codesNamesSentences) << c.name;
    }
}

TEST(Readability, SyllablesAndTheGrade) {
    // The pairs mark the edges of the rules: "jumped" gains no syllable from its ending but
    // "wanted" does, and likewise "makes" against "boxes". In "rhythm" the y has to count as a
    // vowel.
    const std::pair<const char*, int> words[] = {
        {"cat", 1},      {"the", 1},       {"make", 1},   {"makes", 1},
        {"jumped", 1},   {"table", 2},     {"wanted", 2}, {"boxes", 2},
        {"elephant", 3}, {"beautiful", 3}, {"Lily", 2},   {"rhythm", 1},
    };
    for (const auto& [word, syllables] : words) {
        EXPECT_EQ(CountSyllables(word), syllables) << word;
    }
    // The quoted exclamation and the "it said" after it make one sentence together, so the total
    // is two.
    const Readability r = MeasureReadability("The cat sat. \"The dog ran!\" it said");
    EXPECT_EQ(r.words, 8);
    EXPECT_EQ(r.sentences, 1 + 1);
    // Eight words in two sentences give 4 words a sentence, and eight syllables in eight words
    // give 1 a word. The grade is 1.56 + 11.8 - 15.59 = -2.23, so a negative result is not raised
    // to zero.
    EXPECT_NEAR(r.grade, 0.39 * 4 + 11.8 * 1 - 15.59, 1e-9);
    // With no words or sentences there is nothing to divide by, and the grade is 0.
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
    // A hyphen splits a compound, while pieces with a hyphen at one end and words with digits are
    // left out. Byte 0x92 is the curly apostrophe of Windows-1252 and comes back as a plain one.
    for (const TextWord& w : WordsOf("Nadia's kite-string, 3rd K3.1 -ed un- don\x92t.")) {
        found.push_back(w.word);
    }
    EXPECT_EQ(found, (std::vector<std::string>{"Nadia's", "kite", "string", "don't"}));

    WordList list;
    // Names may be separated by commas or lines, and a line starting with // is skipped. Look-ups
    // ignore case and a final 's, and the file text comes out sorted and in lower case.
    list.AddText("// names\nMillbrook, Zarnia\n  Quillon\n");
    EXPECT_TRUE(list.Allows("millbrook"));
    EXPECT_TRUE(list.Allows("Zarnia's"));
    EXPECT_TRUE(list.Allows("QUILLON"));
    EXPECT_FALSE(list.Allows("names"));
    EXPECT_EQ(list.FileText(), "millbrook\r\nquillon\r\nzarnia\r\n");

    // A word with no American form gives an empty optional, which value_or turns into a failed
    // comparison instead of an exception.
    EXPECT_EQ(AmericanFor("Colour").value_or(""), "color");
    EXPECT_EQ(AmericanFor("neighbour's").value_or(""), "neighbor");
    EXPECT_FALSE(AmericanFor("color"));

    std::string problem;
    auto speller = SpellChecker::American(&problem);
    // Stops the test here if no dictionary could be opened, since the checks below use the speller
    // through its pointer.
    ASSERT_TRUE(speller) << problem;
    EXPECT_TRUE(speller->Knows("because"));
    EXPECT_TRUE(speller->Knows("Because"));
    EXPECT_TRUE(speller->Knows("don't"));
    EXPECT_FALSE(speller->Knows("becuase"));
}

}  // namespace
}  // namespace ink::content
