/*
 * Turns the raw bytes of a statistics log into records plus a list of problems with line numbers.
 * The bytes are split into lines, a line beginning with "Started: " opens a record, and the lines
 * after it are matched one by one, in fixed order, against a table that pairs each expected prefix
 * with a parser. The small parsers return failure instead of throwing, and the reading loop
 * decides from that whether to keep the record, report it, or skip ahead to the next start line.
 * The date and duration arithmetic works only on fields already filled in.
 */
#include "tools/progress/StatsLog.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "platform/TextCodec.h"

namespace ink::progress {
namespace {

// The views point into the caller's bytes, which must outlive them. Empty lines are kept so that
// index + 1 stays the line number, but a final newline adds no extra line: "a\r\n\r\nb\n" gives
// "a", "" and "b".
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

std::string_view TrimRight(std::string_view s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) {
        s.remove_suffix(1);
    }
    return s;
}

// Empty input is refused too, which is how Number rejects a blank field or a lone "-".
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
    s = TrimRight(s);
    std::string_view digits = s;
    if (!digits.empty() && digits.front() == '-') {
        digits.remove_prefix(1);
    }
    if (!AllDigits(digits) || digits.size() > 9) {
        return std::nullopt;
    }
    // The checks above leave from_chars nothing to fail on, so its result is not examined.
    int value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The sizes differ only if a minus sign was removed: "-12" has three characters but two
    // digits, so 12 is negated.
    return digits.size() == s.size() ? value : -value;
}

std::optional<int> Bounded(std::string_view s, size_t minDigits, size_t maxDigits, int low,
                           int high) {
    // The digit test comes before Number because Number would let through a sign or trailing
    // blanks. With two digits required, minutes of "05" pass and "5" does not.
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
    s = TrimRight(s);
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
    // For "10/3/2004 at 9:05" the slashes are at 2 and 4, so the day is the one character from
    // index 3.
    const std::string_view date = s.substr(0, at);
    const size_t slash1 = date.find('/');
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
    r->month = *month;
    r->day = *day;
    r->year = *year;
    // The date is already stored when the time fails, so on false the caller must drop the record.
    return ParseTime(s.substr(at + 4), &r->startHour, &r->startMinute);
}

// "fixed/total"
bool ParseCount(std::string_view s, CategoryCount* count) {
    const size_t slash = s.find('/');
    if (slash == std::string_view::npos) {
        return false;
    }
    // The two numbers are not compared, so fixed may exceed total in a stored record.
    const std::optional<int> fixed = Number(s.substr(0, slash));
    const std::optional<int> total = Number(s.substr(slash + 1));
    if (!fixed || !total) {
        return false;
    }
    *count = {*fixed, *total};
    return true;
}

bool ParseLevel(std::string_view s, int* level) {
    s = TrimRight(s);
    for (int i = 0; i < 3; ++i) {
        if (s == LevelName(i)) {
            *level = i;
            return true;
        }
    }
    *level = -1;
    return s.empty();
}

constexpr std::string_view kStarted = "Started: ";

// The lines after "Started:", in their order; one blank after the colon
// belongs to the line's form.
struct Field {
    std::string prefix;
    // Null in a category's entry, so category must be tested before this is called.
    bool (*parse)(std::string_view, StatsRecord*);
    int category = -1;  // a category's count, parsed without parse
};

// Taking the member as a template argument yields a plain function per field, which fits the parse
// pointer in Field.
template <int StatsRecord::*member>
bool NumberInto(std::string_view s, StatsRecord* r) {
    const std::optional<int> value = Number(s);
    if (value) {
        r->*member = *value;
    }
    return value.has_value();
}

