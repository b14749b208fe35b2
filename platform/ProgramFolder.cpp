#include "platform/ProgramFolder.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>

#include "platform/FileLookup.h"
#include "platform/TextFile.h"

namespace ink {
namespace fs = std::filesystem;
namespace {

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) {
        return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    });
    return s;
}

// Relative to Items, in lower case.
bool IsWrittenByTheGame(const std::string& relative) {
    const std::string name = Lower(relative);
    return name == "setup.dat" || name == "glf/score.dat";
}

bool SameBytes(const fs::path& target, const std::string& bytes) {
    std::error_code ec;
    if (!fs::is_regular_file(target, ec) || fs::file_size(target, ec) != bytes.size() || ec) {
        return false;
    }
    const std::optional<std::string> existing = ReadFileBytes(target);
    return existing && *existing == bytes;
}

std::string Describe(const fs::path& path, int error) {
    return path.string() + ": " + std::strerror(error);
}

// ".<name>.XXXXXX", the six characters being mkostemp's letters and digits.
bool IsTemporaryName(const std::string& name) {
    constexpr size_t kSuffix = 7;
    if (name.size() < 2 + kSuffix || name[0] != '.' || name[name.size() - kSuffix] != '.') {
        return false;
    }
    return std::all_of(name.end() - (kSuffix - 1), name.end(), [](unsigned char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    });
}

void RemoveStaleIn(const fs::path& folder, bool recursive, fs::file_time_type olderThan,
                   int& removed) {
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
                RemoveStaleIn(it->path(), true, olderThan, removed);
            }
            continue;
        }
        if (!fs::is_regular_file(status) || !IsTemporaryName(it->path().filename().string())) {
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
    for (const auto& [name, recursive] :
         {std::pair{"Items", true}, std::pair{"Saved", false}, std::pair{"stats", false}}) {
        if (const std::optional<fs::path> found = lookup.Find(name)) {
            RemoveStaleIn(*found, recursive, olderThan, removed);
        }
    }
    return removed;
}

bool IsProgramFolder(const fs::path& folder) {
    const std::optional<fs::path> catalogue = FileLookup(folder).Find("Items\\game.dat");
    std::error_code ec;
    return catalogue && fs::is_regular_file(*catalogue, ec);
}

std::optional<StartFolder> ChooseStartFolder(const StartEnvironment& env) {
    if (!env.inkwardenHome.empty()) {
        fs::path home(env.inkwardenHome);
        if (home.is_relative()) {
            home = env.workingFolder / home;
        }
        return StartFolder{home.lexically_normal(), true};
    }
    if (IsProgramFolder(env.workingFolder)) {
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
    if (fs::is_regular_file(content / "game.dat", ec)) {
        return content;
    }
    return std::nullopt;
}

ContentUpdate UpdateProgramFolder(const fs::path& content, const fs::path& folder) {
    ContentUpdate result;
    std::error_code ec;
    for (const char* made : {"Saved", "stats"}) {
        // An existing folder of another letter case is the player's.
        const fs::path where = FileLookup(folder).ForWriting(made);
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
    std::vector<fs::path> files;
    fs::recursive_directory_iterator it(content, ec), end;
    if (ec) {
        result.errors.push_back(content.string() + ": " + ec.message());
        return result;
    }
    for (; it != end; it.increment(ec)) {
        if (ec) {
            result.errors.push_back(content.string() + ": " + ec.message());
            break;
        }
        if (it->is_regular_file(ec)) {
            files.push_back(it->path());
        }
    }
    std::sort(files.begin(), files.end());

    const FileLookup lookup(folder);
    for (const fs::path& source : files) {
        const std::string relative = source.lexically_relative(content).generic_string();
        const std::string name = "Items/" + relative;
        const std::optional<fs::path> existing = lookup.Find(name);
        if (existing && IsWrittenByTheGame(relative)) {
            ++result.kept;
            continue;
        }
        errno = 0;
        const std::optional<std::string> bytes = ReadFileBytes(source);
        if (!bytes) {
            result.errors.push_back(Describe(source, errno != 0 ? errno : EIO));
            continue;
        }
        const fs::path target = existing ? *existing : lookup.ForWriting(name);
        if (existing && SameBytes(target, *bytes)) {
            ++result.unchanged;
            continue;
        }
        fs::create_directories(target.parent_path(), ec);
        if (ec) {
            result.errors.push_back(target.parent_path().string() + ": " + ec.message());
            continue;
        }
        // Under a temporary name renamed into place: an interrupted start
        // never leaves a file cut short.
        errno = 0;
        if (!WriteFileAtomically(target, *bytes)) {
            result.errors.push_back(Describe(target, errno != 0 ? errno : EIO));
            continue;
        }
        ++result.copied;
    }
    return result;
}

}  // namespace ink
