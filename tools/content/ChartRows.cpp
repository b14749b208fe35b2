/*
 * Reads chart rows from text in groups of three lines: code, name and sentence.
 */
#include "tools/content/ChartRows.h"

#include <string>

#include "platform/TextFile.h"
#include "tools/content/TextHelpers.h"

namespace ink::content {

std::vector<ChartRow> ReadChartRows(std::string_view bytes) {
    std::vector<ChartRow> rows;
    TextFileReader reader{std::string(bytes)};
    const auto next = [&reader] { return text::Trim(reader.ReadWholeLine().value_or("")); };
    while (!reader.AtEnd()) {
        ChartRow row;
        row.code = next();
        row.name = next();
        row.sentence = next();
        // The three lines are consumed before this test, so dropping a row without a code keeps
        // later rows aligned.
        if (!row.code.empty()) {
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

}  // namespace ink::content
