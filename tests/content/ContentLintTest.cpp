/*
 * Checks LintItems against a generated good Items folder and against copies of it that were
 * damaged in one known way. The good folder must give no problems, and each row of the table
 * kBreakages must give the problem it names, at the file and line it names. Files are altered as
 * raw bytes through Replace and Edit, so line ends belong to the text searched for. The tests at
 * the end give strings straight to the line map, the WAV check and the reward list reader, without
 * a folder.
 */
#include <gtest/gtest.h>

#include <QProcess>
#include <functional>

#include "content/ContentTestSupport.h"
#include "tools/content/ContentLint.h"
#include "tools/content/HtfLineMap.h"
#include "tools/content/RewardWordList.h"
#include "tools/content/WavCheck.h"

namespace ink::content {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::WriteBytes;

// Built at the first call, inside a running test, and not before main starts; the tests then share
// the one object.
const GameMetrics& Metrics() {
    static const GameMetrics metrics;
    return metrics;
}

// Changes the first occurrence only. Text that is not there fails the test and comes back
// unchanged, so a case whose wording no longer fits the good folder shows up as such. It is an
// EXPECT because gtest's ASSERT cannot be used in a function that returns a value.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) {
        text.replace(at, from.size(), to);
    }
    return text;
}

void Edit(const fs::path& file, const std::string& from, const std::string& to) {
    WriteBytes(file, Replace(ReadBytes(file), from, to));
}

std::string AllProblems(const LintReport& r) {
    std::string out;
    for (const Problem& p : r.problems) {
        out += p.Format() + "\n";
    }
    return out;
}

// The good folder is built once; each case works on a copy of it.
class ContentLint : public ::testing::Test {
protected:
    // ContentLintBreakage inherits this, so it runs once for either suite. The tear-down resets
    // the pointer that both share.
    static void SetUpTestSuite() {
        good_ = new test::TempDir;
        test::BuildGoodItems(good_->Path() / "Items", Metrics());
    }
    static void TearDownTestSuite() {
        delete good_;
        good_ = nullptr;
    }
    // Tests read this folder but must not write to it, or later ones would start from damaged
    // content.
    static fs::path Good() { return good_->Path() / "Items"; }

    static inline test::TempDir* good_ = nullptr;
};

TEST_F(ContentLint, TheGoodFolderHasNoProblems) {
    const LintReport report = LintItems(Good());
    EXPECT_TRUE(report.problems.empty()) << AllProblems(report);
}

// The catalogue is played in order: a story no harder to read than the one
// before it, or with errors planted more thickly than its place allows, is
// warned of, apart from the problems.
TEST_F(ContentLint, StoriesOutOfReadingOrderOrTooDenseAreWarnedOf) {
    std::string warnings;
    for (const Problem& p : LintItems(Good()).warnings) {
        warnings += p.Format() + "\n";
    }
    EXPECT_NE(warnings.find("game.dat:4: the story \"The Kite Contest\" has 12 errors in 125 words "
                            "at Intermediate, 9.6 per 100 words, but the first five stories have "
                            "at most 6"),
              std::string::npos)
        << warnings;
    // The boat story stands second with grade 3.2, below the 4.6 of the kite story before it, and
    // the warning names its stem line.
    EXPECT_NE(warnings.find("game.dat:6: the story \"The Paper Boat\" has reading grade 3.2, no "
                            "higher than 4.6 of \"The Kite Contest\" before it"),
              std::string::npos)
        << warnings;
    test::TempDir copy;
    const fs::path items = copy.Path() / "Items";
    fs::copy(Good(), items, fs::copy_options::recursive);
    // Two edits move the boat story to the front: its pair is taken out, then put back before the
    // kite story's title. The grades then rise from 3.2 to 4.6, so no warning about reading grade
    // may be left.
    Edit(items / "game.dat", "The Paper Boat\r\nboat.\r\n", "");
    Edit(items / "game.dat", "The Kite Contest\r\n",
         "The Paper Boat\r\nboat.\r\nThe Kite Contest\r\n");
    for (const Problem& p : LintItems(items).warnings) {
        EXPECT_EQ(p.what.find("reading grade"), std::string::npos) << p.Format();
    }
}

