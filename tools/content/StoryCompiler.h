#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/Categories.h"
#include "hypertext/HtfPage.h"
#include "tools/content/Diagnostics.h"
#include "tools/content/LineWidths.h"
#include "tools/content/StorySource.h"

namespace ink::content {

// Rows are broken so that they end at this x at the latest: a window widens
// itself once when its widest row comes within a scroll bar and two borders
// (18 pixels) of its own width less the same again, so rows stay short of
// 300 - 2 x 18 = 264 and the windows keep their 300 pixels.
inline constexpr int32_t kDefaultRightEdge = 262;

// The counts of an error list in the file's own line order: all errors,
// usage, grammar, punctuation, vocabulary/spelling, errorless fields,
// content, capitalization.
using ErrorListCounts = std::array<int32_t, kErrorListLines>;

// The error-list line that counts a category digit, or none.
std::optional<size_t> ErrorListLineOf(char digit);
const char* ErrorListLineName(size_t line);
std::string ErrorListText(const ErrorListCounts& counts);

// Counts the fields of a page as it stands, by category: every field, or
// only those active at the level the page was loaded at.
ErrorListCounts CountFields(const HtfPage& page, bool activeOnly);

struct StoryVersionOut {
    std::string htf;
    ErrorListCounts errorList{};
    // The source line that each record of the page file was made from, in
    // file order: an error's own line for a field, its paragraph's first
    // line for text.
    std::vector<int> recordLines;
};

// The source line that a line of the version's page file was made from, for
// naming the line an author wrote; 0 for 0.
int SourceLineOf(const StoryVersionOut& version, int htfLine);

struct CompiledStory {
    std::string stem;
    std::string title;
    StoryVersionOut main;       // "Items\problems\"
    StoryVersionOut beginning;  // "Items\problem2\"
};

struct StoryOptions {
    std::string prefix;
    int32_t rightEdge = kDefaultRightEdge;
};

// Sets both versions into rows, writes their page files and counts their
// error lists from the fields as the game's loader reads them back (the
// errorless fields that the Advanced level makes from plain text included).
std::optional<CompiledStory> CompileStory(const StorySource& story, const StoryOptions& options,
                                          const GameMetrics& metrics, Diagnostics& diagnostics);

}  // namespace ink::content
