/*
 * Reads text in groups of three lines into rows, trimming blanks from both ends of each line.
 */
#include "game/ChartRows.h"

#include <string>

#include "platform/TextFile.h"

namespace ink {
namespace {

std::string Trimmed(const std::string& line) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    size_t start = 0;
    size_t end = line.size();
    while (start < end && blank(line[start])) {
        ++start;
    }
    while (end > start && blank(line[end - 1])) {
        --end;
    }
    return line.substr(start, end - start);
}

}  // namespace

std::vector<ChartRow> ReadChartRows(std::string_view bytes) {
    std::vector<ChartRow> rows;
    TextFileReader reader{std::string(bytes)};
    // A line past the end becomes an empty string, so a group cut short still makes a row.
    const auto next = [&reader] { return Trimmed(reader.ReadWholeLine().value_or("")); };
    while (!reader.AtEnd()) {
        ChartRow row;
        row.code = next();
        row.name = next();
        row.sentence = next();
        // The test comes after all three reads, so a group without a code still uses up its lines
        // and the next group starts in the right place.
        if (!row.code.empty()) {
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

}  // namespace ink