TEST_F(ContentLint, FileNamesMatchWhateverTheirLetterCase) {
    test::TempDir copy;
    // The folder itself is in lower case too, so the test covers the top folder, a subfolder and
    // files in two places.
    const fs::path items = copy.Path() / "items";
    fs::copy(Good(), items, fs::copy_options::recursive);
    fs::rename(items / "problems" / "kite.htf", items / "problems" / "KITE.HTF");
    fs::rename(items / "data", items / "DATA");
    fs::rename(items / "GLF" / "reward.dat", items / "GLF" / "Reward.DAT");
    const LintReport report = LintItems(items);
    EXPECT_TRUE(report.problems.empty()) << AllProblems(report);
}

TEST_F(ContentLint, FindingsInACompiledStoryNameTheLineOfItsSource) {
    test::TempDir copy;
    const fs::path items = copy.Path() / "Items";
    fs::copy(Good(), items, fs::copy_options::recursive);
    const fs::path source = copy.Path() / "kite.story";
    std::string text = ReadBytes(test::kGoodSources / "kite.story");
    text = Replace(text, "sewing box", "sewwing box");  // line 10, in a paragraph of 7
    text = Replace(text, "| 3x.1 |", "| 3x.9 |");       // line 19, a field
    WriteBytes(source, text);
    const CompileRun run = CompileSources({source}, items, "K", Metrics());
    // Neither the misspelling nor the unknown rule code stops the compiler, so both reach the
    // compiled story, where the checker has to find them.
    ASSERT_EQ(run.failedSources, 0) << run.diagnostics.Text();

    const std::string mapped = AllProblems(LintItems(items, {source}));
    const std::string s = source.string();
    EXPECT_NE(mapped.find(s + ":10: \"sewwing\" is not a word"), std::string::npos) << mapped;
    EXPECT_NE(mapped.find(s + ":19: no rule 3x.9 in the guide; did you mean 3x.1 or 3x.2?"),
              std::string::npos)
        << mapped;
    // No finding may still carry the compiled file's name, in either version of the story, once
    // the source is given.
    EXPECT_EQ(mapped.find("kite.htf:"), std::string::npos) << mapped;

    // Without its source, or with a source that compiles to other text, the
    // compiled file's lines are named.
    EXPECT_NE(AllProblems(LintItems(items)).find("problems/kite.htf:"), std::string::npos);
    WriteBytes(source, Replace(text, "holds a kite", "holds a big kite"));
    EXPECT_EQ(AllProblems(LintItems(items, {source})).find(s + ":"), std::string::npos);
}

// One damage and the problem it must cause. A line of 0 is compared like any other number and
// stands for a problem with the file as a whole; only a negative line matches everything.
struct Breakage {
    const char* name;
    std::function<void(const fs::path&)> breakIt;
    const char* file;     // the end of the file's name in the problem
    int line;             // the line the problem names, or -1 for any
    const char* message;  // a part of what the problem says
};

// Adds the text exactly as given, so the caller supplies the line end, and whether it starts a new
// line depends on how the file ended.
void AppendLine(const fs::path& f, const std::string& line) {
    WriteBytes(f, ReadBytes(f) + line);
}

std::string TwentyButtons() {
    std::string s = "K3x.1\n20\n30\n";
    for (int i = 2; i <= 17; ++i) {
        s += "K3x." + std::to_string(i) + "\n1\n1\n";
    }
    return s;
}

