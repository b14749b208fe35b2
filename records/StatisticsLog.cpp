/*
 * Writes one text record per story to a user's log and parses such logs back into StatsRecord
 * values. StatisticsRecordText lays the lines out, and AppendStatisticsRecord adds them to the
 * file and restarts the game clock. ReadStatsLog splits the bytes into lines, looks for a start
 * line and then matches the following lines one by one against the table from Fields. Writer and
 * reader share the label constants and the category order, so a change to the record's lines has
 * to be made on both sides.
 */
#include "records/StatisticsLog.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <system_error>

#include "game/Categories.h"
#include "platform/ProgramFiles.h"
#include "platform/TextCodec.h"
#include "shell/Settings.h"

namespace ink {
namespace {

// A record begins with its start line; the reader finds records by it.
constexpr std::string_view kStarted = "Started: ";
// The labels of the lines after it, which the writer puts before a blank and
// the value and the reader looks for; a category's line is its log label and
// a colon.
constexpr std::string_view kStoryLabel = "Story:";
constexpr std::string_view kLevelLabel = "Difficulty level:";
// The colon keeps this label from matching the "Errors corrected:" line, as the reader compares
// whole prefixes.
constexpr std::string_view kErrorsLabel = "Errors:";
constexpr std::string_view kCorrectedLabel = "Errors corrected:";
constexpr std::string_view kHintsLabel = "Hints taken:";
constexpr std::string_view kIncorrectLabel = "Incorrect buttons selected:";
constexpr std::string_view kEndedLabel = "Ended at";

// The hour is not padded but the minute is, as in 9:05; ParseTime accepts a minute of exactly two
// digits.
std::string Clock(const LocalTime& t) {
    return std::to_string(t.hour) + ":" + (t.minute < 10 ? "0" : "") + std::to_string(t.minute);
}

std::string Line(std::string_view label, std::string_view value) {
    return std::string(label) + " " + std::string(value) + "\r\n";
}

std::string Line(std::string_view label, int64_t value) {
    return Line(label, std::to_string(value));
}

std::string Fraction(std::string_view label, int32_t fixed, int32_t total) {
    return Line(label, std::to_string(fixed) + "/" + std::to_string(total));
}

// The views point into `bytes` and are valid only as long as it is. A final line without a line
// end is kept, while a closing line end adds no empty line: "a\r\nb" gives a and b, "a\n" gives
// just a.
std::vector<std::string_view> SplitLines(std::string_view bytes) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find('\n', start);
        if (end == std::string_view::npos) {
            end = bytes.size();
        }
        std::string_view line = bytes.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

// Trims the end only, so a number with a blank before it still fails the digit check.
std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) {
        s.remove_suffix(1);
    }
    return s;
}

// False for empty text, which is what makes a lone "-" or a missing value no number.
bool AllDigits(std::string_view s) {
    for (char c : s) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return !s.empty();
}

// A whole signed decimal of at most nine digits, so it always fits.
std::optional<int> Number(std::string_view s) {
    s = TrimBlanks(s);
    std::string_view digits = s;
    if (!digits.empty() && digits.front() == '-') {
        digits.remove_prefix(1);
    }
    if (!AllDigits(digits) || digits.size() > 9) {
        return std::nullopt;
    }
    int value = 0;
    // The result needs no check: there are one to nine digits here, and 999999999 fits an int.
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The lengths differ only when a minus sign was taken off: "-12" leaves two digits of three
    // characters and gives -12.
    return digits.size() == s.size() ? value : -value;
}

std::optional<int> Bounded(std::string_view s, size_t minDigits, size_t maxDigits, int low,
                           int high) {
    // The length is checked on the raw text, so signs, blanks and extra leading zeros are refused:
    // with at most two digits, "07" passes and "007" does not.
    if (s.size() < minDigits || s.size() > maxDigits || !AllDigits(s)) {
        return std::nullopt;
    }
    const std::optional<int> value = Number(s);
    if (!value || *value < low || *value > high) {
        return std::nullopt;
    }
    return value;
}

