#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "tools/content/Diagnostics.h"
#include "tools/content/SourceText.h"
#include "tools/content/StorySource.h"

namespace ink::content {

// Reads paragraphs from lines [first, last): blank lines separate them,
// comment lines are skipped. A paragraph is text with errors in it, each
// error its shown words, correction, code and tags, inner errors nested.
std::optional<StoryText> ParseBody(const SourceText& source, size_t first, size_t last,
                                   const std::string& prefix, bool allowScopes,
                                   Diagnostics& diagnostics);

}  // namespace ink::content