const Breakage kBreakages[] = {
    {"catalogue stem missing from problem2",
     [](const fs::path& i) { fs::remove(i / "problem2" / "kite.htf"); }, "game.dat", 4,
     "has no text"},
    {"catalogue stem without its full stop",
     [](const fs::path& i) { Edit(i / "game.dat", "kite.", "kite"); }, "game.dat", 4,
     "does not end with a full stop"},
    {"catalogue stem that leaves the story folder",
     [](const fs::path& i) { Edit(i / "game.dat", "kite.", "../kite."); }, "game.dat", 4,
     "cannot be a story's file name"},
    {"compiled story the catalogue leaves out",
     [](const fs::path& i) { Edit(i / "game.dat", "The Paper Boat\r\nboat.\r\n", ""); },
     "problems/boat.htf", 0, "is compiled but the catalogue does not list it"},
    {"title without a stem",
     [](const fs::path& i) { AppendLine(i / "game.dat", "Another Story\r\n"); }, "game.dat", 7,
     "has no stem line"},
    {"story picture missing", [](const fs::path& i) { fs::remove(i / "problems" / "kite.dib"); },
     "game.dat", 4, "has no picture"},
    {"story picture too large",
     [](const fs::path& i) {
         // The picture has a palette like a good one, so its size is the only thing wrong with it.
         WriteBytes(i / "problems" / "kite.dib", test::PalettePicture(420, 200));
     },
     "problems/kite.dib", -1, "does not fit"},
    {"story picture without a palette",
     [](const fs::path& i) {
         // Small enough to fit, so that the missing palette is what gets reported and not the
         // size.
         WriteBytes(i / "problems" / "kite.dib", test::TrueColourPicture(30, 30));
     },
     "problems/kite.dib", 0, "the story's picture cannot be shown"},
    {"chart picture without a palette",
     [](const fs::path& i) {
         // Keeps the chart's size of 200 x 80, so the buttons still lie on it and only the palette
         // is missing.
         WriteBytes(i / "data" / "K3x.dib", test::TrueColourPicture(200, 80));
     },
     "data/K3x.dib", 0, "cannot be shown"},
    {"picture without a palette",
     [](const fs::path& i) { WriteBytes(i / "about.dib", test::TrueColourPicture(20, 20)); },
     "about.dib", -1, "no colour table"},
    {"error list with a wrong grammar count",
     [](const fs::path& i) { Edit(i / "problems" / "kite.dat", "\r\n4\r\n", "\r\n3\r\n"); },
     "problems/kite.dat", 3, "3 grammar errors at Intermediate level, but the story has 4"},
    {"error list without the generated errorless fields",
     [](const fs::path& i) {
         std::string list = ReadBytes(i / "problems" / "kite.dat");
         // Each turn moves past one line end. After five, at is the start of the sixth line, whose
         // number is then replaced by 1; the problem is expected on that same line.
         size_t at = 0;
         for (int k = 0; k < 5; ++k) {
             at = list.find("\r\n", at) + 2;
         }
         list.replace(at, list.find("\r\n", at) - at, "1");
         WriteBytes(i / "problems" / "kite.dat", list);
     },
     "problems/kite.dat", 6, "errorless fields at Advanced level"},
    {"Beginning error list counting the left-out errors",
     [](const fs::path& i) { Edit(i / "problem2" / "kite.dat", "10\r\n", "12\r\n"); },
     "problem2/kite.dat", 1, "at Beginning level"},
    {"error list cut short",
     [](const fs::path& i) { WriteBytes(i / "problem2" / "kite.dat", "10\r\n2\r\n"); },
     "problem2/kite.dat", -1, "instead of 8"},
    {"rule without its button",
     [](const fs::path& i) { Edit(i / "data" / "K31.htf", "K31.2", "K31.9"); }, "kite.htf", -1,
     "finds no answer button for K31.2"},
    {"mistyped rule code",
     [](const fs::path& i) { Edit(i / "problems" / "kite.htf", "K6.1\r\n", "K6.11\r\n"); },
     "kite.htf", -1, "no rule 6.11 in the guide; did you mean 6.1?"},
    {"rule page missing", [](const fs::path& i) { fs::remove(i / "data" / "K4.htf"); }, "kite.htf",
     -1, "opens Items\\data\\K4.htf, which is missing"},
    {"hint page missing", [](const fs::path& i) { fs::remove(i / "data" / "K9.htf"); },
     "data/K9.htf", 0, "the hint page"},
    {"chart without its button",
     [](const fs::path& i) { Edit(i / "data" / "K3x.btn", "K3x.1", "K3x.5"); }, "kite.htf", -1,
     "no answer button for K3x.1"},
    {"chart with too many buttons",
     [](const fs::path& i) { WriteBytes(i / "data" / "K3x.btn", TwentyButtons()); }, "data/K3x.btn",
     49, "presses reach only the first 16"},
    {"chart button file cut off",
     [](const fs::path& i) { AppendLine(i / "data" / "K3x.btn", "K3x.9\n5\n"); }, "data/K3x.btn", 8,
     "lacks its y line"},
    {"chart button off its picture",
     [](const fs::path& i) { Edit(i / "data" / "K3x.btn", "90\n30", "190\n30"); }, "data/K3x.btn",
     4, "does not lie on the 200 x 80 chart picture"},
    {"chart row for a button the chart lacks",
     [](const fs::path& i) { Edit(i / "data" / "K3x.rows", "K3x.2", "K3x.7"); }, "data/K3x.rows", 4,
     "names no button of the chart"},
    {"chart button without its row",
     [](const fs::path& i) { Edit(i / "data" / "K3x.rows", "K3x.2", "K3x.7"); }, "data/K3x.rows", 0,
     "button \"K3x.2\" has no row"},
    {"chart row without a name",
     [](const fs::path& i) { Edit(i / "data" / "K3x.rows", "An before a vowel sound", " "); },
     "data/K3x.rows", 2, "has no name"},
    {"chart button file missing", [](const fs::path& i) { fs::remove(i / "data" / "K3x.btn"); },
     "data/K3.htf", -1, "has no button file"},
    {"link to a missing page", [](const fs::path& i) { fs::remove(i / "data" / "K31.htf"); },
     "data/K3.htf", -1, "K31.htf, which is missing"},
    {"rule picture missing", [](const fs::path& i) { fs::remove(i / "data" / "kite.dib"); },
     "data/K7.htf", -1, "the rule picture"},
    {"rule picture without its caption",
     [](const fs::path& i) { fs::remove(i / "data" / "kite.dat"); }, "data/K7.htf", -1,
     "no caption file"},
    {"two buttons on one row",
     [](const fs::path& i) {
         // The second rule's button record moves up into the first rule's row.
         Edit(i / "data" / "K4.htf", "\r\n11\r\n0\r\nK4.2\r\n", "\r\n13\r\n0\r\n");
         // The old record has to go first. Edit changes the first match, so with the new K4.2
         // record already in place higher up, removing the old one would take out the new one
         // instead.
         Edit(i / "data" / "K4.htf", "\r\n11\r\n0\r\nK4.1\r\n",
              "\r\n11\r\n0\r\nK4.1\r\n\r\n11\r\n0\r\nK4.2\r\n");
     },
     "data/K4.htf", -1, "shares a row"},
    {"sound cue that does not play",
     [](const fs::path& i) { WriteBytes(i / "data" / "133.wav", "RIFF....WAVEjunk"); },
     "data/133.wav", -1, "does not play"},
    {"sound cue missing", [](const fs::path& i) { fs::remove(i / "GLF" / "vibs.wav"); },
     "GLF/vibs.wav", -1, "missing"},
    {"rule page missing says what it holds",
     [](const fs::path& i) { fs::remove(i / "data" / "K4.htf"); }, "data/K4.htf", 0,
     "it holds the usage rules (the Usage button)"},
    {"error list a line short",
     [](const fs::path& i) {
         // The list ends with a line end, so searching back from size - 3 passes over that one and
         // finds the end of the line before. Cutting just after it leaves seven of the eight
         // lines, all complete.
         const std::string list = ReadBytes(i / "problems" / "kite.dat");
         WriteBytes(i / "problems" / "kite.dat",
                    list.substr(0, list.rfind("\r\n", list.size() - 3) + 2));
     },
     "problems/kite.dat", 0, "has 7 lines instead of 8"},
    {"word list too short",
     [](const fs::path& i) { WriteBytes(i / "GLF" / "reward.dat", "one, won\r\ntwo, too\r\n"); },
     "GLF/reward.dat", -1, "2 usable entries"},
    {"word list with an empty line",
     [](const fs::path& i) { Edit(i / "GLF" / "reward.dat", "hill, hil\n", "hill, hil\n\n"); },
     "GLF/reward.dat", 8, "stops reading at this empty line"},
    {"row wider than the page",
     [](const fs::path& i) {
         // Only the words get longer; the numbers after them stay, so the record can still be read
         // and the problem is its width alone.
         Edit(i / "data" / "K5.htf", "Punctuation\r\n9\r\n1",
              "Punctuation and every other mark of writing\r\n9\r\n1");
     },
     "data/K5.htf", 2, "pixels wide"},
    {"page named with an x",
     [](const fs::path& i) { fs::copy_file(i / "data" / "K7.htf", i / "data" / "Kextra.htf"); },
     "data/Kextra.htf", 0, "can never be shown"},
    {"story word the dictionary does not know",
     [](const fs::path& i) { Edit(i / "problems" / "kite.htf", "sewing box", "sewwing box"); },
     "problems/kite.htf", -1, "\"sewwing\" is not a word the dictionary knows"},
    {"name without a word list", [](const fs::path& i) { fs::remove(i / "words.dat"); },
     "data/K1.htf", -1, "\"Millbrook\" is not a word the dictionary knows"},
    {"British spelling on a rule page",
     [](const fs::path& i) { Edit(i / "data" / "K2.htf", "disagrees", "disagrees in colour"); },
     "data/K2.htf", -1, "the British spelling \"colour\""},
    {"reward misspelling that is a word",
     [](const fs::path& i) { Edit(i / "GLF" / "reward.dat", "hill, hil", "hill, hull"); },
     "GLF/reward.dat", 7, "\"hull\" is itself a word"},
    {"reward word spelled wrong",
     [](const fs::path& i) { Edit(i / "GLF" / "reward.dat", "kite, kyte", "kitte, kyte"); },
     "GLF/reward.dat", 1, "\"kitte\" is not in the dictionary"},
    {"reward word asked twice",
     [](const fs::path& i) { Edit(i / "GLF" / "reward.dat", "hill, hil", "Kite, kiet"); },
     "GLF/reward.dat", 7, "the word \"kite\" is in the list already, at line 1"},
    {"reward word inside another",
     [](const fs::path& i) { Edit(i / "GLF" / "reward.dat", "hill, hil", "kites, kytes"); },
     "GLF/reward.dat", 1, "the word \"kite\" stands inside \"kites\", at line 7"},
    {"rule that no story uses",
     [](const fs::path& i) { Edit(i / "game.dat", "The Paper Boat\r\nboat.\r\n", ""); },
     "data/K1.htf", -1, "no story uses the rule \"K1.3\""},
    {"button on a page that the hint does not open",
     [](const fs::path& i) {
         // The first edit takes the button off the page that the hint opens, and the second puts
         // it on another page in place of K1.3. The message must then name the page where the
         // button was found, unlike the case where it is nowhere.
         Edit(i / "data" / "K31.htf", "K31.2", "K31.9");
         Edit(i / "data" / "K1.htf", "K1.3\r\n", "K31.2\r\n");
     },
     "problems/kite.htf", -1, "/data/K1.htf, which the hint does not open"},
    {"Beginning version that only leaves out the content errors",
     [](const fs::path& i) {
         // The Beginning text becomes the same as the full one. The target exists in the copy, and
         // copy_file would throw without the option to overwrite.
         fs::copy_file(i / "problems" / "boat.htf", i / "problem2" / "boat.htf",
                       fs::copy_options::overwrite_existing);
     },
     "problem2/boat.htf", 0, "no easier"},
    {"field code without the prefix",
     [](const fs::path& i) { Edit(i / "problems" / "kite.htf", "K5.3\r\n", "Q5.3\r\n"); },
     "problems/kite.htf", -1, "does not begin with the prefix"},
};

