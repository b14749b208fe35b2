/*
 * Builds a class's progress page from a folder of statistics logs. ReadClassLogs decodes each log
 * and sorts its records by start time; CombinePlays needs that order to join a saved game with its
 * continuation. RenderProgressReport then works on the joined stories: Summarize gives the recent
 * share corrected for the class table, and AppendChart draws each child's history. Joined stories
 * and children are kept in two lists matched by index, so neither may be reordered alone. Files
 * that cannot be used become entries in the page's list of problems and do not stop the report.
 */
#include "tools/progress/ProgressReport.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/TextCodec.h"
#include "tools/Html.h"

namespace ink::progress {
namespace fs = std::filesystem;
namespace {

// A log grows by a few hundred bytes a story; anything far larger is not one.
constexpr std::uintmax_t kMaxLogBytes = std::uintmax_t{64} * 1024 * 1024;

// Tests the shape of the bytes: a lead byte must be followed by as many continuation bytes as it
// announces. A name ending in the single byte E9, an e with acute in code page 1252, announces two
// more bytes, fails here and is then converted by the caller.
bool IsUtf8(std::string_view s) {
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        const size_t more = c < 0x80             ? 0
                            : (c & 0xE0) == 0xC0 ? 1
                            : (c & 0xF0) == 0xE0 ? 2
                            : (c & 0xF8) == 0xF0 ? 3
                                                 : 4;
        // Compares what is left with what is needed, so the reads below stay inside the text. The
        // subtraction cannot wrap, as i is below the size.
        if (more == 4 || s.size() - i <= more) {
            return false;
        }
        for (size_t k = 1; k <= more; ++k) {
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) {
                return false;
            }
        }
        i += more + 1;
    }
    return true;
}

// A file called just ".txt" is refused, so the user id cut from an accepted name is not empty.
// Only ASCII letters are folded, whatever the locale.
bool EndsWithTxt(const std::string& name) {
    if (name.size() <= 4) {
        return false;
    }
    std::string ext = name.substr(name.size() - 4);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) {
        return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
    });
    return ext == ".txt";
}

std::string Date(const StatsRecord& r) {
    char text[48];
    std::snprintf(text, sizeof text, "%d/%d/%d %d:%02d", r.month, r.day, r.year, r.startHour,
                  r.startMinute);
    return text;
}

std::string ShortDate(const StatsRecord& r) {
    char text[32];
    std::snprintf(text, sizeof text, "%d/%d/%d", r.month, r.day, r.year);
    return text;
}

// The total is raised to zero first because std::clamp needs its low bound not to exceed its high
// one. A count of 5 fixed out of 3 becomes 3 of 3, and 2 of -1 becomes 0 of 0, so shares stay
// between 0 and 100%.
CategoryCount Clamped(const CategoryCount& c) {
    const int total = std::max(c.total, 0);
    return {std::clamp(c.fixed, 0, total), total};
}

// All four signs must be absent: a record with a minute on the clock is kept even when nothing was
// corrected or pressed.
bool NothingPlayed(const StatsRecord& r) {
    return r.corrected <= 0 && r.hints <= 0 && r.incorrectButtons <= 0 && r.Minutes() == 0;
}

// Whether `later` is the continuation of the saved game `earlier` was left
// at: the same unfinished story at the same level, every count carried on.
bool Continues(const StatsRecord& earlier, const StatsRecord& later) {
    // Counts in a continuation are running totals, so they may stay equal or grow but not shrink.
    // After 4 of 10 corrected, a record with 7 of 10 can continue it, while one with 3 of 10 is a
    // new start. A finished game has nothing to continue.
    if (later.story != earlier.story || later.level != earlier.level ||
        later.errors != earlier.errors || earlier.corrected >= earlier.errors ||
        later.corrected < earlier.corrected || later.hints < earlier.hints ||
        later.incorrectButtons < earlier.incorrectButtons) {
        return false;
    }
    // The kinds are compared one by one, since equal sums can hide different errors or a kind
    // whose corrections went down.
    for (int c = 0; c < kCategories; ++c) {
        if (later.categories[c].total != earlier.categories[c].total ||
            later.categories[c].fixed < earlier.categories[c].fixed) {
            return false;
        }
    }
    return true;
}

// Each sentence starts with a blank so that the note can follow other text; a caller that uses it
// alone must cut the first character. It is empty when nothing was left out or joined.
std::string LeftOutNote(const PlayedStories& played) {
    std::string note;
    if (played.nothingPlayed > 0) {
        note += " Left out: " + CountOf(played.nothingPlayed, "record", "records") +
                " where nothing was played.";
    }
    if (played.joined > 0) {
        note += played.joined == 1 ? " 1 saved game is counted with its continuation."
                                   : " " + std::to_string(played.joined) +
                                         " saved games are counted with their continuations.";
    }
    return note;
}

