#pragma once

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "platform/FileLookup.h"

namespace ink::content {

// A program folder in which the folder to check is called "Items", as the
// game's paths need.
class ProgramFolder {
public:
    explicit ProgramFolder(const std::filesystem::path& items) {
        std::error_code ec;
        std::filesystem::path absolute = std::filesystem::absolute(items, ec).lexically_normal();
        if (absolute.filename().empty()) {
            absolute = absolute.parent_path();
        }
        if (LowerName(absolute.filename().string()) == "items") {
            root_ = absolute.parent_path();
            return;
        }
        static std::atomic<int> counter{0};
        temp_ = std::filesystem::temp_directory_path(ec) /
                ("inkwarden-lint-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(temp_, ec);
        std::filesystem::create_directory_symlink(absolute, temp_ / "Items", ec);
        root_ = temp_;
    }
    ~ProgramFolder() {
        if (!temp_.empty()) {
            std::error_code ec;
            std::filesystem::remove(temp_ / "Items", ec);
            std::filesystem::remove(temp_, ec);
        }
    }
    ProgramFolder(const ProgramFolder&) = delete;
    ProgramFolder& operator=(const ProgramFolder&) = delete;
    const std::filesystem::path& Root() const { return root_; }

private:
    static std::string LowerName(std::string s) {
        for (char& c : s) {
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        return s;
    }

    std::filesystem::path root_;
    std::filesystem::path temp_;
};

// The bytes of a file that the lookup finds by the game's name for it, or
// nothing when it is not a readable file.
inline std::optional<std::string> ReadFoundFile(const FileLookup& files, const std::string& name) {
    auto found = files.Find(name);
    std::error_code ec;
    if (!found || !std::filesystem::is_regular_file(*found, ec)) {
        return std::nullopt;
    }
    std::ifstream in(*found, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The names of the files of a folder (found by the game's name for it) that
// end in the extension, whatever its letter case; sorted.
inline std::vector<std::string> FoundFilesEnding(const FileLookup& files, const std::string& folder,
                                                 const std::string& extension) {
    std::vector<std::string> names;
    auto dir = files.Find(folder);
    std::error_code ec;
    if (!dir || !std::filesystem::is_directory(*dir, ec)) {
        return names;
    }
    for (const auto& entry : std::filesystem::directory_iterator(*dir, ec)) {
        const std::string name = entry.path().filename().string();
        if (!entry.is_regular_file(ec) || name.size() <= extension.size()) {
            continue;
        }
        std::string tail = name.substr(name.size() - extension.size());
        std::transform(tail.begin(), tail.end(), tail.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (tail == extension) {
            names.push_back(name);
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace ink::content
