#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace ink::content {

// One error as a second reader meets it: its sentence with every other
// error of the story corrected and this one in [brackets], and its
// correction. The code and the rule's name go to the key only.
struct BlindItem {
    std::string title;  // the story's title, as the catalogue lists it
    std::string stem;
    std::string levels;      // the levels that show the error: "Beginning, Intermediate"
    std::string sentence;    // Windows-1252, as the story's text
    std::string correction;  // the corrected words of the bracketed stretch
    std::string code;        // without the code prefix: "3.2", "6x.1"
    std::string ruleName;
};

struct BlindSheet {
    std::string problem;  // why nothing could be read, if so
    std::vector<BlindItem> items;
};

// Every error of every catalogue story, once, at the level (0 Beginning,
// 1 Intermediate, 2 Advanced), or at any level when level is negative. An
// error that several levels show is listed once, with those levels.
// Errorless stretches answer no rule and are left out.
BlindSheet BuildBlindSheet(const std::filesystem::path& items, int level);

// What the reader is given (UTF-8): numbered errors, no codes.
std::string BlindSheetText(const BlindSheet& sheet);
// The key (UTF-8): a line per number with the code and the rule's name.
std::string BlindKeyText(const BlindSheet& sheet);

}  // namespace ink::content
