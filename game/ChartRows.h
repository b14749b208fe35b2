#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ink {

// A rule chart's rows as words: the chart itself is a picture, so the names
// that it shows beside its buttons are kept in a file of their own beside
// it, "<chart>.rows" ("Items\data\K3x.rows"). It holds three lines a row, in
// the button file's order: the row's answer code, its name, and the one
// sentence that the row says about the rule. The teachers' tools read it,
// and the game names the chart's buttons by it for screen readers.
struct ChartRow {
    std::string code;
    std::string name;
    std::string sentence;
};

inline constexpr const char* kChartRowsExtension = ".rows";

// Rows up to the end of the file; blanks at the ends of each line are
// dropped, a row without a code is skipped, and a cut last row keeps what
// it has.
std::vector<ChartRow> ReadChartRows(std::string_view bytes);

}  // namespace ink
