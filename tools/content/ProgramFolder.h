#pragma once

#include <unistd.h>

#include <atomic>
#include <cctype>
#include <filesystem>
#include <string>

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

}  // namespace ink::content
