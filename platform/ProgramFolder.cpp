#include "platform/ProgramFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/FileLookup.h"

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

std::optional<std::string> ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        return std::nullopt;
    }
    return bytes;
}

bool SameBytes(const fs::path& target, const std::string& bytes) {
    std::error_code ec;
    if (!fs::is_regular_file(target, ec) || fs::file_size(target, ec) != bytes.size() || ec) {
        return false;
    }
    const std::optional<std::string> existing = ReadAll(target);
    return existing && *existing == bytes;
}

std::string Describe(const fs::path& path, int error) {
    return path.string() + ": " + std::strerror(error);
}

// A temporary file of a name no one else uses, filled, flushed to the disk
// and renamed over the target; on any failure the target stays as it was.
std::optional<std::string> ReplaceFile(const fs::path& target, const std::string& bytes) {
    std::string pattern =
        (target.parent_path() / ("." + target.filename().string() + ".new-XXXXXX")).string();
    const int fd = mkstemp(pattern.data());
    if (fd < 0) {
        return Describe(target, errno);
    }
    int error = 0;
    fchmod(fd, 0644);
    size_t done = 0;
    while (done < bytes.size() && error == 0) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno != EINTR) {
                error = errno;
            }
        } else {
            done += static_cast<size_t>(n);
        }
    }
    if (error == 0 && fsync(fd) != 0) {
        error = errno;
    }
    if (close(fd) != 0 && error == 0) {
        error = errno;
    }
    if (error == 0 && std::rename(pattern.c_str(), target.c_str()) != 0) {
        error = errno;
    }
    if (error != 0) {
        unlink(pattern.c_str());
        return Describe(target, error);
    }
    return std::nullopt;
}

void SyncFolder(const fs::path& folder) {
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
}

}  // namespace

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
    std::vector<fs::path> touchedFolders;
    for (const fs::path& source : files) {
        const std::string relative = source.lexically_relative(content).generic_string();
        const std::string name = "Items/" + relative;
        const std::optional<fs::path> existing = lookup.Find(name);
        if (existing && IsWrittenByTheGame(relative)) {
            ++result.kept;
            continue;
        }
        const std::optional<std::string> bytes = ReadAll(source);
        if (!bytes) {
            result.errors.push_back(Describe(source, errno));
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
        if (std::optional<std::string> error = ReplaceFile(target, *bytes)) {
            result.errors.push_back(*error);
            continue;
        }
        ++result.copied;
        if (std::find(touchedFolders.begin(), touchedFolders.end(), target.parent_path()) ==
            touchedFolders.end()) {
            touchedFolders.push_back(target.parent_path());
        }
    }
    // The renames themselves survive a power cut only once their folders are.
    for (const fs::path& touched : touchedFolders) {
        SyncFolder(touched);
    }
    return result;
}

}  // namespace ink
