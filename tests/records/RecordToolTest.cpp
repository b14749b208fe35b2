/*
 * Runs the command-line tool as a separate process on files written to a temporary folder and
 * compares its exit code, its JSON on standard output and its messages on standard error. The exit
 * code is 0 for success, 1 when the input cannot be used and 2 when the arguments are incomplete.
 * The JSON is compared as a whole line, so the order of its keys is fixed here as well.
 */
#include <gtest/gtest.h>
#include <QStringList>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/FileBytes.h"
#include "support/HtfText.h"
#include "support/TempDir.h"
#include "support/ToolRun.h"

namespace ink {
namespace {

namespace fs = std::filesystem;

using test::Q;
using test::RunTool;
using test::ToolRun;

TEST(RecordTool, SettingsAreReportedAsTheGameReadsThem) {
    test::TempDir dir;
    test::WriteBytes(dir.Path() / "setup.dat", "off\r\nOn\r\non\r\noff\r\n1\r\n");
    const ToolRun run = RunTool({"settings", Q(dir.Path() / "setup.dat")});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // "On" and "on" both count as on. The story folder is not in the file and is reported all the
    // same, its backslashes doubled once for JSON and once more for C++.
    EXPECT_EQ(run.out,
              "{\"playSounds\":0,\"recordData\":1,\"errorlessFieldsOn\":0,\"level\":1,"
              "\"readAloud\":1,"
              "\"storyFolder\":\"Items\\\\problems\\\\\",\"largePrint\":0}\n");
    const ToolRun missing = RunTool({"settings", Q(dir.Path() / "none.dat")});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.err.find("none.dat"), std::string::npos);
    // A file far larger than any settings file is refused, as the game does.
    std::filesystem::resize_file(dir.Path() / "setup.dat", uint64_t{2} << 30);
    // The file is now 2 to the power of 31 bytes, one more than a signed 32-bit number can hold,
    // so the size has to be compared in a wider type.
    const ToolRun huge = RunTool({"settings", Q(dir.Path() / "setup.dat")});
    EXPECT_EQ(huge.exitCode, 1);
    EXPECT_NE(huge.err.find("larger than 64 KB"), std::string::npos) << huge.err;
}

TEST(RecordTool, RestoreRunsWithoutAWindow) {
    using namespace test;
    TempDir home;
    const fs::path items = home.Path() / "Items";
    test::WriteBytes(items / "game.dat", "T\r\nDesk\r\nA Short Tale\r\ntale.\r\n");
    test::WriteBytes(items / "setup.dat", "off\r\noff\r\noff\r\non\r\n2\r\n");
    // Two stretches of text around one field make three records, which come back as the three
    // entries under fields, plain text with the code T0.
    test::WriteBytes(items / "problems" / "tale.htf",
                     Lines({"A Short Tale"}) + TextRecord("The dog ", 0) +
                         FieldRecord("T3.1", "run", "ran", 0) + TextRecord(" home", 1));
    test::WriteBytes(items / "problems" / "tale.dat", "1\n0\n1\n0\n0\n2\n0\n0\n");
    const fs::path saved = home.Path() / "Saved" / "a.ikw";
    // The lines follow the order of the JSON from storyName to incorrectButtons, and the last
    // three are the corrected marks of the three records. The -4 shows that the counter may be
    // negative. The total of 1 and the caption are not in this file and have to come from the
    // story.
    test::WriteBytes(
        saved,
        "tale.\r\n2\r\n1\r\n0\r\n1\r\n0\r\n0\r\n0\r\n1\r\n0\r\n0\r\n3\r\n-4\r\n1\r\n1\r\n0\r\n");

    const ToolRun run = RunTool({"restore", Q(saved), "--home", Q(home.Path())});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out,
              "{\"ok\":true,\"error\":null,\"storyName\":\"tale.\",\"level\":2,"
              "\"errorlessFieldsOn\":1,\"errorsRemaining\":0,\"errorlessFound\":1,"
              "\"contentFixed\":0,\"punctuationFixed\":0,\"usageFixed\":0,\"grammarFixed\":1,"
              "\"vocabularyFixed\":0,\"capitalizationFixed\":0,\"hintsTaken\":3,"
              "\"incorrectButtons\":-4,\"totalErrors\":1,\"caption\":\"A Short Tale: 0 Errors\","
              "\"fields\":[{\"code\":\"T0\",\"corrected\":1},{\"code\":\"T3.1\",\"corrected\":1},"
              "{\"code\":\"T0\",\"corrected\":0}],\"messages\":[]}\n");

    // The name would lead out of the story folder, so it is refused before any story is restored,
    // with the failure in the JSON and the reason on standard error.
    test::WriteBytes(saved, "../tale.\r\n");
    const ToolRun refused = RunTool({"restore", Q(saved), "--home", Q(home.Path())});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_NE(refused.out.find("\"ok\":false"), std::string::npos) << refused.out;
    EXPECT_NE(refused.err.find("does not name a story"), std::string::npos) << refused.err;
    EXPECT_EQ(RunTool({"restore"}).exitCode, 2);
}

}  // namespace
}  // namespace ink
