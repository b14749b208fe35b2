#pragma once

#include <optional>
#include <string>

#include "tools/content/Diagnostics.h"
#include "tools/content/LineWidths.h"
#include "tools/content/PageSource.h"
#include "tools/content/StoryCompiler.h"

namespace ink::content {

struct CompiledPage {
    std::string name;  // the file name in "Items\data\" without ".htf"
    std::string htf;
};

// The room an answer button needs below the top of its row: the game puts
// it 4 pixels down and makes it 14 pixels high. Whatever follows a button's
// rule starts lower than that.
inline constexpr int32_t kButtonClearance = 18;

// Sets a rule page into rows with the game's fonts: headings, styled text,
// links, rules with their answer buttons and the indents that line a rule's
// later rows up after its button or mark.
[[nodiscard]] std::optional<CompiledPage> CompilePage(const PageSource& page,
                                                      const GameMetrics& metrics, int32_t rightEdge,
                                                      Diagnostics& diagnostics);

}  // namespace ink::content
