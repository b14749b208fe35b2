#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace ink {

// The program builds names with backslashes ("Items\data\3.htf") and spells
// the same folder in different letter cases. This maps such a name, relative
// to the program folder or absolute, to a file of this system, matching each
// part of the path whatever its case.
class FileLookup {
public:
    explicit FileLookup(std::filesystem::path programFolder);

    const std::filesystem::path& ProgramFolder() const { return root_; }

    // The existing file or folder the name refers to, if any.
    std::optional<std::filesystem::path> Find(std::string_view name) const;
    // Where to write the name: existing folders are matched whatever their
    // case, and the rest of the path is taken as spelled.
    std::filesystem::path ForWriting(std::string_view name) const;

private:
    std::filesystem::path Walk(std::string_view name, bool mustExist, bool* found) const;

    std::filesystem::path root_;
};

}  // namespace ink
