#include "platform/FileLookup.h"

#include <string>
#include <system_error>
#include <vector>

namespace ink {
namespace {

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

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

}  // namespace

FileLookup::FileLookup(std::filesystem::path programFolder) : root_(std::move(programFolder)) {}

std::filesystem::path FileLookup::Walk(std::string_view name, bool mustExist, bool* found) const {
    *found = false;
    if (name.empty()) {
        return {};
    }
    const bool absolute = name.front() == '/' || name.front() == '\\';
    std::filesystem::path current = absolute ? std::filesystem::path("/") : root_;
    std::error_code ec;
    bool matching = true;
    const std::vector<std::string> parts = SplitParts(name);
    for (size_t i = 0; i < parts.size(); ++i) {
        const std::string& part = parts[i];
        if (part == "." || part == "..") {
            current /= part;
            continue;
        }
        std::filesystem::path exact = current / part;
        if (matching && std::filesystem::exists(exact, ec)) {
            current = exact;
            continue;
        }
        bool matched = false;
        if (matching && std::filesystem::is_directory(current, ec)) {
            for (const auto& entry : std::filesystem::directory_iterator(current, ec)) {
                const std::string entryName = entry.path().filename().string();
                if (SameIgnoringCase(entryName, part)) {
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
    return Walk(name, false, &found);
}

}  // namespace ink
