#include "reward/WordList.h"

#include <algorithm>

namespace ink {
namespace {

std::string TrimLeft(std::string_view s) {
    size_t a = 0;
    while (a < s.size() && IsCSpace(s[a])) {
        ++a;
    }
    return std::string(s.substr(a));
}

// Whether r is none of the drawn entries nor a neighbour of one. Slots not
// drawn yet hold 0, which keeps entries 0 and 1 out.
bool Acceptable(const GameWords& words, int slot, uint32_t r) {
    for (int j = 1; j <= slot; ++j) {
        const int64_t w = words[j];
        if (r == w || r == w - 1 || r == w + 1) {
            return false;
        }
    }
    return true;
}

bool AnyAcceptable(const GameWords& words, int slot, uint32_t u) {
    // At most 3 × slot entries are blocked, so a longer list always has one.
    if (u >= 3u * static_cast<uint32_t>(slot)) {
        return true;
    }
    for (uint32_t r = 0; r <= u; ++r) {
        if (Acceptable(words, slot, r)) {
            return true;
        }
    }
    return false;
}

}  // namespace

WordListLine ParseWordListLine(std::string_view text) {
    WordListLine line;
    const size_t comma = text.find(',');
    line.hasComma = comma != std::string_view::npos;
    if (line.hasComma) {
        line.correct = TrimRight(text.substr(0, comma));
        line.misspelling = TrimRight(TrimLeft(text.substr(comma + 1)));
    } else {
        line.misspelling = TrimRight(TrimLeft(text));
    }
    return line;
}

WordList ReadWordList(TextFileReader& reader) {
    WordList list;
    while (auto raw = reader.ReadWholeLine()) {
        std::string_view text = *raw;
        if (!text.empty() && text.back() == '\n') {
            text.remove_suffix(1);
        }
        if (text.empty()) {
            break;
        }
        WordListLine line = ParseWordListLine(text);
        list.wordList.push_back(std::move(line.correct));
        list.misspellings.push_back(std::move(line.misspelling));
    }
    return list;
}

std::optional<WordList> LoadWordList(const FileLookup& files) {
    auto reader = TextFileReader::Open(files, kWordListFile);
    if (!reader) {
        return std::nullopt;
    }
    return ReadWordList(*reader);
}

int Rnd(RandomService& random, int n) {
    const uint32_t r = static_cast<uint32_t>(random.Next());
    return static_cast<int>(static_cast<uint32_t>(n) * r / RandomService::kMax);
}

std::optional<GameWords> ChooseGameWords(size_t entries, RandomService& random) {
    if (entries < kWordsNeeded) {
        return std::nullopt;
    }
    // Indexes the draw can give stay within 32 bits, as the game's counters do.
    const uint32_t u = static_cast<uint32_t>(std::min<size_t>(entries - 1, INT32_MAX));
    GameWords words{};
    int slot = 1;
    while (slot <= kGameWordCount) {
        // Earlier draws can block every entry that is left; then the ten
        // draws start over, the generator going on where it is.
        if (!AnyAcceptable(words, slot, u)) {
            words.fill(0);
            slot = 1;
            continue;
        }
        uint32_t r;
        do {
            r = static_cast<uint32_t>(uint64_t{u} * static_cast<uint32_t>(random.Next()) /
                                      RandomService::kMax);
        } while (!Acceptable(words, slot, r));
        words[slot] = static_cast<int>(r);
        ++slot;
    }
    return words;
}

}  // namespace ink