// The parameter is an index into kBreakages, so the test and the generator of test names look up
// the same row.
class ContentLintBreakage : public ContentLint, public ::testing::WithParamInterface<size_t> {};

TEST_P(ContentLintBreakage, IsFound) {
    const Breakage& b = kBreakages[GetParam()];
    SCOPED_TRACE(b.name);
    test::TempDir copy;
    const fs::path items = copy.Path() / "Items";
    fs::copy(Good(), items, fs::copy_options::recursive);
    // The damage is done to a fresh copy, so cases do not affect one another and can run alone or
    // in another order.
    b.breakIt(items);
    const LintReport report = LintItems(items);
    bool found = false;
    // One damage may cause several problems, so the report is searched for the expected one and
    // the others are let pass.
    for (const Problem& p : report.problems) {
        // Compares the end of the file name, so "kite.htf" fits both versions of the story while
        // "problems/kite.htf" fits one. The length is tested first, because the unsigned
        // subtraction would wrap for a shorter name.
        const bool fileMatches = p.file.size() >= std::string(b.file).size() &&
                                 p.file.compare(p.file.size() - std::string(b.file).size(),
                                                std::string::npos, b.file) == 0;
        if (fileMatches && (b.line < 0 || p.line == b.line) &&
            p.what.find(b.message) != std::string::npos) {
            found = true;
            // A problem that matches must also tell the reader how to mend it.
            EXPECT_FALSE(p.mend.empty());
        }
    }
    EXPECT_TRUE(found) << "wanted " << b.file << ":" << b.line << ": " << b.message << " in\n"
                       << AllProblems(report);
}

