/*
 * Checks ReadStatsLog on logs built in memory: complete records, damaged ones between good ones,
 * and a log that breaks off. Sample gives one valid record, GameRecordText turns it into text, and
 * WithLine damages a single line of it. A record takes 16 lines, the first and last of them blank,
 * and the expected line numbers in all the tests are counted from that. Changing the record's
 * layout therefore shifts the numbers in the case table as well.
 */
#include "records/StatisticsLog.h"

#include <gtest/gtest.h>

#include "tools/progress/ClassGenerator.h"

namespace ink::progress {
namespace {

// The totals agree with the kinds: the six fixed counts add up to 5 and the six totals to 7. From
// 9:05 to 9:31 are the 26 minutes expected below.
StatsRecord Sample() {
    StatsRecord r;
    r.year = 2026;
    r.month = 10;
    r.day = 5;
    r.startHour = 9;
    r.startMinute = 5;
    r.endHour = 9;
    r.endMinute = 31;
    r.story = "The Lighthouse Cat";
    r.level = 1;
    r.errors = 7;
    r.corrected = 5;
    r.categories = {{{1, 2}, {0, 0}, {2, 2}, {1, 1}, {0, 1}, {1, 1}}};
    r.hints = 2;
    r.incorrectButtons = 3;
    return r;
}

// The record with line `line` (counted from its blank first line) replaced,
// or dropped when `text` is null.
std::string WithLine(const StatsRecord& r, int line, const char* text) {
    std::string record = GameRecordText(r);
    size_t start = 0;
    for (int i = 1; i < line; ++i) {
        start = record.find('\n', start) + 1;
    }
    const size_t end = record.find('\n', start) + 1;
    // The old line goes together with its line end, and a replacement brings its own CR LF.
    // Dropping a line moves the later ones up by one.
    return record.substr(0, start) + (text ? std::string(text) + "\r\n" : "") + record.substr(end);
}

TEST(StatsLogReader, ReadsRecordsAsTheGameWritesThem) {
    StatsRecord second = Sample();
    second.story = "Caf\xe9 Day";  // Windows-1252, as the game writes titles
    second.level = -1;
    // The sitting runs from 23:50 to 0:10 on a record that holds only its start date, so the
    // minutes must wrap at midnight to give 20 and not a negative number.
    second.startHour = 23;
    second.startMinute = 50;
    second.endHour = 0;
    second.endMinute = 10;
    second.categories[2] = {-1, 2};  // counters are signed
    const StatsLogContents log = ReadStatsLog(GameRecordText(Sample()) + GameRecordText(second));
    EXPECT_TRUE(log.problems.empty());
    ASSERT_EQ(log.records.size(), 2u);
    const StatsRecord& a = log.records[0];
    // The line of a record is that of its first text, after the blank line it opens with.
    EXPECT_EQ(a.line, 2);
    EXPECT_EQ(a.story, "The Lighthouse Cat");
    EXPECT_EQ(a.level, 1);
    EXPECT_EQ(a.errors, 7);
    EXPECT_EQ(a.corrected, 5);
    EXPECT_EQ(a.categories[0].fixed, 1);
    EXPECT_EQ(a.categories[0].total, 2);
    EXPECT_EQ(a.categories[5].total, 1);
    EXPECT_EQ(a.hints, 2);
    EXPECT_EQ(a.incorrectButtons, 3);
    EXPECT_EQ(a.Minutes(), 26);
    const StatsRecord& b = log.records[1];
    EXPECT_EQ(b.line, 18);  // two blank lines between records
    // The single byte E9 of Windows-1252 comes back as the two bytes C3 A9 of UTF-8.
    EXPECT_EQ(b.story, "Caf\xc3\xa9 Day");
    EXPECT_EQ(b.level, -1);
    EXPECT_EQ(b.categories[2].fixed, -1);
    EXPECT_EQ(b.Minutes(), 20);  // past midnight

    // Lines that end in LF alone read the same.
    std::string lf = GameRecordText(Sample());
    std::erase(lf, '\r');
    EXPECT_EQ(ReadStatsLog(lf).records.size(), 1u);
}

TEST(StatsLogReader, BadRecordsAreReportedAndTheRestIsUsed) {
    const StatsRecord r = Sample();
    const std::string good = GameRecordText(r);
    struct Case {
        const char* what;
        std::string bad;
        int problemLine;  // within the bad text, the good record before it taking 16 lines
        const char* says;
    };
    const Case cases[] = {
        {"a number that is not one", WithLine(r, 5, "Errors: seven"), 5, "\"Errors:\""},
        {"a count without its total", WithLine(r, 9, "Grammar: 2"), 9, "\"Grammar:\""},
        {"a line missing", WithLine(r, 13, nullptr), 13, "\"Hints taken:\""},
        {"an unknown level", WithLine(r, 4, "Difficulty level: Expert"), 4, "level"},
        {"a month 13", WithLine(r, 2, "Started: 13/5/2026 at 9:05"), 2, "start date"},
        {"minutes of one digit", WithLine(r, 15, "Ended at 9:5"), 15, "\"Ended at\""},
        {"a number too long to hold", WithLine(r, 5, "Errors: 99999999999"), 5, "\"Errors:\""},
        {"stray text", "\r\nnotes by the teacher\r\n", 2, "outside a record"},
        {"a record cut short by the next", good.substr(0, good.find("Usage")), 2, "cut short"},
    };
    // Exactly one problem is expected per case, so after a bad line the reader must skip the rest
    // of that record without complaining about each line.
    for (const Case& c : cases) {
        // A good record before and after the bad one: both are used.
        std::string text = good;
        text.append(c.bad).append(good);
        const StatsLogContents log = ReadStatsLog(text);
        EXPECT_EQ(log.records.size(), 2u) << c.what;
        ASSERT_EQ(log.problems.size(), 1u) << c.what;
        // A bad errors line, the fifth of its record, is reported at 16 + 5 = 21. For a dropped
        // line it is the place where the line was expected, and for a record cut short the place
        // where that record starts.
        EXPECT_EQ(log.problems[0].line, 16 + c.problemLine) << c.what;
        EXPECT_NE(log.problems[0].what.find(c.says), std::string::npos)
            << c.what << ": " << log.problems[0].what;
    }
}

TEST(StatsLogReader, ARecordCutShortAtTheEndIsReported) {
    const std::string good = GameRecordText(Sample());
    const StatsLogContents log = ReadStatsLog(good + good.substr(0, 60));
    EXPECT_EQ(log.records.size(), 1u);
    ASSERT_EQ(log.problems.size(), 1u);
    // Again the start of the cut record, 16 + 2, and not the place where the text ends.
    EXPECT_EQ(log.problems[0].line, 18);
    EXPECT_NE(log.problems[0].what.find("end of the file"), std::string::npos);

    EXPECT_TRUE(ReadStatsLog("").records.empty());
    EXPECT_TRUE(ReadStatsLog("").problems.empty());
    // The length is given because the text starts with a zero byte, at which a plain C string
    // would end. All five bytes form one line up to the LF, so there is one problem.
    EXPECT_EQ(ReadStatsLog(std::string("\0\xff\r\r\n", 5)).problems.size(), 1u);
}

}  // namespace
}  // namespace ink::progress
