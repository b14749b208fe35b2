/*
 * Writes children's logs into a temporary folder, reads them back with ReadClassLogs, renders the
 * page and searches the HTML as plain text. The expected numbers come from the records that
 * produced the logs, so reader, summary and page are checked along one path. One test uses a
 * generated class, one a day of sittings written by the game's own record writer, and one a broken
 * log with markup in its names. The searches depend on the exact attribute order and spacing of
 * the page, so a change to the markup must be made here too.
 */
#include "tools/progress/ProgressReport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>

#include "game/GameState.h"
#include "records/StatisticsLog.h"
#include "support/TempDir.h"
#include "tools/progress/ClassGenerator.h"

namespace ink::progress {
namespace {

namespace fs = std::filesystem;
using ink::test::TempDir;

// The stream is a temporary that closes at the end of the statement, so the bytes are on disk
// before anything reads the folder. Binary mode leaves the CR LF line ends as they are.
void Write(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// The text between the opening of the first element that carries `marker`
// and the next `end`.
std::string Between(const std::string& html, const std::string& marker, const std::string& end) {
    // The result begins with the marker itself, not after it, and is empty when the marker is
    // absent, which the callers' searches then report as missing text.
    const size_t start = html.find(marker);
    if (start == std::string::npos) {
        return {};
    }
    // When the end text is missing, npos minus start is still a huge length, and substr cuts it to
    // the rest of the page.
    return html.substr(start, html.find(end, start) - start);
}

size_t Count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) {
        ++n;
    }
    return n;
}

// Independently of the report: a child's share of a kind over its last ten
// stories that had any.
CategorySummary Expected(const std::vector<StatsRecord>& records, int category) {
    CategorySummary s;
    // Walks from the newest record back. A story without errors of this kind is passed over and
    // does not use up one of the ten, so the window can reach back further than ten records.
    for (size_t i = records.size(); i-- > 0 && s.stories < 10;) {
        const CategoryCount c = records[i].categories[category];
        if (c.total > 0) {
            s.fixed += c.fixed;
            s.total += c.total;
            ++s.stories;
        }
    }
    return s;
}

TEST(ProgressReport, GeneratedClassIsReportedPerChildAndPerCategory) {
    const std::vector<GeneratedChild> klass = GenerateClass(6, 25, 7);
    TempDir stats;
    for (const GeneratedChild& child : klass) {
        Write(stats.Path() / (child.userId + ".txt"), child.log);
    }
    // Not logs: another file, a folder named like one.
    Write(stats.Path() / "notes.doc", "Started: 1/1/2026 at 9:00");
    // Its name ends like a log's, so only a check of the file type keeps it out. If it were read
    // as a child, the size check below would fail.
    fs::create_directories(stats.Path() / "folder.txt");

    const ClassLogs logs = ReadClassLogs(stats);
    EXPECT_TRUE(logs.errors.empty());
    ASSERT_EQ(logs.children.size(), klass.size());
    // Children are matched by index, so the reader has to return them in the order in which the
    // generator made them.
    for (size_t i = 0; i < klass.size(); ++i) {
        const ChildLog& child = logs.children[i];
        EXPECT_EQ(child.userId, klass[i].userId);
        EXPECT_TRUE(child.log.problems.empty());
        ASSERT_EQ(child.log.records.size(), klass[i].records.size());
        for (size_t k = 0; k < child.log.records.size(); ++k) {
            const StatsRecord& got = child.log.records[k];
            const StatsRecord& made = klass[i].records[k];
            ASSERT_EQ(got.DayNumber(), made.DayNumber());
            ASSERT_EQ(got.story, made.story);
            ASSERT_EQ(got.level, made.level);
            ASSERT_EQ(got.errors, made.errors);
            ASSERT_EQ(got.corrected, made.corrected);
            ASSERT_EQ(got.hints, made.hints);
            ASSERT_EQ(got.incorrectButtons, made.incorrectButtons);
            ASSERT_EQ(got.Minutes(), made.Minutes());
            for (int c = 0; c < kCategories; ++c) {
                ASSERT_EQ(got.categories[c].fixed, made.categories[c].fixed);
                ASSERT_EQ(got.categories[c].total, made.categories[c].total);
            }
        }
        for (int c = 0; c < kCategories; ++c) {
            // Summarize works on the records read back from disk and Expected on those in memory,
            // so agreement covers the reader as well as the arithmetic.
            const CategorySummary want = Expected(klass[i].records, c);
            const CategorySummary got = Summarize(child.log.records, c);
            EXPECT_EQ(got.fixed, want.fixed);
            EXPECT_EQ(got.total, want.total);
        }
    }

    const std::string html = RenderProgressReport(logs);
    // The summary names exactly the children under two thirds, with their share.
    int listed = 0;
    for (int c = 0; c < kCategories; ++c) {
        const std::string row =
            Between(html, std::string("<tr data-category=\"") + kCategoryLabels[c], "</tr>");
        ASSERT_FALSE(row.empty()) << kCategoryLabels[c];
        for (const GeneratedChild& child : klass) {
            const CategorySummary s = Expected(child.records, c);
            // Two thirds is tested without division, so the limit is exact: 5 of 8 gives 15 < 16
            // and needs help, 6 of 9 gives 18 < 18 and does not. The rounded percentage would not
            // do, as 133 of 200 is shown as 67% and is still under the limit.
            const bool needs = s.total > 0 && s.fixed * 3 < s.total * 2;
            // Adding half the total before dividing rounds to the nearest percent: 2 of 3 gives
            // (200 + 1) / 3 = 67. The leading bracket and the closing tag make the whole name
            // match, so one id that ends like another is not mistaken for it.
            const std::string entry = ">" + child.userId + "</a> (" +
                                      std::to_string((s.fixed * 100 + s.total / 2) / s.total) +
                                      "%)";
            // Checked both ways: a child who needs help must be in the row, and one who does not
            // must be absent from it.
            EXPECT_EQ(row.find(entry) != std::string::npos, needs)
                << kCategoryLabels[c] << " " << entry;
            listed += needs;
        }
    }
    // Without this, a class in which nobody fell short would pass the loop above without a single
    // entry having been looked for.
    EXPECT_GT(listed, 0) << "the generated class should have someone who needs help";

    // Each child's table has a row per story with its numbers, and six charts
    // with a point per story that had errors of the kind.
    for (size_t i = 0; i < klass.size(); ++i) {
        // The closing quote is part of the marker, so an id that is the beginning of another id
        // cannot pick the wrong section.
        const std::string section =
            Between(html, "data-user=\"" + klass[i].userId + "\"", "</section>");
        const std::string table = Between(section, "<table class=\"stories\"", "</table>");
        EXPECT_EQ(Count(table, "<tr><td>"), klass[i].records.size());
        const StatsRecord& first = klass[i].records.front();
        // The cells are searched as one unbroken run, which fixes their order: corrected of
        // errors, hints, incorrect buttons, minutes.
        EXPECT_NE(table.find("<td class=\"n\">" + std::to_string(first.corrected) + " of " +
                             std::to_string(first.errors) + "</td><td class=\"n\">" +
                             std::to_string(first.hints) + "</td><td class=\"n\">" +
                             std::to_string(first.incorrectButtons) + "</td><td class=\"n\">" +
                             std::to_string(first.Minutes()) + "</td>"),
                  std::string::npos);
        EXPECT_EQ(Count(section, "<svg class=\"chart\""), 6u);
        for (int c = 0; c < kCategories; ++c) {
            const std::string chart =
                Between(section, std::string("data-category=\"") + kCategoryLabels[c], "</svg>");
            size_t withErrors = 0;
            for (const StatsRecord& r : klass[i].records) {
                withErrors += r.categories[c].total > 0;
            }
            // The chart covers the whole log, unlike the summary, which stops after ten stories.
            EXPECT_EQ(Count(chart, "<circle class=\"point\""), withErrors);
        }
    }
    EXPECT_EQ(html.find("id=\"problems\""), std::string::npos);
}

// One story left as the game leaves it, its record written by the game's
// own writer: eight grammar errors, corrected in order.
struct Sitting {
    const char* story;
    int level;
    // Split by / 100 and % 100 in GameRecord, so 1312 is 13:12. Both times fall on the same date,
    // so a sitting cannot run past midnight.
    int start, end;  // hours and minutes, as 930
    int corrected;
    int hints;
};

std::string GameRecord(const Sitting& s) {
    GameState state;
    state.level = s.level;
    state.totalErrors = 8;
    state.grammarTotal() = 8;
    state.grammarFixed() = s.corrected;
    // Kept in step with the corrected count, and the same difference goes into the caption: 3
    // corrected gives "The Night of the Storm: 5 Errors".
    state.errorsRemaining = 8 - s.corrected;
    state.hintsTaken = s.hints;
    state.gameStartTime = {2026, 11, 3, s.start / 100, s.start % 100, 0};
    state.gameStartTimeSet = true;
    const LocalTime ended{2026, 11, 3, s.end / 100, s.end % 100, 0};
    return StatisticsRecordText(
        state, std::string(s.story) + ": " + std::to_string(8 - s.corrected) + " Errors", ended);
}

// The grammar share shows why the empty sittings must go. The three stories played give 3 + 8 + 8
// = 19 of 24, and 57 is not below 48, so no help is needed. With the two empty sittings counted it
// would be 19 of 40, and 57 < 80 would list the child.
TEST(ProgressReport, ADayOfPlayShowsOnlyWhatWasPlayedStoryByStory) {
    // One morning: a story finished and the reward game played, the restart
    // after it left at once; a level change, its restart left at once; a
    // story saved half-done and finished after lunch.
    const Sitting day[] = {
        {"The Lighthouse Cat", 2, 900, 920, 8, 1},
        {"The Lighthouse Cat", 2, 925, 925, 0, 0},
        {"The Night of the Storm", 2, 926, 935, 3, 2},
        {"The Night of the Storm", 0, 935, 935, 0, 0},
        {"Saturday at the Market", 0, 936, 950, 4, 1},
        {"Saturday at the Market", 0, 1300, 1312, 8, 3},
    };
    TempDir stats;
    std::string log;
    for (const Sitting& sitting : day) {
        log += GameRecord(sitting);
    }
    Write(stats.Path() / "ann.txt", log);
    const ClassLogs logs = ReadClassLogs(stats);
    const std::string html = RenderProgressReport(logs);

    // The six records are all accounted for: three stories, two left out, and one save that is
    // folded into its continuation.
    EXPECT_NE(html.find("<p class=\"about\">1 child, 3 stories played. Left out: 2 records "
                        "where nothing was played. 1 saved game is counted with its "
                        "continuation.</p>"),
              std::string::npos)
        << Between(html, "<p class=\"about\">", "</p>");
    const std::string table = Between(html, "<table class=\"stories\"", "</table>");
    EXPECT_EQ(Count(table, "<tr><td>"), 3u);
    EXPECT_EQ(table.find(">0 of 8<"), std::string::npos) << table;
    // The continuation already carries the saved counts, so corrections and hints come from the
    // last sitting (8 and 3, not 12 and 4). Only the time is added up: 14 minutes before lunch and
    // 12 after make 26.
    EXPECT_NE(table.find("Saturday at the Market (saved, 2 sittings)</td><td>Beginning</td><td "
                         "class=\"n\">8 of 8</td><td class=\"n\">3</td><td class=\"n\">0</td><td "
                         "class=\"n\">26</td>"),
              std::string::npos)
        << table;
    // The morning's only shortfall is the one story left at 3 of 8: no one
    // needs help with grammar for what was not played.
    EXPECT_NE(Between(html, "<tr data-category=\"Grammar", "</tr>").find("no one"),
              std::string::npos);

    // The grammar chart has a point per story, each at its own x.
    const std::string chart = Between(html, "data-category=\"Grammar\" role", "</svg>");
    const std::regex point("<circle class=\"point\" cx=\"([0-9.]+)\"");
    std::vector<std::string> xs;
    for (auto it = std::sregex_iterator(chart.begin(), chart.end(), point);
         it != std::sregex_iterator(); ++it) {
        xs.push_back((*it)[1]);
    }
    // Three points 126 apart, compared as text with one decimal. A left-out record or the save
    // drawn as a point of its own would change both their number and their places.
    EXPECT_EQ(xs, (std::vector<std::string>{"38.0", "164.0", "290.0"})) << chart;
    EXPECT_NE(chart.find(">story 3</text>"), std::string::npos);
}

// Only 1 takes the singular; 0 takes the plural.
TEST(ProgressReport, CountsAreWrittenInGoodEnglish) {
    EXPECT_EQ(CountOf(1, "child", "children"), "1 child");
    EXPECT_EQ(CountOf(0, "child", "children"), "0 children");
    EXPECT_EQ(CountOf(2, "story", "stories"), "2 stories");
}

TEST(ProgressReport, ProblemsAreListedAndOutsideTextIsEscaped) {
    TempDir stats;
    StatsRecord r;
    r.year = 2026;
    r.month = 11;
    r.day = 2;
    r.story = "<script>alert(1)</script> & co";
    r.categories[0] = {1, 3};
    r.errors = 3;
    r.corrected = 1;
    const std::string record = GameRecordText(r);
    Write(stats.Path() / "<i>Zed&.TXT", record + record.substr(0, 40));
    // An empty log still makes a child with a section of its own.
    Write(stats.Path() / "empty.txt", "");

    const ClassLogs logs = ReadClassLogs(stats);
    ASSERT_EQ(logs.children.size(), 2u);
    const std::string html = RenderProgressReport(logs);
    // The whole page is searched, so this and the next check also require that the report uses no
    // script or i element of its own.
    EXPECT_EQ(html.find("<script"), std::string::npos);
    EXPECT_EQ(html.find("<i>"), std::string::npos);
    EXPECT_NE(html.find("&lt;script&gt;alert(1)&lt;/script&gt; &amp; co"), std::string::npos);
    const std::string problems = Between(html, "id=\"problems\"", "</section>");
    EXPECT_NE(problems.find("&lt;i&gt;Zed&amp;.TXT, line 18: record cut short"), std::string::npos)
        << problems;
    // The good record is still there, and the child is listed as needing help
    // with capitals (1 of 3).
    EXPECT_NE(html.find("&lt;i&gt;Zed&amp;</a> (33%)"), std::string::npos);
    EXPECT_NE(Between(html, "data-user=\"empty\"", "</section>").find("No stories recorded."),
              std::string::npos);
}

}  // namespace
}  // namespace ink::progress
