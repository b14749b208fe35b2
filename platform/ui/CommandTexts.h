#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/ResourceTypes.h"

namespace ink {

// Prompt and tool tip of every command, from its string "prompt\ntip".
class CommandTexts {
public:
    CommandTexts() = default;
    explicit CommandTexts(const std::vector<CommandText>& table);

    void Set(int command, std::string_view text);
    // Empty when the command has no string.
    std::string Prompt(int command) const;
    std::string ToolTip(int command) const;

    static std::string PromptOf(std::string_view text);
    static std::string ToolTipOf(std::string_view text);

private:
    std::map<int, std::string> texts_;
};

}  // namespace ink
