/*
 * Turns the bytes of the list into entries that know their line, then compares the correct words
 * with each other for repeats and for words inside words.
 */
#include "tools/content/RewardWordList.h"

#include <map>

#include "platform/TextFile.h"
#include "reward/WordList.h"
#include "tools/content/TextHelpers.h"

namespace ink::content {

RewardWordList ReadRewardWordList(std::string_view bytes) {
    RewardWordList list;
    TextFileReader reader{std::string(bytes)};
    int line = 0;
    while (auto raw = reader.ReadWholeLine()) {
        ++line;
        std::string_view text = *raw;
        // Only the line's end is removed, so a line of blanks is not empty and does not end the
        // list.
        if (!text.empty() && text.back() == '\n') {
            text.remove_suffix(1);
        }
        if (text.empty()) {
            // endLine stays 0 when no empty line is met.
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

std::vector<RewardOverlap> RewardOverlaps(const RewardWordList& list) {
    std::vector<RewardOverlap> out;
    std::map<std::string, int> firstLine;  // each word once, at its first line
    for (const RewardEntry& e : list.entries) {
        const std::string word = text::Lower(text::Trim(e.correct));
        if (word.empty()) {
            continue;
        }
        const auto [at, fresh] = firstLine.emplace(word, e.line);
        if (!fresh) {
            out.push_back({e.line, at->second, word, word, true});
        }
    }
    for (const auto& [word, line] : firstLine) {
        for (const auto& [other, otherLine] : firstLine) {
            if (other.size() > word.size() && other.find(word) != std::string::npos) {
                out.push_back({line, otherLine, word, other, false});
            }
        }
    }
    return out;
}

}  // namespace ink::content