// "H:MM"
bool ParseTime(std::string_view s, int* hour, int* minute) {
    // "9:05" gives 9 and 5, while "9:5" and "24:00" are refused. The outputs are written only when
    // both parts are good.
    s = TrimBlanks(s);
    const size_t colon = s.find(':');
    if (colon == std::string_view::npos) {
        return false;
    }
    const std::optional<int> h = Bounded(s.substr(0, colon), 1, 2, 0, 23);
    const std::optional<int> m = Bounded(s.substr(colon + 1), 2, 2, 0, 59);
    if (!h || !m) {
        return false;
    }
    *hour = *h;
    *minute = *m;
    return true;
}

// "M/D/YYYY at H:MM"
bool ParseStart(std::string_view s, StatsRecord* r) {
    const size_t at = s.find(" at ");
    if (at == std::string_view::npos) {
        return false;
    }
    const std::string_view date = s.substr(0, at);
    const size_t slash1 = date.find('/');
    // Without a first slash the search is skipped, because npos + 1 wraps to 0 and would search
    // from the start again.
    const size_t slash2 = slash1 == std::string_view::npos ? slash1 : date.find('/', slash1 + 1);
    if (slash2 == std::string_view::npos) {
        return false;
    }
    const std::optional<int> month = Bounded(date.substr(0, slash1), 1, 2, 1, 12);
    const std::optional<int> day =
        Bounded(date.substr(slash1 + 1, slash2 - slash1 - 1), 1, 2, 1, 31);
    const std::optional<int> year = Bounded(date.substr(slash2 + 1), 4, 4, 1000, 9999);
    if (!month || !day || !year) {
        return false;
    }
    // The date is stored before the time is parsed, so a false return can leave the record partly
    // filled; the caller then drops it.
    r->month = *month;
    r->day = *day;
    r->year = *year;
    return ParseTime(s.substr(at + 4), &r->startHour, &r->startMinute);
}

// "fixed/total"
bool ParseCount(std::string_view s, CategoryCount* count) {
    const size_t slash = s.find('/');
    if (slash == std::string_view::npos) {
        return false;
    }
    // "3/10" gives 3 fixed of 10. The two numbers are not compared with each other.
    const std::optional<int> fixed = Number(s.substr(0, slash));
    const std::optional<int> total = Number(s.substr(slash + 1));
    if (!fixed || !total) {
        return false;
    }
    *count = {*fixed, *total};
    return true;
}

bool ParseLevel(std::string_view s, int* level) {
    s = TrimBlanks(s);
    for (const LevelRules& l : kLevels) {
        if (s == l.word) {
            *level = l.number;
            return true;
        }
    }
    *level = -1;
    // An empty level is accepted and stays -1, but a word that is not in kLevels makes the line
    // malformed.
    return s.empty();
}

// The lines after "Started:", in their order; one blank after the colon
// belongs to the line's form.
struct Field {
    std::string prefix;
    bool (*parse)(std::string_view, StatsRecord*);
    int category = -1;  // a category's count, parsed without parse
};

// Taking the member as a template argument yields a plain function for each one, which fits the
// parse pointer in Field.
template <int StatsRecord::*member>
bool NumberInto(std::string_view s, StatsRecord* r) {
    const std::optional<int> value = Number(s);
    if (value) {
        r->*member = *value;
    }
    return value.has_value();
}

// Built once, on first use. The order must follow the lines of StatisticsRecordText, because the
// reader expects each entry on the line right after the one before it.
const std::vector<Field>& Fields() {
    static const std::vector<Field> fields = [] {
        std::vector<Field> v = {
            {std::string(kStoryLabel),
             [](std::string_view s, StatsRecord* r) {
                 // The log holds Windows-1252 text, while the record keeps UTF-8. Any title is
                 // accepted, even an empty one.
                 r->story = Cp1252ToUtf8(s);
                 return true;
             }},
            {std::string(kLevelLabel),
             [](std::string_view s, StatsRecord* r) { return ParseLevel(s, &r->level); }},
            {std::string(kErrorsLabel), NumberInto<&StatsRecord::errors>},
            {std::string(kCorrectedLabel), NumberInto<&StatsRecord::corrected>},
        };
        for (const Category& c : kCategories) {
            // The parse pointer is null here, so the reader has to test category first and send
            // the value to ParseCount.
            v.push_back({std::string(c.logLabel) + ":", nullptr, int(IndexOf(c))});
        }
        const std::vector<Field> rest = {
            {std::string(kHintsLabel), NumberInto<&StatsRecord::hints>},
            {std::string(kIncorrectLabel), NumberInto<&StatsRecord::incorrectButtons>},
            {std::string(kEndedLabel),
             [](std::string_view s, StatsRecord* r) {
                 return ParseTime(s, &r->endHour, &r->endMinute);
             }},
        };
        v.insert(v.end(), rest.begin(), rest.end());
        return v;
    }();
    return fields;
}

