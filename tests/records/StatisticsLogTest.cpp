/*
 * Checks the text a finished game leaves for the teacher, from the exact lines of one record to
 * the log file on disk. The first tests compare StatisticsRecordText with literal text, and the
 * next feeds its output to ReadStatsLog and compares the fields. The rest call
 * AppendStatisticsRecord on a temporary folder, with a disk store or a scripted one that can be
 * told to fail. PlayedGame supplies the starting state, and a successful append changes that
 * state, because the end time becomes the next start time.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/FileStore.h"
#include "records/StatisticsLog.h"
#include "support/FileBytes.h"
#include "support/TempDir.h"

namespace ink {
namespace {

namespace fs = std::filesystem;

// The counts agree with one another: the six totals add up to 2+3+4+1+1+1 = 12 errors, and the
// fixed ones, 1+2, are what is missing from 12 when 9 remain. Change one and the others must
// follow.
GameState PlayedGame() {
    GameState s;
    s.userId = "abc";
    s.level = kIntermediate;
    s.gameStartTime = {2026, 3, 7, 9, 5, 0};
    s.gameStartTimeSet = true;
    s.totalErrors = 12;
    s.errorsRemaining = 9;
    s.capitalizationFixed() = 1;
    s.capitalizationTotal() = 2;
    s.contentTotal() = 3;
    s.grammarFixed() = 2;
    s.grammarTotal() = 4;
    s.punctuationTotal() = 1;
    s.usageTotal() = 1;
    s.vocabularyTotal() = 1;
    s.hintsTaken = 4;
    s.incorrectButtons = 5;
    return s;
}

TEST(StatisticsRecord, LinesAsTheTeacherReadsThem) {
    const GameState s = PlayedGame();
    // The 3 corrected errors are totalErrors less errorsRemaining, 12 - 9. The title loses its
    // colon and what follows; months, days and hours are unpadded, while minutes take two digits.
    EXPECT_EQ(StatisticsRecordText(s, "The Lighthouse Cat: 9 Errors", {2026, 3, 7, 14, 40, 0}),
              "\r\n"
              "Started: 3/7/2026 at 9:05\r\n"
              "Story: The Lighthouse Cat\r\n"
              "Difficulty level: Intermediate\r\n"
              "Errors: 12\r\n"
              "Errors corrected: 3\r\n"
              "Capitalization: 1/2\r\n"
              "Fix Content: 0/3\r\n"
              "Grammar: 2/4\r\n"
              "Punctuation: 0/1\r\n"
              "Usage: 0/1\r\n"
              "Vocab/Spell: 0/1\r\n"
              "Hints taken: 4\r\n"
              "Incorrect buttons selected: 5\r\n"
              "Ended at 14:40\r\n"
              "\r\n");
}

TEST(StatisticsRecord, TitlesLevelsAndMinutes) {
    GameState s = PlayedGame();
    // A level number without a word keeps its line, with nothing after the colon.
    s.level = 7;
    const std::string text = StatisticsRecordText(s, "No colon here", {2026, 12, 31, 0, 0, 0});
    EXPECT_NE(text.find("\r\nStory: No colon here\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\nDifficulty level: \r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\nEnded at 0:00\r\n"), std::string::npos);
    // The title ends at the first colon, not the last, so a story whose own name holds a colon is
    // shortened too.
    EXPECT_EQ(StoryTitle("A: B: 3 Errors"), "A");
}

TEST(StatisticsLog, TheReportReadsBackWhatTheGameWritesAtEveryLevelAndCategory) {
    // The teachers' report reads the game's own records: a line the two
    // spelled differently would drop every record of the log.
    struct Written {
        int32_t level;
        size_t category;
        int minute;
    };
    std::vector<Written> written;
    std::string log;
    for (const LevelRules& level : kLevels) {
        for (const Category& c : kCategories) {
            const size_t i = IndexOf(c);
            GameState s = PlayedGame();
            s.level = level.number;
            // Clears the counts of PlayedGame, so that one category alone carries errors and the
            // others must read back as 0/0.
            s.fixed = {};
            s.total = {};
            // The numbers differ by category and level, so a swapped line shows up. For index 2 at
            // level 1, 3 of 5 are fixed, 2 remain, and the report must give 5 errors and 3
            // corrected.
            s.fixed[i] = int32_t(i) + 1;
            s.total[i] = int32_t(i) + 2 + level.number;
            s.totalErrors = s.total[i];
            s.errorsRemaining = s.total[i] - s.fixed[i];
            // The number of records so far serves as the end minute and so marks each record; it
            // has to stay below 60.
            const int minute = int(written.size());
            written.push_back({level.number, i, minute});
            log += StatisticsRecordText(s, std::string(c.title) + " Tale: 1 Errors",
                                        {2026, 3, 7, 10, minute, 0});
        }
    }
    const StatsLogContents read = ReadStatsLog(log);
    EXPECT_TRUE(read.problems.empty());
    // Fatal, because the loop below indexes both lists with the same k.
    ASSERT_EQ(read.records.size(), written.size());
    for (size_t k = 0; k < written.size(); ++k) {
        const Written& w = written[k];
        const StatsRecord& r = read.records[k];
        const std::string what =
            std::string(LevelWord(w.level)) + " " + kCategories[w.category].name;
        EXPECT_EQ(r.level, w.level) << what;
        EXPECT_EQ(r.story, std::string(kCategories[w.category].title) + " Tale") << what;
        EXPECT_EQ((std::vector<int>{r.year, r.month, r.day, r.startHour, r.startMinute}),
                  (std::vector<int>{2026, 3, 7, 9, 5}))
            << what;
        EXPECT_EQ(r.endMinute, w.minute) << what;
        EXPECT_EQ(r.errors, int(w.category) + 2 + w.level) << what;
        EXPECT_EQ(r.corrected, int(w.category) + 1) << what;
        for (size_t c = 0; c < kCategoryCount; ++c) {
            const bool played = c == w.category;
            EXPECT_EQ(r.categories[c].fixed, played ? int(c) + 1 : 0) << what << " " << c;
            EXPECT_EQ(r.categories[c].total, played ? int(c) + 2 + w.level : 0) << what << " " << c;
        }
        EXPECT_EQ(r.hints, 4) << what;
        EXPECT_EQ(r.incorrectButtons, 5) << what;
    }
}

TEST(StatisticsLog, RecordsAreAppendedIntoAFolderMadeWhenMissing) {
    test::TempDir dir;
    FileLookup files(dir.Path());
    DiskFileStore store;
    ScriptedMessages messages;
    GameState s = PlayedGame();
    const LocalTime end{2026, 3, 7, 9, 30, 0};
    ASSERT_TRUE(AppendStatisticsRecord(s, "Tale: 9 Errors", end, files, store, messages));
    EXPECT_EQ(s.gameStartTime, end);  // the next record starts where this one ended
    ASSERT_TRUE(AppendStatisticsRecord(s, "Tale: 9 Errors", {2026, 3, 7, 10, 0, 0}, files, store,
                                       messages));
    const std::string log = test::ReadBytes(dir.Path() / "stats" / "abc.txt");
    // rfind with position 0 finds a match only at the very start, so this is a prefix test.
    EXPECT_EQ(log.rfind("\r\nStarted: 3/7/2026 at 9:05\r\n", 0), 0u);
    // Two empty lines part the records.
    EXPECT_NE(log.find("Ended at 9:30\r\n\r\n\r\nStarted: 3/7/2026 at 9:30\r\n"),
              std::string::npos);
    EXPECT_TRUE(messages.Shown().empty());

    // A log that is already there only grows.
    const std::string before = test::ReadBytes(dir.Path() / "stats" / "abc.txt");
    ASSERT_TRUE(AppendStatisticsRecord(s, "Tale", end, files, store, messages));
    EXPECT_EQ(test::ReadBytes(dir.Path() / "stats" / "abc.txt").rfind(before, 0), 0u);
}

TEST(StatisticsLog, NoUserNoRecordAndFailuresAreReported) {
    test::TempDir dir;
    FileLookup files(dir.Path());
    ScriptedFileStore store;
    ScriptedMessages messages;
    GameState s = PlayedGame();
    s.userId.clear();
    // Without a user ID there is no file to name, so the call returns false quietly: no message,
    // and the stats folder is not made.
    EXPECT_FALSE(AppendStatisticsRecord(s, "Tale", {}, files, store, messages));
    EXPECT_TRUE(messages.Shown().empty());
    EXPECT_FALSE(fs::exists(dir.Path() / "stats"));

    // A write that fails leaves the log as it was and keeps the start time.
    s.userId = "abc";
    // This append succeeds and moves the start time to 8:00, which gives the failing one below
    // both a log and a start time to leave alone.
    ASSERT_TRUE(AppendStatisticsRecord(s, "Tale", {2026, 1, 1, 8, 0, 0}, files, store, messages));
    const std::string before = test::ReadBytes(dir.Path() / "stats" / "abc.txt");
    store.FailNextWrites(1);
    EXPECT_FALSE(AppendStatisticsRecord(s, "Tale", {2026, 1, 1, 9, 0, 0}, files, store, messages));
    EXPECT_EQ(test::ReadBytes(dir.Path() / "stats" / "abc.txt"), before);
    // Still 8, not 9: the start time moves on only after a successful write.
    EXPECT_EQ(s.gameStartTime.hour, 8);
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text, "Unable to save :stats:abc.txt file.");
    EXPECT_EQ(messages.Shown()[0].caption, "File Error");
    EXPECT_EQ(messages.Shown()[0].icon, MessageIcon::Exclamation);

    // An ID that could name another folder never becomes a path.
    s.userId = "../";
    // Put into the path, this ID would give stats/../.txt, which is .txt beside the stats folder;
    // hence the next check.
    EXPECT_FALSE(AppendStatisticsRecord(s, "Tale", {}, files, store, messages));
    EXPECT_FALSE(fs::exists(dir.Path() / ".txt"));
    // The list still holds the message of the failed write, so 2 means one new message.
    EXPECT_EQ(messages.Shown().size(), 2u);
}

TEST(StatisticsLog, ALinkInTheStatsFolderIsRefusedNotFollowed) {
    // Where stats is a class share, a link there must not make the game
    // append to a file somewhere else.
    test::TempDir dir;
    fs::create_directories(dir.Path() / "stats");
    const fs::path outside = dir.Path() / "outside.txt";
    test::WriteBytes(outside, "untouched");
    fs::create_symlink(outside, dir.Path() / "stats" / "abc.txt");
    // This link's target does not exist. An existence check that follows links would take the log
    // for a missing file, and writing would then create nowhere.txt.
    fs::create_symlink(dir.Path() / "nowhere.txt", dir.Path() / "stats" / "def.txt");
    FileLookup files(dir.Path());
    ScriptedFileStore store;
    ScriptedMessages messages;
    GameState s = PlayedGame();
    for (const char* user : {"abc", "def"}) {
        s.userId = user;
        EXPECT_FALSE(AppendStatisticsRecord(s, "Tale", {}, files, store, messages)) << user;
    }
    EXPECT_EQ(test::ReadBytes(outside), "untouched");
    EXPECT_FALSE(fs::exists(dir.Path() / "nowhere.txt"));
    ASSERT_EQ(messages.Shown().size(), 2u);
    EXPECT_EQ(messages.Shown()[0].text,
              "Unable to save :stats:abc.txt file.\n\nIt is a link to another file, and the game "
              "writes through no link.");
}

}  // namespace
}  // namespace ink
