#pragma once

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>
#include <vector>

#include "tools/content/Diagnostics.h"

// Small text helpers shared by the source parsers.
namespace ink::content::text {

inline bool IsBlank(char c) {
    return c == ' ' || c == '\n' || c == '\t' || c == '\r';
}

inline std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

inline std::string Trim(std::string_view s) {
    size_t a = 0;
    size_t b = s.size();
    while (a < b && IsBlank(s[a])) {
        ++a;
    }
    while (b > a && IsBlank(s[b - 1])) {
        --b;
    }
    return std::string(s.substr(a, b - a));
}

// Runs of blanks and line breaks become one blank; a blank at either end
// stays, as one blank.
inline std::string Collapse(std::string_view s) {
    std::string out;
    bool pendingBlank = false;
    for (char c : s) {
        if (IsBlank(c)) {
            pendingBlank = true;
            continue;
        }
        if (pendingBlank) {
            out += ' ';
        }
        pendingBlank = false;
        out += c;
    }
    if (pendingBlank) {
        out += ' ';
    }
    return out;
}

// Lowercase, without blanks, hyphens or underscores: "Bold Red" and
// "bold-red" name the same style.
inline std::string Key(std::string_view s) {
    std::string out;
    for (char c : Lower(s)) {
        if (!IsBlank(c) && c != '-' && c != '_') {
            out += c;
        }
    }
    return out;
}

inline bool IsComment(std::string_view line) {
    return Trim(line).rfind("//", 0) == 0;
}
inline bool IsEmptyLine(std::string_view line) {
    return Trim(line).empty();
}

// A paragraph's characters joined from its lines, with the place each came
// from; every line ends with a line break.
struct Chars {
    std::string text;
    std::vector<SourcePos> pos;

    void AddLine(const std::string& line, int lineNumber) {
        for (size_t c = 0; c < line.size(); ++c) {
            text += line[c];
            pos.push_back({lineNumber, int(c) + 1});
        }
        text += '\n';
        pos.push_back({lineNumber, int(line.size()) + 1});
    }
    SourcePos At(size_t i) const { return i < pos.size() ? pos[i] : SourcePos{}; }
};

}  // namespace ink::content::text