std::string Quoted(std::string_view prefix) {
    return "\"" + std::string(prefix) + "\"";
}

}  // namespace

std::string StatisticsLogName(std::string_view userId) {
    return std::string(kStatsFolder) + "\\" + std::string(userId) + ".txt";
}

std::string StoryTitle(std::string_view caption) {
    // Without a colon, find returns npos and substr then takes the whole caption.
    return std::string(caption.substr(0, caption.find(':')));
}

std::string StatisticsRecordText(const GameState& state, std::string_view storyCaption,
                                 const LocalTime& ended) {
    const LocalTime& s = state.gameStartTime;
    std::string text = "\r\n" + std::string(kStarted) + std::to_string(s.month) + "/" +
                       std::to_string(s.day) + "/" + std::to_string(s.year) + " at " + Clock(s) +
                       "\r\n";
    text += Line(kStoryLabel, StoryTitle(storyCaption));
    text += Line(kLevelLabel, LevelWord(state.level));
    text += Line(kErrorsLabel, state.totalErrors);
    // Widened before subtracting, so the difference cannot overflow 32 bits. With 12 errors and 5
    // remaining the line says 7.
    text += Line(kCorrectedLabel, int64_t{state.totalErrors} - state.errorsRemaining);
    for (const Category& c : kCategories) {
        text += Fraction(std::string(c.logLabel) + ":", state.fixed[IndexOf(c)],
                         state.total[IndexOf(c)]);
    }
    text += Line(kHintsLabel, state.hintsTaken);
    text += Line(kIncorrectLabel, state.incorrectButtons);
    text += Line(kEndedLabel, Clock(ended)) + "\r\n";
    return text;
}

bool AppendStatisticsRecord(GameState& state, std::string_view storyCaption, const LocalTime& now,
                            const FileLookup& files, FileStore& store, MessageService& messages) {
    // Having no user is not an error, so no message is shown and the start time stays as it was.
    if (state.userId.empty()) {
        return false;
    }
    // The ID names the file: one that could reach another folder is refused.
    bool ok = IsUsableUserId(state.userId);
    bool link = false;
    if (ok) {
        const std::filesystem::path folder = files.ForWriting(kStatsFolder);
        const std::filesystem::path log = files.ForWriting(StatisticsLogName(state.userId));
        // One write, so a record is in the log whole or not at all. The
        // store refuses a link; the check here only names the reason.
        ok = store.MakeFolder(folder) &&
             store.Append(log, StatisticsRecordText(state, storyCaption, now));
        // The error code overload keeps a failed lookup from throwing; link then stays false and
        // the plain message is shown.
        std::error_code ec;
        link = !ok && std::filesystem::is_symlink(log, ec);
    }
    if (!ok) {
        messages.Show({"Unable to save :stats:" + state.userId + ".txt file." +
                           (link ? "\n\nIt is a link to another file, and the game writes "
                                   "through no link."
                                 : ""),
                       "File Error", MessageIcon::Exclamation, MessageButtons::Ok});
        return false;
    }
    // Moved on only after a successful append, so a failed one leaves the old start time in place.
    state.gameStartTime = now;
    state.gameStartTimeSet = true;
    return true;
}

int StatsRecord::Minutes() const {
    // From 23:50 to 0:10 the difference is 10 - 1430 = -1420, and adding 1440 gives 20 minutes.
    // Equal times give 0, so whole days cannot be seen.
    int minutes = (endHour * 60 + endMinute) - (startHour * 60 + startMinute);
    return minutes < 0 ? minutes + 24 * 60 : minutes;
}

