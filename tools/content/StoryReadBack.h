#pragma once

// The story compiler's check of what it wrote: the page file read back with
// the game's own loader, and the error list counted from its fields.

#include <memory>
#include <string>
#include <vector>

#include "tools/content/Diagnostics.h"
#include "tools/content/StoryCompiler.h"

namespace ink::content {

// The words of a text, split at blanks.
std::vector<std::string> SplitWords(const std::string& text);

// Reads the page file back with the game's loader and checks that it holds
// exactly the fields of the source and that no row is too wide in any play.
bool VerifyVersion(const std::string& htf, const std::vector<std::shared_ptr<FieldText>>& order,
                   const StoryOptions& options, const std::string& file, const char* version,
                   Diagnostics& d);

// The error list of a compiled page file at the Advanced level, errorless
// fields made as the game makes them.
ErrorListCounts CountErrorList(const std::string& htf, const std::string& prefix);

}  // namespace ink::content
