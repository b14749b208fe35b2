#include "platform/TextFile.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <limits>
#include <system_error>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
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

namespace {

// Opens without waiting: a FIFO opened for reading would otherwise block
// until a writer comes. Only a regular file is kept open.
int OpenRegularFile(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return -1;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

bool IsReadableRegularFile(const std::filesystem::path& path) {
    const int fd = OpenRegularFile(path);
    if (fd < 0) {
        return false;
    }
    ::close(fd);
    return true;
}

std::optional<std::string> ReadFileBytes(const std::filesystem::path& path, uint64_t maxBytes) {
    const int fd = OpenRegularFile(path);
    if (fd < 0) {
        return std::nullopt;
    }
    std::string bytes;
    char buffer[65536];
    while (true) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) {
            break;
        }
        if (bytes.size() + static_cast<size_t>(n) > maxBytes) {
            ::close(fd);
            return std::nullopt;
        }
        bytes.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return bytes;
}

std::optional<TextFileReader> TextFileReader::Open(const std::filesystem::path& path) {
    std::optional<std::string> bytes = ReadFileBytes(path);
    if (!bytes) {
        return std::nullopt;
    }
    return TextFileReader(std::move(*bytes));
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
    size_t end = pos_;
    while (end < data_.size() && end - pos_ < limit) {
        if (data_[end++] == '\n') {
            break;
        }
    }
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
