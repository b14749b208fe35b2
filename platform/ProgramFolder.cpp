#include "platform/ProgramFolder.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <set>
#include <system_error>
#include <utility>

#include "platform/FileLookup.h"
#include "platform/ProgramFiles.h"
#include "platform/TextFile.h"

namespace ink {
namespace fs = std::filesystem;
namespace {

// Changes ASCII letters only, so the result does not depend on the locale.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) {
        return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    });
    return s;
}

// A name of the program folder with forward slashes, in lower case.
std::string Comparable(std::string name) {
    std::replace(name.begin(), name.end(), '\\', '/');
    return Lower(name);
}

// Relative to Items.
bool IsWrittenByTheGame(const std::string& relative) {
    const std::string name = Comparable("Items/" + relative);
    return std::any_of(kPlayerFiles.begin(), kPlayerFiles.end(), [&name](const PlayerFile& file) {
        return !file.folder && Comparable(file.name) == name;
    });
}

bool SameBytes(const fs::path& target, const std::string& bytes) {
    std::error_code ec;
    // The sizes are compared first, so files of different length are told apart without reading
    // either.
    if (!fs::is_regular_file(target, ec) || fs::file_size(target, ec) != bytes.size() || ec) {
        return false;
    }
    const std::optional<std::string> existing = ReadFileBytes(target);
    return existing && *existing == bytes;
}

// Every regular file under the folder, sorted; a folder that is not there
// has none.
std::vector<fs::path> FilesUnder(const fs::path& folder, std::vector<std::string>& errors) {
    std::vector<fs::path> files;
    std::error_code ec;
    fs::recursive_directory_iterator it(folder, ec), end;
    if (ec) {
        errors.push_back(folder.string() + ": " + ec.message());
        return files;
    }
    for (; it != end; it.increment(ec)) {
        if (ec) {
            errors.push_back(folder.string() + ": " + ec.message());
            break;
        }
        if (it->is_regular_file(ec)) {
            files.push_back(it->path());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

// The lines of a text, without their line ends.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

std::string Describe(const fs::path& path, int error) {
    return path.string() + ": " + std::strerror(error);
}

// ".<name>.XXXXXX", the six characters being mkostemp's letters and digits;
// of the given target's name only, when there is one.
bool IsTemporaryName(const std::string& name, const std::string& of = {}) {
    constexpr size_t kSuffix = 7;
    if (name.size() < 2 + kSuffix || name[0] != '.' || name[name.size() - kSuffix] != '.') {
        return false;
    }
    if (!of.empty() && Lower(name.substr(1, name.size() - 1 - kSuffix)) != Lower(of)) {
        return false;
    }
    return std::all_of(name.end() - (kSuffix - 1), name.end(), [](unsigned char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    });
}

void RemoveStaleIn(const fs::path& folder, bool recursive, fs::file_time_type olderThan,
                   int& removed, const std::string& of = {}) {
    std::error_code ec;
    if (!fs::is_directory(fs::symlink_status(folder, ec))) {
        return;
    }
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::file_status status = it->symlink_status(ec);
        if (ec) {
            continue;
        }
        if (fs::is_directory(status)) {
            if (recursive) {
                RemoveStaleIn(it->path(), true, olderThan, removed, of);
            }
            continue;
        }
        if (!fs::is_regular_file(status) || !IsTemporaryName(it->path().filename().string(), of)) {
            continue;
        }
        const fs::file_time_type changed = fs::last_write_time(it->path(), ec);
        if (!ec && changed < olderThan && fs::remove(it->path(), ec)) {
            ++removed;
        }
    }
}

}  // namespace

int RemoveStaleTemporaryFiles(const fs::path& folder, fs::file_time_type olderThan) {
    const FileLookup lookup(folder);
    int removed = 0;
    // The set-up's own writes, anywhere under Items.
    if (const std::optional<fs::path> items = lookup.Find("Items")) {
        RemoveStaleIn(*items, true, olderThan, removed);
    }
    for (const PlayerFile& file : kPlayerFiles) {
        if (file.folder) {
            if (const std::optional<fs::path> found = lookup.Find(file.name)) {
                RemoveStaleIn(*found, false, olderThan, removed);
            }
            continue;
        }
        // Beside the file, whether or not it is there yet.
        const fs::path target = lookup.ForWriting(file.name);
        RemoveStaleIn(target.parent_path(), false, olderThan, removed, target.filename().string());
    }
    return removed;
}

std::string CatalogueWithLocalStories(const std::string& installed, const std::string& local) {
    std::string out;
    const std::vector<std::string> lines = Lines(installed);
    // Stems are compared as the catalogue's reader keeps them, without
    // trailing blanks, and in any letter case, as the files are found.
    auto stemOf = [](std::string line) {
        while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) {
            line.pop_back();
        }
        return Lower(line);
    };
    std::set<std::string> stems;
    for (size_t i = 0; i < lines.size(); ++i) {
        out += lines[i] + "\r\n";
        if (i >= 3 && i % 2 == 1) {
            stems.insert(stemOf(lines[i]));
        }
    }
    // A catalogue without its two first lines lists nothing to come after.
    if (lines.size() < 2) {
        return out;
    }
    // A last title without its stem line stands for its own stem, as the
    // reader takes it; written out, so that the pairs after it stay pairs.
    if (lines.size() % 2 == 1) {
        out += lines.back() + "\r\n";
    }
    std::vector<std::string> pairs = Lines(local);
    while (!pairs.empty() && pairs.back().empty()) {
        pairs.pop_back();
    }
    // A story an update has brought under the same name stays the installed
    // one, listed once.
    for (size_t i = 0; i + 1 < pairs.size(); i += 2) {
        if (!stems.count(stemOf(pairs[i + 1]))) {
            out += pairs[i] + "\r\n" + pairs[i + 1] + "\r\n";
        }
    }
    return out;
}