// The range follows the size of the table, so a new row becomes a test without any change here.
INSTANTIATE_TEST_SUITE_P(Table, ContentLintBreakage,
                         ::testing::Range(size_t{0}, std::size(kBreakages)),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                             // Test names in gtest may hold only letters, digits and underscores,
                             // and must differ. Two rows whose names differ only in punctuation
                             // would clash. The cast is needed because isalnum is undefined for
                             // negative values.
                             std::string name;
                             for (char c : std::string(kBreakages[info.param].name)) {
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             }
                             return name;
                         });

TEST(ContentLintOddFolders, AnythingAtAllIsReportedWithoutACrash) {
    test::TempDir folder;
    const fs::path items = folder.Path() / "Stuff";
    // Not even called Items; random bytes where every file should be.
    for (const char* name : {"game.dat", "problems/x.htf", "problem2/x.dat", "data/K3.htf",
                             "data/Kx.btn", "data/a.dib", "GLF/reward.dat"}) {
        std::string junk;
        for (int k = 0; k < 500; ++k) {
            // The bytes are the same in every run, so a failure can be repeated. The factor is
            // odd, so 256 steps go through every byte value once, and 500 bytes include zeros,
            // line ends and values above 127.
            junk += char((k * 7919 + 13) % 256);
        }
        WriteBytes(items / name, junk);
    }
    const LintReport report = LintItems(items);
    EXPECT_FALSE(report.problems.empty());
    // A folder that does not exist must also be reported as a problem, not as an empty report or
    // an exception.
    EXPECT_FALSE(LintItems(folder.Path() / "none").problems.empty());
}