int StatsRecord::DayNumber() const {
    // Days from the civil date, for the proleptic Gregorian calendar.
    const int y = year - (month <= 2 ? 1 : 0);
    // Plain division is enough, since ParseStart accepts years from 1000 to 9999 and y is never
    // negative for them.
    const int era = y / 400;
    const int yoe = y - era * 400;
    // Counting the year from March puts the leap day last: March becomes month 0, January 10 and
    // February 11. For January 1 this is (153 * 10 + 2) / 5 + 0 = 306.
    const int doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 400 years have 146097 days. For 1970-01-01, era 4 gives 584388 and doe is 135080, which add
    // up to 719468, so the result is 0.
    return era * 146097 + doe - 719468;
}

StatsLogContents ReadStatsLog(std::string_view bytes) {
    StatsLogContents contents;
    const std::vector<std::string_view> lines = SplitLines(bytes);
    // Tells a last line that was broken off in the middle from a complete line that is wrong.
    const bool lastLineOpen = !bytes.empty() && bytes.back() != '\n';
    size_t i = 0;
    bool skipping = false;  // after a problem, until the next record
    while (i < lines.size()) {
        const std::string_view line = lines[i];
        const int number = static_cast<int>(i) + 1;
        if (line.substr(0, kStarted.size()) != kStarted) {
            // Blank lines between records are expected. A run of stray text is reported once, at
            // its first line.
            if (!skipping && !TrimBlanks(line).empty()) {
                contents.problems.push_back({number, "text outside a record"});
                skipping = true;
            }
            ++i;
            continue;
        }
        skipping = false;
        StatsRecord record;
        record.line = number;
        if (!ParseStart(line.substr(kStarted.size()), &record)) {
            contents.problems.push_back({number, "unreadable start date or time"});
            skipping = true;
            ++i;
            continue;
        }
        size_t next = i + 1;
        bool complete = true;
        for (const Field& field : Fields()) {
            if (next >= lines.size()) {
                contents.problems.push_back(
                    {number, "record cut short at the end of the file (no " + Quoted(field.prefix) +
                                 " line)"});
                complete = false;
                break;
            }
            const std::string_view text = lines[next];
            // `next` is not moved past this line, so the outer loop takes it up as the start of a
            // record of its own.
            if (text.substr(0, kStarted.size()) == kStarted) {
                contents.problems.push_back(
                    {number, "record cut short (no " + Quoted(field.prefix) + " line)"});
                complete = false;
                break;
            }
            // The min keeps substr from throwing on a line shorter than the prefix. For a line
            // with another prefix the value is meaningless, but the test below checks the prefix
            // first and never parses it.
            std::string_view value = text.substr(std::min(field.prefix.size(), text.size()));
            // Only one blank is removed, the one Line writes, so a title that begins with a blank
            // keeps it.
            if (!value.empty() && value.front() == ' ') {
                value.remove_prefix(1);
            }
            if (text.substr(0, field.prefix.size()) != field.prefix ||
                !(field.category >= 0 ? ParseCount(value, &record.categories[field.category])
                                      : field.parse(value, &record))) {
                complete = false;
                if (next + 1 == lines.size() && lastLineOpen) {
                    contents.problems.push_back(
                        {number, "record cut short at the end of the file (in its " +
                                     Quoted(field.prefix) + " line)"});
                } else if (TrimBlanks(text).empty()) {
                    // The blank line that begins the next record.
                    contents.problems.push_back(
                        {number, "record cut short (no " + Quoted(field.prefix) + " line)"});
                } else {
                    contents.problems.push_back({static_cast<int>(next) + 1,
                                                 "expected a " + Quoted(field.prefix) + " line"});
                    // The remaining lines of the broken record would otherwise be reported again
                    // as text outside a record.
                    skipping = true;
                }
                ++next;
                break;
            }
            ++next;
        }
        // A record that failed halfway holds some parsed values and some defaults, so it is
        // dropped rather than kept in part.
        if (complete) {
            contents.records.push_back(std::move(record));
        }
        // `next` is at least i + 1, so the loop moves forward even when the record's first field
        // is missing.
        i = next;
    }
    return contents;
}

}  // namespace ink
