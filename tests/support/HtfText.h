#pragma once

#include <initializer_list>
#include <string>

namespace ink::test {

// Joins lines into page-file text, each ended by a line break.
inline std::string Lines(std::initializer_list<std::string> lines) {
    std::string out;
    for (const std::string& l : lines) {
        out += l;
        out += '\n';
    }
    return out;
}

// One field record with single-line segments given as {shown, corrected}.
inline std::string FieldRecord(const std::string& code, const std::string& shown,
                               const std::string& corrected, int rowEnd, int type = 14) {
    return Lines({"", std::to_string(type), std::to_string(rowEnd), code, "start", "0", "0", shown,
                  "0", "0", corrected, "end"});
}

inline std::string TextRecord(const std::string& text, int rowEnd, int type = 13) {
    return Lines({text, std::to_string(type), std::to_string(rowEnd)});
}

}  // namespace ink::test
