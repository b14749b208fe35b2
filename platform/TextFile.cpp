#include "platform/TextFile.h"

#include <algorithm>
#include <cstring>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <limits>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace ink {

TextFileReader::TextFileReader(std::string bytes) {
    // Only CR LF pairs change; copy the stretches between them whole.
    if (bytes.find("\r\n") == std::string::npos) {
        data_ = std::move(bytes);
        return;
    }
    data_.reserve(bytes.size());
    size_t from = 0;
    for (size_t at = bytes.find("\r\n"); at != std::string::npos; at = bytes.find("\r\n", at + 2)) {
        data_.append(bytes, from, at - from);
        from = at + 1;
    }
    data_.append(bytes, from, std::string::npos);
}

std::optional<TextFileReader> TextFileReader::Open(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        return std::nullopt;
    }
    return TextFileReader(std::move(bytes));
}

std::optional<TextFileReader> TextFileReader::Open(const FileLookup& files, std::string_view name) {
    if (auto found = files.Find(name)) {
        return Open(*found);
    }
    return std::nullopt;
}

std::optional<std::string> TextFileReader::ReadLine(size_t bufferSize) {
    if (AtEnd() || bufferSize < 2) {
        return std::nullopt;
    }
    const size_t limit = bufferSize - 1;
    const size_t available = std::min(data_.size() - pos_, limit);
    const char* start = data_.data() + pos_;
    const void* lineEnd = std::memchr(start, '\n', available);
    const size_t end =
        pos_ + (lineEnd ? static_cast<size_t>(static_cast<const char*>(lineEnd) - start) + 1
                        : available);
    std::string line = data_.substr(pos_, end - pos_);
    pos_ = end;
    return line;
}

std::optional<std::string> TextFileReader::ReadWholeLine() {
    return ReadLine(std::numeric_limits<size_t>::max());
}

bool IsCSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

int32_t ReadDecimal(std::string_view line) {
    size_t i = 0;
    while (i < line.size() && IsCSpace(line[i])) {
        ++i;
    }
    bool negative = false;
    if (i < line.size() && (line[i] == '+' || line[i] == '-')) {
        negative = line[i] == '-';
        ++i;
    }
    int64_t value = 0;
    constexpr int64_t kCap = int64_t{std::numeric_limits<int32_t>::max()} + 1;
    for (; i < line.size() && line[i] >= '0' && line[i] <= '9'; ++i) {
        value = value * 10 + (line[i] - '0');
        if (value > kCap) {
            value = kCap;
        }
    }
    if (negative) {
        value = -value;
    }
    if (value > std::numeric_limits<int32_t>::max()) {
        value = std::numeric_limits<int32_t>::max();
    }
    return static_cast<int32_t>(value);
}

std::string TrimRight(std::string_view text) {
    size_t end = text.size();
    while (end > 0 && IsCSpace(text[end - 1])) {
        --end;
    }
    return std::string(text.substr(0, end));
}

std::string DropLastChar(std::string_view line) {
    if (line.empty()) {
        return {};
    }
    return std::string(line.substr(0, line.size() - 1));
}

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::path temp = path;
    temp += ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        return false;
    }
    size_t written = 0;
    while (written < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n <= 0) {
            ::close(fd);
            ::unlink(temp.c_str());
            return false;
        }
        written += static_cast<size_t>(n);
    }
    const bool synced = ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (!synced || !closed) {
        ::unlink(temp.c_str());
        return false;
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    return true;
}

}  // namespace ink
