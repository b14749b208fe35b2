/*
 * Checks the score table from text to entries and back: parsing, inserting a score, and rewriting
 * the file on disk. Parsing and inserting are tried on strings and vectors in memory, while the
 * update tests work in a temporary folder and compare the bytes left there. The limit of seven
 * entries runs through all three steps, because the seventh score is the threshold.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "reward/ScoreTable.h"
#include "support/FileBytes.h"
#include "support/TempDir.h"

namespace ink {
namespace {

ScoreTable Read(const std::string& bytes) {
    TextFileReader reader(bytes);
    return ReadScoreTable(reader);
}

// Initials run AAA, BBB, CCC in the order given, so a test can tell an old entry from a new one
// with an equal score.
std::vector<ScoreEntry> Table(std::initializer_list<int> scores) {
    std::vector<ScoreEntry> entries;
    char letter = 'A';
    for (int s : scores) {
        entries.push_back({std::string(3, letter++), std::to_string(s)});
    }
    return entries;
}

using test::ReadBytes;

TEST(RewardScoreFile, ReadsEntriesUntilAnEmptyInitialsLine) {
    // Trailing blanks and tabs go, a leading blank stays, and either line ending will do. XYZ is
    // never reached because the empty initials line before it ends the table.
    ScoreTable t = Read("ABC  \r\n505\t\r\nDE\n 80 points\n\r\nXYZ\r\n10\r\n");
    EXPECT_EQ(t.entries, (std::vector<ScoreEntry>{{"ABC", "505"}, {"DE", " 80 points"}}));
    EXPECT_EQ(t.seventhScore, 0);

    // A missing score line is an empty score.
    t = Read("ABC\r\n");
    EXPECT_EQ(t.entries, (std::vector<ScoreEntry>{{"ABC", ""}}));
    EXPECT_TRUE(Read("").entries.empty());
    // Initials made of blanks alone are trimmed to nothing, so they end the table too.
    EXPECT_TRUE(Read("   \r\n100\r\n").entries.empty());
}

TEST(RewardScoreFile, TheSeventhEntryGivesTheThreshold) {
    std::string bytes = ScoreFileText(Table({500, 400, 300, 250, 240, 230, 200}));
    EXPECT_EQ(Read(bytes).seventhScore, 200);
    // An edited file may hold more; the seventh is still the one counted,
    // and the table is read no further.
    bytes += "ZZZ\r\n5\r\n";
    EXPECT_EQ(Read(bytes).entries.size(), 7u);
    EXPECT_EQ(Read(bytes).seventhScore, 200);
    EXPECT_EQ(Read(ScoreFileText(Table({500, 400}))).seventhScore, 0);
}

TEST(RewardScoreFile, ANulByteHidesNothingAndAHugeTableIsReadToItsSeventhEntry) {
    using namespace std::string_literals;
    // The s suffix keeps the text behind each NUL; a plain literal would stop at the first one.
    const ScoreTable t = Read("A\0B\r\n50\0\r\nCCC\r\n40\r\n"s);
    EXPECT_EQ(t.entries, (std::vector<ScoreEntry>{{"AB", "50"}, {"CCC", "40"}}));

    std::string huge;
    for (int i = 0; i < 1000000; ++i) {
        huge += "JOE\r\n" + std::to_string(1000000 - i) + "\r\n";
    }
    const ScoreTable all = Read(huge);
    ASSERT_EQ(all.entries.size(), kScoreEntriesKept);
    // Scores fall by one from 1000000, so the seventh entry, i = 6, holds 999994.
    EXPECT_EQ(all.entries.back(), (ScoreEntry{"JOE", "999994"}));
    EXPECT_EQ(all.seventhScore, 999994);
}

TEST(RewardScoreFile, AnEqualScoreGoesAboveAndSevenAreKept) {
    const auto full = Table({500, 400, 300, 250, 240, 230, 200});
    auto entered = InsertScore(full, "NEW", "200");
    // The new 200 takes the seventh place and pushes out the old 200 it ties with.
    ASSERT_EQ(entered.size(), 7u);
    EXPECT_EQ(entered[6], (ScoreEntry{"NEW", "200"}));

    entered = InsertScore(full, "NEW", "300");
    // NEW goes in above CCC, each later entry moves down one, and 200 drops off, leaving 230 last.
    EXPECT_EQ(entered[2], (ScoreEntry{"NEW", "300"}));
    EXPECT_EQ(entered[3], (ScoreEntry{"CCC", "300"}));
    EXPECT_EQ(entered[6].score, "230");

    EXPECT_EQ(InsertScore({}, "???", "5"), (std::vector<ScoreEntry>{{"???", "5"}}));
    EXPECT_EQ(InsertScore(Table({10}), "LOW", "-5").back(), (ScoreEntry{"LOW", "-5"}));
}

TEST(RewardScoreFile, UpdateRewritesTheEntriesReadSoFarPlusTheNewOne) {
    test::TempDir temp;
    const auto path = temp.Path() / "score.dat";
    // The second entry's initials are empty: only the first is read and kept.
    std::ofstream(path, std::ios::binary) << "AAA\r\n300\r\n\r\n200\r\nCCC\r\n100\r\n";
    ASSERT_TRUE(UpdateScoreFile(path, "BOB", "250"));
    EXPECT_EQ(ReadBytes(path), "AAA\r\n300\r\nBOB\r\n250\r\n");

    // No file yet: it is made with the single entry.
    const auto fresh = temp.Path() / "fresh.dat";
    ASSERT_TRUE(UpdateScoreFile(fresh, "???", "505"));
    EXPECT_EQ(ReadBytes(fresh), "???\r\n505\r\n");

    // Nothing half-written is left beside the table.
    size_t files = 0;
    // Two files are expected, score.dat and fresh.dat; a leftover temporary file would make a
    // third.
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(temp.Path())) {
        ++files;
    }
    EXPECT_EQ(files, 2u);
    EXPECT_FALSE(UpdateScoreFile(temp.Path() / "no-folder" / "score.dat", "X", "1"));
}

TEST(RewardScoreFile, AFileTooLargeToBeATableIsRefusedAndThenReplaced) {
    test::TempDir temp;
    const auto path = temp.Path() / "score.dat";
    std::ofstream(path, std::ios::binary) << "AAA\r\n300\r\n";
    // The file still begins with a good entry, so the empty table below shows that size alone
    // decides. The update then starts from that empty table, and AAA is gone.
    std::filesystem::resize_file(path, uint64_t{2} << 30);
    auto table = LoadScoreTable(path);
    ASSERT_TRUE(table.has_value());
    EXPECT_TRUE(table->tooLarge);
    EXPECT_TRUE(table->entries.empty());
    ASSERT_TRUE(UpdateScoreFile(path, "BOB", "250"));
    EXPECT_EQ(ReadBytes(path), "BOB\r\n250\r\n");
    EXPECT_FALSE(LoadScoreTable(path)->tooLarge);
}

TEST(RewardScoreFile, TheGameFindsItsTableWhateverTheLetterCase) {
    test::TempDir temp;
    std::filesystem::create_directories(temp.Path() / "items" / "glf");
    std::ofstream(temp.Path() / "items" / "glf" / "SCORE.DAT", std::ios::binary) << "OLD\r\n9\r\n";
    const FileLookup files(temp.Path());
    ASSERT_TRUE(UpdateScoreFile(files, "NEW", "10"));
    // The update must write to the file it found under its own spelling, not make a second one
    // beside it.
    EXPECT_EQ(ReadBytes(temp.Path() / "items" / "glf" / "SCORE.DAT"), "NEW\r\n10\r\nOLD\r\n9\r\n");
    ASSERT_TRUE(LoadScoreTable(files).has_value());
    EXPECT_EQ(LoadScoreTable(files)->entries.size(), 2u);
}

}  // namespace
}  // namespace ink