// Built once, on the first call. The order of entries is the file format itself, since the reader
// takes one line per entry and never searches ahead.
const std::vector<Field>& Fields() {
    static const std::vector<Field> fields = [] {
        std::vector<Field> v = {
            {"Story:",
             [](std::string_view s, StatsRecord* r) {
                 r->story = Cp1252ToUtf8(s);
                 return true;
             }},
            {"Difficulty level:",
             [](std::string_view s, StatsRecord* r) { return ParseLevel(s, &r->level); }},
            {"Errors:", NumberInto<&StatsRecord::errors>},
            {"Errors corrected:", NumberInto<&StatsRecord::corrected>},
        };
        // The counts sit between the corrected errors and the hints; c is also the slot in the
        // record's categories.
        for (int c = 0; c < kCategories; ++c) {
            v.push_back({std::string(kCategoryLabels[c]) + ":", nullptr, c});
        }
        const std::vector<Field> rest = {
            {"Hints taken:", NumberInto<&StatsRecord::hints>},
            {"Incorrect buttons selected:", NumberInto<&StatsRecord::incorrectButtons>},
            {"Ended at", [](std::string_view s,
                            StatsRecord* r) { return ParseTime(s, &r->endHour, &r->endMinute); }},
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

// ParseLevel compares log text with these names, so changing one changes which logs can be read.
const char* LevelName(int level) {
    switch (level) {
        case 0:
            return "Beginning";
        case 1:
            return "Intermediate";
        case 2:
            return "Advanced";
        default:
            return "";
    }
}

int StatsRecord::Minutes() const {
    int minutes = (endHour * 60 + endMinute) - (startHour * 60 + startMinute);
    // From 23:50 to 0:10 the difference is 10 - 1430 = -1420, and adding 1440 gives 20 minutes.
    return minutes < 0 ? minutes + 24 * 60 : minutes;
}

int StatsRecord::DayNumber() const {
    // Days from the civil date, for the proleptic Gregorian calendar.
    const int y = year - (month <= 2 ? 1 : 0);
    // Years are counted from March, so a leap day comes last and shifts no later month. January 1,
    // 1970 has y = 1969, era 4, yoe 369 and doy 306, so doe is 135080 and the result 584388 +
    // 135080 - 719468 = 0.
    const int era = y / 400;
    const int yoe = y - era * 400;
    const int doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

StatsLogContents ReadStatsLog(std::string_view bytes) {
    StatsLogContents contents;
    const std::vector<std::string_view> lines = SplitLines(bytes);
    // A last line without a newline may have been cut mid-line, so a failure there is reported as
    // a short record, not as a wrong line.
    const bool lastLineOpen = !bytes.empty() && bytes.back() != '\n';
    size_t i = 0;
    bool skipping = false;  // after a problem, until the next record
    while (i < lines.size()) {
        const std::string_view line = lines[i];
        const int number = static_cast<int>(i) + 1;
        if (line.substr(0, kStarted.size()) != kStarted) {
            if (!skipping && !TrimRight(line).empty()) {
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
            // This line is left unconsumed, so the outer loop opens the next record with it.
            if (text.substr(0, kStarted.size()) == kStarted) {
                contents.problems.push_back(
                    {number, "record cut short (no " + Quoted(field.prefix) + " line)"});
                complete = false;
                break;
            }
            // substr throws if the position is past the end, and the line may be shorter than the
            // prefix, which is checked only below.
            std::string_view value = text.substr(std::min(field.prefix.size(), text.size()));
            if (!value.empty() && value.front() == ' ') {
                value.remove_prefix(1);
            }
            // The prefix is tested first, so a parser never sees the text of some other line.
            if (text.substr(0, field.prefix.size()) != field.prefix ||
                !(field.category >= 0 ? ParseCount(value, &record.categories[field.category])
                                      : field.parse(value, &record))) {
                complete = false;
                if (next + 1 == lines.size() && lastLineOpen) {
                    contents.problems.push_back(
                        {number, "record cut short at the end of the file (in its " +
                                     Quoted(field.prefix) + " line)"});
                } else if (TrimRight(text).empty()) {
                    // The blank line that begins the next record.
                    contents.problems.push_back(
                        {number, "record cut short (no " + Quoted(field.prefix) + " line)"});
                } else {
                    // Here the offending line's own number is given, where the other reports give
                    // the record's start.
                    contents.problems.push_back({static_cast<int>(next) + 1,
                                                 "expected a " + Quoted(field.prefix) + " line"});
                    // Keeps the remaining lines of the broken record from being reported as stray
                    // text.
                    skipping = true;
                }
                ++next;
                break;
            }
            ++next;
        }
        if (complete) {
            contents.records.push_back(std::move(record));
        }
        // next is at least i + 1, so each pass moves forward and the loop ends.
        i = next;
    }
    return contents;
}

}  // namespace ink::progress