TEST_F(ContentLint, StoryWordsStayWithTheirStoryAndWrongExamplesAreNotChecked) {
    test::TempDir copy;
    const fs::path items = copy.Path() / "Items";
    fs::copy(Good(), items, fs::copy_options::recursive);
    // This list is what lets Millbrook pass everywhere. Without it, a name is known only to the
    // story that declares it.
    fs::remove(items / "words.dat");
    const std::string problems = AllProblems(LintItems(items));
    // The kite story names Millbrook on its own "Words:" line; the guide does not.
    EXPECT_NE(problems.find("K1.htf:"), std::string::npos) << problems;
    EXPECT_EQ(problems.find("kite.htf"), std::string::npos) << problems;
    // The grammar page shows "ribons" in red as a wrong example.
    EXPECT_EQ(problems.find("ribons"), std::string::npos) << problems;

    // A word spelled wrong in the text both versions share is told once.
    Edit(items / "problems" / "kite.htf", "sewing box", "sewwing box");
    // Both versions of the story get the same mistake, since one version alone could not show that
    // the second mention is dropped.
    Edit(items / "problem2" / "kite.htf", "sewing box", "sewwing box");
    const std::string twice = AllProblems(LintItems(items));
    const size_t first = twice.find("\"sewwing\"");
    ASSERT_NE(first, std::string::npos) << twice;
    // Looks for a second mention starting just behind the first, so the word may occur once in the
    // whole report.
    EXPECT_EQ(twice.find("\"sewwing\"", first + 1), std::string::npos) << twice;
}

