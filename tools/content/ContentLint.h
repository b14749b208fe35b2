#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace ink::content {

// One thing wrong in an Items folder: the file, the line where it applies
// (0 when none does), what is wrong and how to mend it.
struct Problem {
    std::string file;
    int line = 0;
    std::string what;
    std::string mend;

    // "file:line: what; mend"
    std::string Format() const;
};

struct LintReport {
    std::vector<Problem> problems;
    // Findings that do not make the folder wrong to ship: the catalogue's
    // order by reading grade, and how thickly errors are planted.
    std::vector<Problem> warnings;
};

// Checks a whole Items folder the way the game will use it: the catalogue
// and its stories in both story folders, every story's error list at each
// level, the answer buttons that the hints lead to (run with the game's own
// hint logic), the rule pages with their links, charts and pictures, the
// sound cues, the reward word list, and the width of every row.
LintReport LintItems(const std::filesystem::path& itemsFolder);

}  // namespace ink::content
