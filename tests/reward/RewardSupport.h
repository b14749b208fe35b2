#pragma once

#include <string>

#include "reward/WordList.h"

namespace ink::test {

// A word list of n entries "wordK, wrdK", each spelling its own.
inline WordList NumberedWords(int n) {
    WordList list;
    for (int i = 0; i < n; ++i) {
        list.wordList.push_back("word" + std::to_string(i));
        list.misspellings.push_back("wrd" + std::to_string(i));
    }
    return list;
}

inline std::string NumberedWordFile(int n) {
    std::string text;
    for (int i = 0; i < n; ++i) {
        text += "word" + std::to_string(i) + ", wrd" + std::to_string(i) + "\r\n";
    }
    return text;
}

}  // namespace ink::test