TEST(HtfLineMap, NamesTheLinesOfRecordsFieldsLinksAndButtons) {
    const std::string htf =
        "Title\r\n"
        "Intro\r\n13\r\n0\r\n"                                                       // 2
        "\r\n14\r\n0\r\nK3.1\r\nstart\r\n5\r\n9\r\nrun\r\n5\r\n9\r\nran\r\nend\r\n"  // 5, code 8
        "go\r\n12\r\n1\r\n40\r\n5\r\nK31.htf\r\n"                           // 17, target 22
        "\r\n11\r\n0\r\nK3.2\r\n"                                           // 23, code 26
        "\r\n18\r\n1\r\nK6.1\r\nstart\r\nend\r\nK3.3\r\nstart\r\nend\r\n";  // 27
    const HtfLines lines = MapHtfLines(htf);
    // The second element has its text at 5, then two lines of numbers at 6 and 7, which puts its
    // field's code at 8. The last element carries two fields, with codes at 30 and 33, so there
    // are more fields than elements that hold them.
    EXPECT_EQ(lines.element, (std::vector<int>{2, 5, 17, 23, 27}));
    EXPECT_EQ(lines.field, (std::vector<int>{8, 30, 33}));
    EXPECT_EQ(lines.link, (std::vector<int>{22}));
    EXPECT_EQ(lines.button, (std::vector<int>{26}));
}

TEST(WavCheck, AcceptsPcmAndSaysWhyOthersFail) {
    EXPECT_EQ(WavProblem(test::PcmWav()), "");
    std::string compressed = test::PcmWav();
    // The format chunk follows the 12 bytes of the RIFF header and has 8 bytes of its own before
    // its data, so byte 20 is the low byte of the format code, where 1 means PCM.
    compressed[20] = 2;  // ADPCM
    EXPECT_NE(WavProblem(compressed).find("compressed"), std::string::npos);
    // The length is given because the text contains null characters, at which the string would
    // otherwise end. The 12 bytes are a complete RIFF header with no chunk after it.
    EXPECT_NE(WavProblem(std::string("RIFF\x04\0\0\0WAVE", 12)).find("no format chunk"),
              std::string::npos);
    std::string cut = test::PcmWav();
    // The header keeps its sizes while the last ten bytes go, so the sound data claims more than
    // the file holds.
    cut.resize(cut.size() - 10);
    EXPECT_NE(WavProblem(cut).find("past the end"), std::string::npos);
    EXPECT_NE(WavProblem("not a sound").find("not a WAV"), std::string::npos);
}

// Pins down how the list is read, uneven as it is, because the checker must see the same words as
// the game does.
TEST(RewardWordList, ReadsTheGamesWay) {
    const RewardWordList list =
        ReadRewardWordList("  ant , aunt \r\nbee,bea\nno comma here\n\nafter,aftr\n");
    ASSERT_EQ(list.entries.size(), 3u);
    // Spaces before the first word stay, while those before the comma and around the misspelling
    // are dropped, and so is the carriage return.
    EXPECT_EQ(list.entries[0].correct, "  ant");
    EXPECT_EQ(list.entries[0].misspelling, "aunt");
    EXPECT_EQ(list.entries[1].misspelling, "bea");
    // A line without a comma still makes an entry, with its whole text as the misspelling.
    EXPECT_FALSE(list.entries[2].hasComma);
    EXPECT_EQ(list.entries[2].misspelling, "no comma here");
    EXPECT_EQ(list.endLine, 4);
    EXPECT_TRUE(list.linesAfterEnd);
}

}  // namespace
}  // namespace ink::content
