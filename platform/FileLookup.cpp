/*
 * Resolves the file names the program uses to paths, ignoring letter case and accepting either
 * slash. Allows turns away names outside the chosen reach, then Walk follows the name part by part
 * from the program folder, or from the root for an absolute name of any path. Find wants the whole
 * path to exist, while ForWriting keeps the given spelling of parts that match nothing, so that a
 * new file can be named.
 */
#include "platform/FileLookup.h"

#include <string>
#include <system_error>
#include <vector>

#include "platform/TextCodec.h"

namespace ink {
namespace {

// Changes A to Z only, so the bytes of UTF-8 or 8-bit letters pass through as they are.
char LowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        if (LowerAscii(a[i]) != LowerAscii(b[i])) {
            return false;
        }
    }
    return true;
}

// Empty parts vanish: "/a//b/" gives a and b. The leading separator is lost too, so Walk looks at
// it before splitting.
std::vector<std::string> SplitParts(std::string_view name) {
    std::vector<std::string> parts;
    std::string current;
    for (char c : name) {
        if (c == '\\' || c == '/') {
            if (!current.empty()) {
                parts.push_back(current);
            }
            current.clear();
        } else {
            current.push_back(c);
        }
    }
    if (!current.empty()) {
        parts.push_back(current);
    }
    return parts;
}

bool IsSeparator(char c) {
    return c == '\\' || c == '/';
}

// The program folder as the game spells it in front of a name: its own
// spelling, with either separator.
bool StartsWithFolder(std::string_view name, const std::string& folder) {
    if (folder.empty() || name.size() <= folder.size()) {
        return false;
    }
    for (size_t i = 0; i < folder.size(); ++i) {
        const bool both = IsSeparator(folder[i]) && IsSeparator(name[i]);
        if (!both && folder[i] != name[i]) {
            return false;
        }
    }
    // The folder must end at a separator: with "/opt/ink", the name "/opt/ink/a" passes but
    // "/opt/ink2/a" does not.
    return IsSeparator(name[folder.size()]) || IsSeparator(folder.back());
}

}  // namespace

FileLookup::FileLookup(std::filesystem::path programFolder, Reach reach)
    : root_(std::move(programFolder)), reach_(reach) {}

bool FileLookup::Allows(std::string_view name) const {
    // The empty test also protects the calls to front() here and in Walk. A zero byte would cut
    // the name short in the system's file calls.
    if (name.empty() || name.find('\0') != std::string_view::npos) {
        return false;
    }
    if (reach_ == Reach::AnyPath) {
        return true;
    }
    if (IsSeparator(name.front()) && !StartsWithFolder(name, root_.string())) {
        return false;
    }
    for (const std::string& part : SplitParts(name)) {
        // Whole parts are compared, so a name such as "a..b" is still allowed.
        if (part == "..") {
            return false;
        }
    }
    return true;
}

std::filesystem::path FileLookup::Walk(std::string_view name, bool mustExist, bool* found) const {
    *found = false;
    if (!Allows(name)) {
        return {};
    }
    std::filesystem::path current = root_;
    if (IsSeparator(name.front())) {
        if (reach_ == Reach::ProgramFolder) {
            // Allows has already matched the folder at the front, so its length can simply be cut
            // off.
            name.remove_prefix(root_.string().size());
        } else {
            current = std::filesystem::path("/");
        }
    }
    std::error_code ec;
    // Turns false at the first part that matches nothing; later parts are then appended without
    // looking at the disk.
    bool matching = true;
    const std::vector<std::string> parts = SplitParts(name);
    for (size_t i = 0; i < parts.size(); ++i) {
        const std::string& part = parts[i];
        if (part == ".") {
            continue;
        }
        if (part == "..") {  // only for names of any path
            current /= part;
            continue;
        }
        std::filesystem::path exact = current / part;
        // The exact spelling wins over entries that differ only in case, and saves reading the
        // directory.
        if (matching && std::filesystem::exists(exact, ec)) {
            current = exact;
            continue;
        }
        // The same characters as the file system spells them, when the part
        // holds any beyond ASCII.
        const std::string utf8 = Cp1252ToUtf8(part);
        if (matching && utf8 != part && std::filesystem::exists(current / utf8, ec)) {
            current /= utf8;
            continue;
        }
        const QString wanted = FromCp1252(part);
        bool matched = false;
        // The first match ends the scan, so among entries that differ only in case the directory's
        // own order decides.
        if (matching && std::filesystem::is_directory(current, ec)) {
            for (const auto& entry : std::filesystem::directory_iterator(current, ec)) {
                const std::string entryName = entry.path().filename().string();
                // The entry's name is UTF-8, or 8-bit bytes as a copy from
                // elsewhere may have left them.
                if (SameIgnoringCase(entryName, part) ||
                    (utf8 != part &&
                     (QString::fromStdString(entryName).compare(wanted, Qt::CaseInsensitive) == 0 ||
                      FromCp1252(entryName).compare(wanted, Qt::CaseInsensitive) == 0))) {
                    current = entry.path();
                    matched = true;
                    break;
                }
            }
        }
        if (!matched) {
            if (mustExist) {
                return {};
            }
            matching = false;
            current = exact;
        }
    }
    *found = matching && std::filesystem::exists(current, ec);
    return current;
}

std::optional<std::filesystem::path> FileLookup::Find(std::string_view name) const {
    bool found = false;
    std::filesystem::path p = Walk(name, true, &found);
    if (!found) {
        return std::nullopt;
    }
    return p;
}

std::filesystem::path FileLookup::ForWriting(std::string_view name) const {
    bool found = false;
    // The flag is dropped because a missing file is fine here. A refused name gives an empty path,
    // which callers must be ready for.
    return Walk(name, false, &found);
}

}  // namespace ink
