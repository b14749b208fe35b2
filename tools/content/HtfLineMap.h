#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "hypertext/HtfPage.h"
#include "platform/FileLookup.h"
#include "platform/Messages.h"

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

// A guide page (`name` under Items) read from its bytes and laid out as the
// game shows it at the Beginning level, with where its records stand. Its
// messages are kept, not shown.
struct MappedPage {
    MappedPage(const FileLookup& files, const std::string& prefix, const std::string& name,
               const std::string& bytes);
    ScriptedMessages messages;
    HtfPage page;
    HtfLines lines;
};

}  // namespace ink::content
