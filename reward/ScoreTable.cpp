/*
 * Reads, extends and writes back the high-score file. Loading turns pairs of lines into entries
 * and tells a missing table from one refused for its size. Updating runs the whole round: load,
 * insert in rank order, cut to the limit, format and write. Scores stay text throughout and are
 * turned into numbers just for comparing.
 */
#include "reward/ScoreTable.h"

namespace ink {
namespace {

// A NUL byte is no text: left in, it would cut short the column it is shown
// in, and every entry after it with it.
std::string LineText(std::string raw) {
    std::erase(raw, '\0');
    return TrimRight(raw);
}

}  // namespace

ScoreTable ReadScoreTable(TextFileReader& reader) {
    ScoreTable table;
    // The table is seven entries long; whatever a file holds beyond them is
    // neither shown nor kept.
    while (table.entries.size() < kScoreEntriesKept) {
        auto initials = reader.ReadWholeLine();
        if (!initials) {
            break;
        }
        ScoreEntry entry;
        entry.initials = LineText(*initials);
        // Checked after trimming, so a line of nothing but blanks or NUL bytes ends the table too.
        if (entry.initials.empty()) {
            break;
        }
        if (auto score = reader.ReadWholeLine()) {
            entry.score = LineText(*score);
        }
        table.entries.push_back(std::move(entry));
        // Set just when the table fills up, so a shorter table keeps 0 as its seventh score.
        if (table.entries.size() == kScoreEntriesKept) {
            table.seventhScore = ReadDecimal(table.entries.back().score);
        }
    }
    return table;
}

namespace {

std::optional<ScoreTable> TableOf(std::optional<TextFileReader> reader, bool tooLarge) {
    // Tested before the reader, so that a refused file gives an empty, flagged table and not the
    // same nothing as a file that could not be opened.
    if (tooLarge) {
        ScoreTable refused;
        refused.tooLarge = true;
        return refused;
    }
    if (!reader) {
        return std::nullopt;
    }
    return ReadScoreTable(*reader);
}

}  // namespace

std::optional<ScoreTable> LoadScoreTable(const std::filesystem::path& path) {
    bool tooLarge = false;
    auto reader = TextFileReader::Open(path, kMaxScoreFileBytes, &tooLarge);
    return TableOf(std::move(reader), tooLarge);
}

std::optional<ScoreTable> LoadScoreTable(const FileLookup& files) {
    bool tooLarge = false;
    auto reader = TextFileReader::Open(files, kScoreFile, kMaxScoreFileBytes, &tooLarge);
    return TableOf(std::move(reader), tooLarge);
}

std::vector<ScoreEntry> InsertScore(std::vector<ScoreEntry> entries, std::string_view initials,
                                    std::string_view scoreText) {
    const int32_t score = ReadDecimal(scoreText);
    size_t at = 0;
    // Stops at the first score that is not higher, so a tie goes to the newcomer: 70 entered into
    // 90, 70, 50 lands at index 1, ahead of the older 70.
    while (at < entries.size() && score < ReadDecimal(entries[at].score)) {
        ++at;
    }
    entries.insert(entries.begin() + static_cast<ptrdiff_t>(at),
                   ScoreEntry{std::string(initials), std::string(scoreText)});
    // A full table holds eight entries for a moment. A score below all seven was put at index 7
    // and is the one dropped here.
    if (entries.size() > kScoreEntriesKept) {
        entries.resize(kScoreEntriesKept);
    }
    return entries;
}

std::string ScoreFileText(const std::vector<ScoreEntry>& entries) {
    std::string text;
    for (const ScoreEntry& e : entries) {
        text += e.initials + "\r\n" + e.score + "\r\n";
    }
    return text;
}

bool UpdateScoreFile(const std::filesystem::path& path, std::string_view initials,
                     std::string_view scoreText) {
    std::vector<ScoreEntry> entries;
    // Without a table to load, or with one refused as too large, the new entry becomes the first
    // of a fresh table.
    if (auto table = LoadScoreTable(path)) {
        entries = std::move(table->entries);
    }
    return WriteFileAtomically(path,
                               ScoreFileText(InsertScore(std::move(entries), initials, scoreText)));
}

bool UpdateScoreFile(const FileLookup& files, std::string_view initials,
                     std::string_view scoreText) {
    std::filesystem::path path = files.ForWriting(kScoreFile);
    // A file that the lookup finds is updated where it lies; the path for writing serves when
    // there is none yet.
    if (auto existing = files.Find(kScoreFile)) {
        path = *existing;
    }
    return UpdateScoreFile(path, initials, scoreText);
}

}  // namespace ink
