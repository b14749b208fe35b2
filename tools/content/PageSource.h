#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tools/content/Diagnostics.h"
#include "tools/content/SourceText.h"

namespace ink::content {

// A stretch of a rule page in one style: a record type of the page file
// (plain text, bold, a link, ...) and, for links, the target's file name
// relative to "Items\data\".
struct PageRun {
    int32_t type = 13;
    std::string text;
    std::string target;
    SourcePos pos;
};

enum class PageBlockKind { Paragraph, Heading, Gap };

struct PageBlock {
    PageBlockKind kind = PageBlockKind::Paragraph;
    // Headings: their record type; gaps: the type of their row (half space,
    // small half space, or a whole blank row).
    int32_t type = 13;
    // A rule with an answer button: the button's whole code.
    std::string button;
    // A list item's mark ("1.", a bullet) or, for an indented paragraph,
    // blanks; the paragraph's later rows line up after it.
    std::string lead;
    std::vector<PageRun> runs;
    SourcePos pos;
    // The source had a blank line before this block.
    bool afterBlankLine = false;
};

struct PageSource {
    std::string file;
    std::string title;
    std::string name;  // the page file's name without ".htf"
    std::vector<PageBlock> blocks;
};

// Rule pages, topic pages and their links are named the game's way: a name
// that begins with a digit, and the index "ind", get the code prefix in front.
std::string PageNameWithPrefix(const std::string& name, const std::string& prefix);

[[nodiscard]] std::optional<PageSource> ParsePageSource(const SourceText& source,
                                                        const std::string& prefix,
                                                        const std::string& defaultName,
                                                        Diagnostics& diagnostics);

}  // namespace ink::content