// Set into the page itself, so the report needs no style sheet beside it. The class names here
// must match those written by the rendering code.
constexpr const char* kStyle = R"(
body { font-family: "Liberation Sans", Arial, sans-serif; margin: 2em; color: #222; }
h1 { margin-bottom: 0.2em; }
table { border-collapse: collapse; margin: 0.8em 0; }
th, td { border: 1px solid #bbb; padding: 0.25em 0.6em; text-align: left; }
th { background: #eef; }
td.n { text-align: right; }
section.child { border-top: 2px solid #889; margin-top: 2em; }
.charts { display: flex; flex-wrap: wrap; gap: 1em; }
figure { margin: 0; }
figcaption { font-weight: bold; text-align: center; }
.help { color: #a01030; }
.problems li { color: #a01030; }
)";

constexpr int kChartWidth = 300;
constexpr int kChartHeight = 140;
// The margins hold the percent labels at the left and the story labels below, leaving a plot of
// 252 by 108.
constexpr int kLeft = 38, kRight = 10, kTop = 10, kBottom = 22;

// The x of the story at `index` of `count`: the child's stories in the order
// they were played, evenly spread, so that a day's play is as clear as a
// year's.
double StoryX(size_t index, size_t count, int plotW) {
    // A lone story stands in the middle, which also avoids dividing by zero. With five stories in
    // a plot 252 wide, index 1 lies at 38 + 252 / 4 = 101.
    return count < 2 ? kLeft + plotW / 2.0 : kLeft + plotW * double(index) / double(count - 1);
}

// Appends one figure for one kind of error. Its points are the stories that had such errors,
// joined by a line; with none, a message takes the place of the line.
void AppendChart(std::string& html, const PlayedStories& played, int category) {
    const std::string label = kCategoryLabels[category];
    html += "<figure><svg class=\"chart\" xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
            std::to_string(kChartWidth) + "\" height=\"" + std::to_string(kChartHeight) +
            "\" viewBox=\"0 0 " + std::to_string(kChartWidth) + " " + std::to_string(kChartHeight) +
            "\" data-category=\"" + EscapeHtml(label) + "\" role=\"img\" aria-label=\"" +
            EscapeHtml(label) + ": share corrected, story by story\">";
    const int plotW = kChartWidth - kLeft - kRight;
    const int plotH = kChartHeight - kTop - kBottom;
    html += "<rect x=\"" + std::to_string(kLeft) + "\" y=\"" + std::to_string(kTop) +
            "\" width=\"" + std::to_string(plotW) + "\" height=\"" + std::to_string(plotH) +
            "\" fill=\"#fafaff\" stroke=\"#99a\"/>";
    for (int percent : {0, 50, 100}) {
        // SVG's y grows downwards, so the share is taken off the bottom edge: 0% lies at 118, 50%
        // at 64 and 100% at 10.
        const int y = kTop + plotH - plotH * percent / 100;
        html += "<line x1=\"" + std::to_string(kLeft) + "\" x2=\"" + std::to_string(kLeft + plotW) +
                "\" y1=\"" + std::to_string(y) + "\" y2=\"" + std::to_string(y) +
                "\" stroke=\"#dde\"/><text x=\"" + std::to_string(kLeft - 4) + "\" y=\"" +
                std::to_string(y + 4) + "\" font-size=\"10\" text-anchor=\"end\">" +
                std::to_string(percent) + "%</text>";
    }
    const std::vector<PlayedStory>& stories = played.stories;
    // Holds places in the full list of stories, not a new numbering. A story without errors of
    // this kind gets no mark but keeps its room on the axis, so one story has the same x in all of
    // the child's charts.
    std::vector<size_t> points;
    for (size_t i = 0; i < stories.size(); ++i) {
        // Leaving out empty totals here also keeps the division for y below from dividing by zero.
        if (Clamped(stories[i].record.categories[category]).total > 0) {
            points.push_back(i);
        }
    }
    if (points.empty()) {
        html += "<text class=\"empty\" x=\"" + std::to_string(kLeft + plotW / 2) + "\" y=\"" +
                std::to_string(kTop + plotH / 2) +
                "\" font-size=\"12\" text-anchor=\"middle\">No errors of this kind yet</text>";
    } else {
        std::string line;
        std::string marks;
        for (size_t i : points) {
            const StatsRecord& r = stories[i].record;
            const CategoryCount c = Clamped(r.categories[category]);
            const double x = StoryX(i, stories.size(), plotW);
            // Three of four corrected gives 118 - 108 * 3 / 4 = 37.
            const double y = kTop + plotH - plotH * double(c.fixed) / c.total;
            char at[48];
            std::snprintf(at, sizeof at, "%.1f,%.1f ", x, y);
            line += at;
            std::snprintf(at, sizeof at, "cx=\"%.1f\" cy=\"%.1f\"", x, y);
            // The title inside the circle is what a browser shows as its tooltip. Story names come
            // from the log and are escaped before they enter the markup.
            marks += "<circle class=\"point\" " + std::string(at) +
                     " r=\"2.5\" fill=\"#3050c0\"><title>Story " + std::to_string(i + 1) + ", " +
                     EscapeHtml(ShortDate(r)) + " " + EscapeHtml(r.story) + ": " +
                     std::to_string(c.fixed) + "/" + std::to_string(c.total) + "</title></circle>";
        }
        // Drops the blank after the last point; there is at least one point in this branch.
        line.pop_back();
        html += "<polyline points=\"" + line +
                "\" fill=\"none\" stroke=\"#3050c0\" stroke-width=\"1.5\"/>";
        // SVG paints in document order, so the marks come after the line to lie on top of it.
        html += marks;
        const std::string bottom = std::to_string(kChartHeight - 6);
        html += "<text x=\"" + std::to_string(kLeft) + "\" y=\"" + bottom +
                "\" font-size=\"10\">story 1</text>";
        // With a single story this label would only repeat "story 1".
        if (stories.size() > 1) {
            html += "<text x=\"" + std::to_string(kLeft + plotW) + "\" y=\"" + bottom +
                    "\" font-size=\"10\" text-anchor=\"end\">story " +
                    std::to_string(stories.size()) + "</text>";
        }
    }
    html += "</svg><figcaption>" + EscapeHtml(label) + "</figcaption></figure>";
}

}  // namespace

// A folder that cannot be opened gives a result with one error and no children. A single unusable
// file is noted and passed over, and reading goes on with the next.
ClassLogs ReadClassLogs(const fs::path& folder) {
    ClassLogs logs;
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    if (ec) {
        logs.errors.push_back(folder.string() + ": " + ec.message());
        return logs;
    }
    for (const fs::directory_entry& entry : it) {
        const std::string name = entry.path().filename().string();
        // Other kinds of file, and folders whose names end in ".txt", are passed over without a
        // note.
        if (!EndsWithTxt(name) || !entry.is_regular_file(ec)) {
            continue;
        }
        // The size is asked for before the content is read, so an oversized file is not loaded
        // into memory.
        const std::uintmax_t size = entry.file_size(ec);
        if (ec || size > kMaxLogBytes) {
            logs.errors.push_back(name + ": too large to be a statistics log, left out");
            continue;
        }
        // Binary mode hands the log's bytes to the reader without any change to line ends.
        std::ifstream in(entry.path(), std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (!in && !in.eof()) {
            logs.errors.push_back(name + ": cannot be read");
            continue;
        }
        ChildLog child;
        const std::string stem = name.substr(0, name.size() - 4);
        // The page is declared as UTF-8, so a name in another encoding is converted from code page
        // 1252 before it is stored.
        child.userId = IsUtf8(stem) ? stem : Cp1252ToUtf8(stem);
        child.fileName = IsUtf8(name) ? name : Cp1252ToUtf8(name);
        child.log = ReadStatsLog(bytes);
        // The sort must be stable: start times are known to the minute only, and two records of
        // the same minute have to keep their order in the log for CombinePlays to see the earlier
        // sitting first.
        std::stable_sort(child.log.records.begin(), child.log.records.end(),
                         [](const StatsRecord& a, const StatsRecord& b) {
                             const int da = a.DayNumber(), db = b.DayNumber();
                             if (da != db) {
                                 return da < db;
                             }
                             return a.startHour * 60 + a.startMinute <
                                    b.startHour * 60 + b.startMinute;
                         });
        logs.children.push_back(std::move(child));
    }
    // A directory is listed in no particular order. Sorting by file name gives the same page, with
    // the same child numbers, on each run.
    std::sort(logs.children.begin(), logs.children.end(),
              [](const ChildLog& a, const ChildLog& b) { return a.fileName < b.fileName; });
    return logs;
}

std::string CountOf(int64_t count, const char* one, const char* many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

// Expects records in order of play. A story left at 4 of 10 after 10 minutes and continued to 7 of
// 10 in 5 more becomes one story with 7 of 10, 15 minutes and two sittings, provided that its
// other counts carry on too.
PlayedStories CombinePlays(const std::vector<StatsRecord>& records) {
    PlayedStories played;
    for (const StatsRecord& r : records) {
        if (NothingPlayed(r)) {
            ++played.nothingPlayed;
            continue;
        }
        // The story's last sitting so far, if the story was played before.
        PlayedStory* last = nullptr;
        // Searches backwards for the latest play of the same story and level; other stories may
        // have been played in between. The pointer is valid only until the list grows, so it is
        // not used after the push_back below.
        for (auto it = played.stories.rbegin(); it != played.stories.rend() && !last; ++it) {
            if (it->record.story == r.story && it->record.level == r.level) {
                last = &*it;
            }
        }
        // Only the latest play is tried. If that one was finished or the counts do not carry on,
        // the record starts a story of its own, even if an older play would have fitted.
        if (last && Continues(last->record, r)) {
            // The newer record's counts already include the earlier sitting, so they replace the
            // old ones and are not added. Start and line number stay those of the first sitting,
            // which keeps the story at its place in the list.
            StatsRecord joined = r;
            joined.year = last->record.year;
            joined.month = last->record.month;
            joined.day = last->record.day;
            joined.startHour = last->record.startHour;
            joined.startMinute = last->record.startMinute;
            joined.line = last->record.line;
            last->record = joined;
            // Minutes are added sitting by sitting. The joined record runs from the first start to
            // the last end, so its own duration would take in the break.
            last->minutes += r.Minutes();
            ++last->sittings;
            ++played.joined;
            continue;
        }
        played.stories.push_back({r, 1, r.Minutes()});
    }
    return played;
}

CategorySummary Summarize(const PlayedStories& played, int category) {
    std::vector<StatsRecord> records;
    records.reserve(played.stories.size());
    for (const PlayedStory& story : played.stories) {
        records.push_back(story.record);
    }
    return Summarize(records, category);
}

// Walks back from the newest record until kRecentStories stories with errors of this kind are
// found; stories without them do not use up a place. Errors are summed, not percentages averaged:
// 1 of 1 and 1 of 4 make 2 of 5. With no such errors the summary stays at zero.
CategorySummary Summarize(const std::vector<StatsRecord>& records, int category) {
    CategorySummary summary;
    for (auto r = records.rbegin(); r != records.rend() && summary.stories < kRecentStories; ++r) {
        const CategoryCount c = Clamped(r->categories[category]);
        if (c.total > 0) {
            summary.fixed += c.fixed;
            summary.total += c.total;
            ++summary.stories;
        }
    }
    return summary;
}

// Expects the children's records sorted as ReadClassLogs leaves them. The whole page is built in
// memory and returned; nothing is written here.
std::string RenderProgressReport(const ClassLogs& logs) {
    std::string html;
    html.reserve(4096 + logs.children.size() * 64 * 1024);
    html +=
        "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">"
        "<title>Inkwarden progress report</title><style>";
    html += kStyle;
    html += "</style></head><body>\n<h1>Progress report</h1>\n";
    std::vector<PlayedStories> played;
    PlayedStories all;
    // Fills played in step with logs.children, so that index i means the same child in both. The
    // class-wide list is used for its counts alone, as its stories run child by child and not by
    // date.
    for (const ChildLog& child : logs.children) {
        played.push_back(CombinePlays(child.log.records));
        all.nothingPlayed += played.back().nothingPlayed;
        all.joined += played.back().joined;
        all.stories.insert(all.stories.end(), played.back().stories.begin(),
                           played.back().stories.end());
    }
    html += "<p class=\"about\">" + CountOf(int64_t(logs.children.size()), "child", "children") +
            ", " + CountOf(int64_t(all.stories.size()), "story", "stories") + " played." +
            LeftOutNote(all) + "</p>\n";

    // Class summary: per kind of error, who needs help.
    html +=
        "<section id=\"summary\"><h2>Class summary</h2>\n<p>For each kind of error, the share "
        "corrected in each child's last " +
        std::to_string(kRecentStories) +
        " stories that had errors of that kind. Children who corrected under two thirds are "
        "listed as needing help.</p>\n<table id=\"summary-table\"><thead><tr><th>Kind of "
        "error</th><th>Class share corrected</th><th>Needs help</th></tr></thead><tbody>\n";
    // The class share adds up the same recent errors as the children's own shares, so a child who
    // met more errors weighs more in it.
    for (int category = 0; category < kCategories; ++category) {
        int64_t fixed = 0, total = 0;
        std::string needing;
        for (size_t i = 0; i < logs.children.size(); ++i) {
            const CategorySummary s = Summarize(played[i], category);
            fixed += s.fixed;
            total += s.total;
            if (s.NeedsHelp()) {
                if (!needing.empty()) {
                    needing += ", ";
                }
                // The link number must be formed like the id of the child's section further down,
                // which also uses i + 1.
                needing += "<a class=\"help\" href=\"#child-" + std::to_string(i + 1) + "\">" +
                           EscapeHtml(logs.children[i].userId) + "</a> (" +
                           std::to_string(s.Percent()) + "%)";
            }
        }
        // Hides the outer all within this loop. The percentage is asked for only when there were
        // errors; otherwise the cell says "none yet".
        const CategorySummary all{fixed, total, 0};
        html += "<tr data-category=\"" + EscapeHtml(kCategoryLabels[category]) + "\"><td>" +
                EscapeHtml(kCategoryLabels[category]) + "</td><td class=\"n\">" +
                (total > 0 ? std::to_string(all.Percent()) + "%" : std::string("none yet")) +
                "</td><td>" + (needing.empty() ? std::string("no one") : needing) + "</td></tr>\n";
    }
    html += "</tbody></table></section>\n";

    // What could not be used.
    size_t problemCount = logs.errors.size();
    // Counted ahead so that the section is left out altogether when there is nothing to list.
    for (const ChildLog& child : logs.children) {
        problemCount += child.log.problems.size();
    }
    if (problemCount > 0) {
        html +=
            "<section id=\"problems\" class=\"problems\"><h2>Problems in the logs</h2>\n<p>"
            "These records were left out; the rest of each log is used.</p><ul>\n";
        for (const std::string& error : logs.errors) {
            // These messages can begin with a file or folder name in its raw bytes, so they are
            // converted here; the children's file names were converted on reading.
            html += "<li>" + EscapeHtml(IsUtf8(error) ? error : Cp1252ToUtf8(error)) + "</li>\n";
        }
        for (const ChildLog& child : logs.children) {
            for (const LogProblem& p : child.log.problems) {
                html += "<li>" + EscapeHtml(child.fileName) + ", line " + std::to_string(p.line) +
                        ": " + EscapeHtml(p.what) + "</li>\n";
            }
        }
        html += "</ul></section>\n";
    }

    for (size_t i = 0; i < logs.children.size(); ++i) {
        const ChildLog& child = logs.children[i];
        html += "<section class=\"child\" id=\"child-" + std::to_string(i + 1) + "\" data-user=\"" +
                EscapeHtml(child.userId) + "\"><h2>" + EscapeHtml(child.userId) + "</h2>\n";
        if (const std::string note = LeftOutNote(played[i]); !note.empty()) {
            // Cuts the leading blank, as the note opens its own paragraph here.
            html += "<p class=\"left-out\">" + note.substr(1) + "</p>\n";
        }
        html += "<div class=\"charts\">";
        for (int category = 0; category < kCategories; ++category) {
            AppendChart(html, played[i], category);
        }
        html += "</div>\n";
        html +=
            "<table class=\"stories\"><thead><tr><th>Date</th><th>Story</th><th>Level</th>"
            "<th>Errors corrected</th><th>Hints</th><th>Incorrect buttons</th><th>Minutes</th>"
            "</tr></thead><tbody>\n";
        for (const PlayedStory& story : played[i].stories) {
            // The counts are shown as the record holds them; clamping applies to the charts and
            // the class summary.
            const StatsRecord& r = story.record;
            // The minutes come from the story and not from its record, because a joined record's
            // times span the pause between sittings.
            html += "<tr><td>" + Date(r) + "</td><td>" + EscapeHtml(r.story) +
                    (story.sittings > 1
                         ? " (saved, " + CountOf(story.sittings, "sitting", "sittings") + ")"
                         : std::string()) +
                    "</td><td>" + LevelWord(r.level) + "</td><td class=\"n\">" +
                    std::to_string(r.corrected) + " of " + std::to_string(r.errors) +
                    "</td><td class=\"n\">" + std::to_string(r.hints) + "</td><td class=\"n\">" +
                    std::to_string(r.incorrectButtons) + "</td><td class=\"n\">" +
                    std::to_string(story.minutes) + "</td></tr>\n";
        }
        // Also reached when a log has records but nothing was played in them. The span must equal
        // the number of columns in the heading above.
        if (played[i].stories.empty()) {
            html += "<tr><td colspan=\"7\">No stories recorded.</td></tr>\n";
        }
        html += "</tbody></table></section>\n";
    }
    html += "</body></html>\n";
    return html;
}

}  // namespace ink::progress
