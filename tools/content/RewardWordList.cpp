#include "tools/content/RewardWordList.h"

#include "platform/TextFile.h"

namespace ink::content {
namespace {

std::string TrimLeft(std::string_view s) {
    size_t a = 0;
    while (a < s.size() && IsCSpace(s[a])) {
        ++a;
    }
    return std::string(s.substr(a));
}

}  // namespace

RewardWordList ReadRewardWordList(std::string_view bytes) {
    RewardWordList list;
    TextFileReader reader{std::string(bytes)};
    int line = 0;
    while (auto raw = reader.ReadWholeLine()) {
        ++line;
        std::string text = *raw;
        if (!text.empty() && text.back() == '\n') {
            text.pop_back();
        }
        if (text.empty()) {
            list.endLine = line;
            list.linesAfterEnd = !reader.AtEnd();
            break;
        }
        RewardEntry entry;
        entry.line = line;
        const size_t comma = text.find(',');
        entry.hasComma = comma != std::string::npos;
        if (entry.hasComma) {
            entry.correct = TrimRight(text.substr(0, comma));
            entry.misspelling = TrimRight(TrimLeft(text.substr(comma + 1)));
        } else {
            entry.misspelling = TrimRight(TrimLeft(text));
        }
        list.entries.push_back(std::move(entry));
    }
    return list;
}

}  // namespace ink::content
