#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/FileLookup.h"
#include "platform/ProgramFiles.h"
#include "platform/TextFile.h"

namespace ink {

inline constexpr size_t kScoreEntriesKept = 7;

// One line of initials and one of the score, kept as the text they are
// shown as.
struct ScoreEntry {
    std::string initials;
    std::string score;
    bool operator==(const ScoreEntry&) const = default;
};

struct ScoreTable {
    std::vector<ScoreEntry> entries;  // best first, in the file's order
    // The seventh entry's score; 0 when there is no seventh entry.
    int32_t seventhScore = 0;
    // The file was refused unread as too large to be a score table; the
    // table is then empty, and the next high score starts a new file.
    bool tooLarge = false;
};

// Seven entries take a few dozen bytes; a file larger than this is not a
// score table.
inline constexpr uint64_t kMaxScoreFileBytes = uint64_t{64} << 10;
inline constexpr const char* kScoreFileTooLargeText =
    "The score.dat file is larger than 64 KB, so it cannot be a high-score table. "
    "Its scores are not shown, and the next high score starts a new table.";

// At most seven entries, up to the end of the file or the first empty
// initials line; NUL bytes and trailing white space go from every line, a
// missing score line is empty.
ScoreTable ReadScoreTable(TextFileReader& reader);
[[nodiscard]] std::optional<ScoreTable> LoadScoreTable(const std::filesystem::path& path);
[[nodiscard]] std::optional<ScoreTable> LoadScoreTable(const FileLookup& files);

// Enters the new entry before the first one whose score it equals or beats,
// and keeps the first seven.
std::vector<ScoreEntry> InsertScore(std::vector<ScoreEntry> entries, std::string_view initials,
                                    std::string_view scoreText);
// The file's bytes: two CR LF lines an entry.
std::string ScoreFileText(const std::vector<ScoreEntry>& entries);

// Reads the table, enters the new entry and writes the table back through a
// temporary file, so a failed write keeps the old table whole. False when it
// could not be written; the game reports nothing.
[[nodiscard]] bool UpdateScoreFile(const std::filesystem::path& path, std::string_view initials,
                                   std::string_view scoreText);
[[nodiscard]] bool UpdateScoreFile(const FileLookup& files, std::string_view initials,
                                   std::string_view scoreText);

}  // namespace ink
