#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace ink {

// The program builds names with backslashes ("Items\data\3.htf") and spells
// the same folder in different letter cases. This maps such a name, relative
// to the program folder or absolute, to a file of this system, matching each
// part of the path whatever its case.
//
// Names are 8-bit text in the content's code page, Windows-1252; a part
// matches a file named with the same bytes or with the same characters in
// UTF-8, so every reader finds the same file for the same name.
//
// Names come from content, so by default they reach only the program folder:
// a name with a NUL byte or a ".." part, or an absolute name that does not
// start with the program folder, finds nothing. Tools that take a file named
// on their own command line ask for any path.
class FileLookup {
public:
    enum class Reach { ProgramFolder, AnyPath };

    explicit FileLookup(std::filesystem::path programFolder, Reach reach = Reach::ProgramFolder);

    const std::filesystem::path& ProgramFolder() const { return root_; }

    // The existing file or folder the name refers to, if any.
    std::optional<std::filesystem::path> Find(std::string_view name) const;
    // Where to write the name: existing folders are matched whatever their
    // case, and the rest of the path is taken as spelled.
    std::filesystem::path ForWriting(std::string_view name) const;

    // Whether a name may be looked up at all under this lookup's reach.
    bool Allows(std::string_view name) const;

private:
    std::filesystem::path Walk(std::string_view name, bool mustExist, bool* found) const;

    std::filesystem::path root_;
    Reach reach_;
};

}  // namespace ink
