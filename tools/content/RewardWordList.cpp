/*
 * Splits the text into lines and turns them into entries through the game's own line parser,
 * adding line numbers counted from 1.
 */
#include "tools/content/RewardWordList.h"

#include "platform/TextFile.h"
#include "reward/WordList.h"

namespace ink::content {

RewardWordList ReadRewardWordList(std::string_view bytes) {
    RewardWordList list;
    TextFileReader reader{std::string(bytes)};
    int line = 0;
    while (auto raw = reader.ReadWholeLine()) {
        ++line;
        std::string_view text = *raw;
        if (!text.empty() && text.back() == '\n') {
            text.remove_suffix(1);
        }
        if (text.empty()) {
            list.endLine = line;
            list.linesAfterEnd = !reader.AtEnd();
            break;
        }
        // Read as the game reads it; the checker also keeps where it stands.
        WordListLine parsed = ParseWordListLine(text);
        RewardEntry entry;
        entry.correct = std::move(parsed.correct);
        entry.misspelling = std::move(parsed.misspelling);
        entry.hasComma = parsed.hasComma;
        entry.line = line;
        list.entries.push_back(std::move(entry));
    }
    return list;
}

}  // namespace ink::content
