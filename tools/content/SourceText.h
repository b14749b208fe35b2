#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/content/Diagnostics.h"

namespace ink::content {

// A source file as the parsers see it: its lines in the game's 8-bit text,
// one byte per character, so that a column is a byte index plus one.
struct SourceText {
    std::string name;  // as given, for messages
    std::vector<std::string> lines;
    // Characters that could not be converted, already reported; a source
    // with any compiles to nothing.
    int unshowable = 0;
};

// Authors write in whatever their editor saves: UTF-8 (with or without a byte
// order mark) is converted; a file that is not UTF-8 is taken as Windows-1252
// already. Characters the game cannot show are reported. Line ends may be
// LF or CR LF.
SourceText DecodeSource(std::string name, std::string_view bytes, Diagnostics& diagnostics);
[[nodiscard]] std::optional<SourceText> ReadSource(const std::filesystem::path& path,
                                                   Diagnostics& diagnostics);

}  // namespace ink::content