bool IsProgramFolder(const fs::path& folder) {
    const std::optional<fs::path> catalogue = FileLookup(folder).Find(kCatalogueFile);
    std::error_code ec;
    return catalogue && fs::is_regular_file(*catalogue, ec);
}

std::optional<StartFolder> ChooseStartFolder(const StartEnvironment& env) {
    if (!env.inkwardenHome.empty()) {
        fs::path home(env.inkwardenHome);
        if (home.is_relative()) {
            // "../ink" with the working folder /a/b becomes /a/ink once normalised.
            home = env.workingFolder / home;
        }
        return StartFolder{home.lexically_normal(), true};
    }
    if (IsProgramFolder(env.workingFolder)) {
        // No refresh here: content in a working folder is used as it stands.
        return StartFolder{env.workingFolder, false};
    }
    // A relative XDG_DATA_HOME is to be ignored.
    const fs::path xdg(env.xdgDataHome);
    if (!env.xdgDataHome.empty() && xdg.is_absolute()) {
        return StartFolder{xdg / "inkwarden", true};
    }
    if (env.home.empty()) {
        return std::nullopt;
    }
    return StartFolder{fs::path(env.home) / ".local" / "share" / "inkwarden", true};
}

std::optional<fs::path> FindInstalledContent(const fs::path& programDir, const fs::path& relative) {
    const fs::path content = (programDir / relative).lexically_normal();
    std::error_code ec;
    if (fs::is_regular_file(content / kCatalogueName, ec)) {
        return content;
    }
    return std::nullopt;
}

ContentUpdate UpdateProgramFolder(const fs::path& content, const fs::path& folder) {
    ContentUpdate result;
    std::error_code ec;
    for (const PlayerFile& made : kPlayerFiles) {
        if (!made.folder) {
            continue;
        }
        // An existing folder of another letter case is the player's.
        const fs::path where = FileLookup(folder).ForWriting(made.name);
        fs::create_directories(where, ec);
        if (ec) {
            result.errors.push_back(where.string() + ": " + ec.message());
        }
    }
    // Installed into the player's own folder (a prefix of ~/.local): the
    // content is already in place.
    if (fs::equivalent(content, FileLookup(folder).ForWriting("Items"), ec)) {
        return result;
    }
    const std::vector<fs::path> files = FilesUnder(content, result.errors);
    if (files.empty() && !result.Ok()) {
        return result;
    }

    const FileLookup lookup(folder);
    const std::optional<fs::path> localCatalogue = lookup.Find(kLocalCatalogue);
    const std::string localPairs =
        localCatalogue ? ReadFileBytes(*localCatalogue).value_or("") : std::string();
    std::set<std::string> installed;
    auto bringIn = [&](const fs::path& source, const std::string& relative,
                       std::vector<std::string>& unreadable) {
        const std::string name = "Items/" + relative;
        const std::optional<fs::path> existing = lookup.Find(name);
        if (existing && IsWrittenByTheGame(relative)) {
            ++result.kept;
            return;
        }
        errno = 0;
        std::optional<std::string> bytes = ReadFileBytes(source);
        if (!bytes) {
            unreadable.push_back(Describe(source, errno != 0 ? errno : EIO));
            return;
        }
        if (Lower(relative) == kCatalogueName && !localPairs.empty()) {
            *bytes = CatalogueWithLocalStories(*bytes, localPairs);
        }
        const fs::path target = existing ? *existing : lookup.ForWriting(name);
        if (existing && SameBytes(target, *bytes)) {
            ++result.unchanged;
            return;
        }
        fs::create_directories(target.parent_path(), ec);
        if (ec) {
            result.errors.push_back(target.parent_path().string() + ": " + ec.message());
            return;
        }
        // Under a temporary name renamed into place: an interrupted start
        // never leaves a file cut short.
        errno = 0;
        if (!WriteFileAtomically(target, *bytes)) {
            result.errors.push_back(Describe(target, errno != 0 ? errno : EIO));
            return;
        }
        ++result.copied;
    };
    for (const fs::path& source : files) {
        const std::string relative = source.lexically_relative(content).generic_string();
        installed.insert(Lower(relative));
        bringIn(source, relative, result.errors);
    }
    if (const std::optional<fs::path> local = lookup.Find(kLocalFolder)) {
        for (const fs::path& source : FilesUnder(*local, result.localProblems)) {
            const std::string relative = source.lexically_relative(*local).generic_string();
            if (Lower(relative) != "stories.dat" && !installed.count(Lower(relative)) &&
                !IsWrittenByTheGame(relative)) {
                bringIn(source, relative, result.localProblems);
            }
        }
    }
    return result;
}

}  // namespace ink
