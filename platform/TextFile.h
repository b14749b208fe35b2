#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/FileLookup.h"

namespace ink {

// The most any read takes unless it names a smaller limit.
inline constexpr uint64_t kMaxReadBytes = uint64_t{1} << 30;

// Reads a file the way text-mode line reads behave: CR LF arrives as LF, a
// lone CR stays, and a read into a buffer of n bytes takes at most n - 1
// characters, stopping after the LF, which is kept.
class TextFileReader {
public:
    explicit TextFileReader(std::string bytes);

    // Files larger than maxBytes are refused unread; tooLarge, when given,
    // tells that refusal from a missing or unreadable file.
    [[nodiscard]] static std::optional<TextFileReader> Open(const std::filesystem::path& path,
                                                            uint64_t maxBytes = kMaxReadBytes,
                                                            bool* tooLarge = nullptr);
    // A file named the program's way ("Items\\data\\3.htf"), whatever its case.
    [[nodiscard]] static std::optional<TextFileReader> Open(const FileLookup& files,
                                                            std::string_view name,
                                                            uint64_t maxBytes = kMaxReadBytes,
                                                            bool* tooLarge = nullptr);

    // No line at all once the end of the file has been reached.
    std::optional<std::string> ReadLine(size_t bufferSize);
    // A line of any length.
    std::optional<std::string> ReadWholeLine();
    bool AtEnd() const { return pos_ >= data_.size(); }

private:
    std::string data_;
    size_t pos_ = 0;
};

// The whole content of a regular file. Anything else (a folder, a FIFO, a
// device) is refused at once rather than waited on, as is a file larger than
// maxBytes: one that is so already is refused before a byte is read, one
// that grows beyond it while read is refused too. tooLarge, when given, is
// set when that was the reason.
[[nodiscard]] std::optional<std::string> ReadFileBytes(const std::filesystem::path& path,
                                                       uint64_t maxBytes = kMaxReadBytes,
                                                       bool* tooLarge = nullptr);
// Whether the path names a regular file that can be opened for reading.
bool IsReadableRegularFile(const std::filesystem::path& path);

// Blank, tab, LF, vertical tab, form feed and CR.
bool IsCSpace(char c);
// Skips leading white space, takes an optional sign and the digits after it;
// no digits gives 0. Values beyond 32 bits saturate.
int32_t ReadDecimal(std::string_view line);
std::string TrimRight(std::string_view text);
// A line read as text loses its last character, which is normally its break.
std::string DropLastChar(std::string_view line);

// Writes to a fresh temporary file beside the target (created exclusively,
// so it never follows a link), syncs it, renames it over the target and syncs
// the folder. On any failure the old file stays whole and false is returned.
// An existing target keeps its permissions. Lines should already end in
// CR LF where the format asks for it.
[[nodiscard]] bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// Appends the bytes in one write, creating the file when it does not exist;
// the file is never truncated. A write that fails part-way is taken back.
// Like the atomic writer, it never writes through a link: a link, or
// anything but a regular file, at the path is refused.
[[nodiscard]] bool AppendToFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace ink
