/*
 * Stores one string per command, the last one set winning, and cuts it at line breaks when a
 * prompt or tip is asked for.
 */
#include "platform/ui/CommandTexts.h"

namespace ink {

CommandTexts::CommandTexts(const std::vector<CommandText>& table) {
    for (const CommandText& entry : table) {
        Set(entry.command, entry.text);
    }
}

void CommandTexts::Set(int command, std::string_view text) {
    texts_[command] = std::string(text);
}

std::string CommandTexts::PromptOf(std::string_view text) {
    // Without a line break find gives npos, and substr then keeps the whole text.
    return std::string(text.substr(0, text.find('\n')));
}

std::string CommandTexts::ToolTipOf(std::string_view text) {
    const size_t cut = text.find('\n');
    if (cut == std::string_view::npos) {
        return {};
    }
    // A third part, if any, is not part of the tip.
    std::string_view tip = text.substr(cut + 1);
    // For "Open\nOpen a file\nmore" this gives "Open a file".
    return std::string(tip.substr(0, tip.find('\n')));
}

std::string CommandTexts::Prompt(int command) const {
    auto it = texts_.find(command);
    return it == texts_.end() ? std::string() : PromptOf(it->second);
}

std::string CommandTexts::ToolTip(int command) const {
    auto it = texts_.find(command);
    return it == texts_.end() ? std::string() : ToolTipOf(it->second);
}

}  // namespace ink
