#pragma once

#include <string_view>
#include <vector>

namespace ink::content {

// Where the records of a page file stand in it, so that a report can name
// the line to mend. Read with the loader's own line rules; every list is in
// the order the loader makes its elements, fields, links and buttons.
struct HtfLines {
    std::vector<int> element;  // the record's text line
    std::vector<int> field;    // the field's code line (an inner field first)
    std::vector<int> link;     // the link's target line
    std::vector<int> button;   // the button's code line
};

HtfLines MapHtfLines(std::string_view bytes);

}  // namespace ink::content
