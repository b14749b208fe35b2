#include "platform/TextFile.h"

#include <algorithm>
#include <cstring>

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
        // The next stretch starts at the LF, so only the CR is dropped: "a\r\nb" is appended as
        // "a" and then "\nb".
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
    // The check is made on the open descriptor and not on the path, so it holds for the very file
    // that will be read, even if the path is changed meanwhile.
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

std::optional<std::string> ReadFileBytes(const std::filesystem::path& path, uint64_t maxBytes,
                                         bool* tooLarge) {
    if (tooLarge) {
        *tooLarge = false;
    }
    const int fd = OpenRegularFile(path);
    if (fd < 0) {
        return std::nullopt;
    }
    const auto refuse = [&] {
        ::close(fd);
        if (tooLarge) {
            *tooLarge = true;
        }
        return std::nullopt;
    };
    // A sparse file of gigabytes is refused at once, not read first.
    struct stat st {};
    if (::fstat(fd, &st) == 0 && static_cast<uint64_t>(st.st_size) > maxBytes) {
        return refuse();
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
            return refuse();
        }
        bytes.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return bytes;
}

std::optional<TextFileReader> TextFileReader::Open(const std::filesystem::path& path,
                                                   uint64_t maxBytes, bool* tooLarge) {
    std::optional<std::string> bytes = ReadFileBytes(path, maxBytes, tooLarge);
    if (!bytes) {
        return std::nullopt;
    }
    return TextFileReader(std::move(*bytes));
}

std::optional<TextFileReader> TextFileReader::Open(const FileLookup& files, std::string_view name,
                                                   uint64_t maxBytes, bool* tooLarge) {
    if (tooLarge) {
        *tooLarge = false;
    }
    if (auto found = files.Find(name)) {
        return Open(*found, maxBytes, tooLarge);
    }
    return std::nullopt;
}

std::optional<std::string> TextFileReader::ReadLine(size_t bufferSize) {
    // One place of the buffer size is set aside below, so a size under 2 leaves no room for a
    // character and would give empty lines without ever moving on.
    if (AtEnd() || bufferSize < 2) {
        return std::nullopt;
    }
    const size_t limit = bufferSize - 1;
    const size_t available = std::min(data_.size() - pos_, limit);
    const char* start = data_.data() + pos_;
    // The search covers only what may be returned. With a bufferSize of 4, "abcdef\n" comes back
    // as "abc", "def" and "\n" in three calls.
    const void* lineEnd = std::memchr(start, '\n', available);
    const size_t end =
        pos_ +
        (lineEnd ? static_cast<size_t>(static_cast<const char*>(lineEnd) - start) + 1 : available);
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
    // One above the largest int32_t, which is the magnitude of the smallest. Holding the value
    // there after each digit keeps the multiplication far from overflowing however long the number
    // is. It lets "-2147483648" through exactly, while the same digits without a sign are cut to
    // 2147483647 at the end.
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
    // Answered first, because size() - 1 would wrap round to a huge count.
    if (line.empty()) {
        return {};
    }
    return std::string(line.substr(0, line.size() - 1));
}

namespace {

// One write may take fewer bytes than asked, so the loop goes on from where the last one stopped.
// A result of 0 counts as failure, since retrying it could go on for ever.
bool WriteAll(int fd, std::string_view bytes) {
    size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        written += static_cast<size_t>(n);
    }
    return true;
}

// The mode a new file gets from open(..., 0666): what the umask leaves.
mode_t NewFileMode() {
    // The umask can only be read by setting it, so it is cleared and then put back. With a mask of
    // 022 the result is 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    // A fresh name, created exclusively: it never follows a link somebody
    // left there, and two writers never share one temporary file.
    std::string temp = (folder / ("." + path.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    struct stat old {};
    // The link itself is replaced, so a link's target lends no permissions.
    const mode_t mode = (::lstat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode))
                            ? (old.st_mode & 07777)
                            : NewFileMode();
    bool ok = ::fchmod(fd, mode) == 0 && WriteAll(fd, bytes) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (!ok || std::rename(temp.c_str(), path.c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    // The rename is only lasting once the folder itself is on disk. Once
    // renamed, the new file is in place whatever this reports.
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

bool AppendToFile(const std::filesystem::path& path, std::string_view bytes) {
    // Never through a link (a log in a shared folder must not reach a file
    // elsewhere), and only into a regular file: a FIFO is not waited on.
    const int fd = ::open(
        path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) {
        return false;
    }
    struct stat before {};
    if (::fstat(fd, &before) != 0 || !S_ISREG(before.st_mode)) {
        ::close(fd);
        return false;
    }
    bool ok = WriteAll(fd, bytes);
    // Take back what part of the bytes got in, so the file keeps only whole
    // records. Nothing more can be done when that fails too.
    if (!ok && ::ftruncate(fd, before.st_size) != 0) {
        ok = false;
    }
    ok = (::close(fd) == 0) && ok;
    return ok;
}

}  // namespace ink
