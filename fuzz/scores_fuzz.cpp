// The reward game's score table reader, fed any bytes: what it reads is
// entered into and written back unchanged.

#include <cstdint>
#include <string>

#include "fuzz/FuzzCheck.h"
#include "reward/ScoreTable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    ink::TextFileReader reader(bytes);
    const ink::ScoreTable table = ink::ReadScoreTable(reader);
    FUZZ_CHECK(table.entries.size() <= ink::kScoreEntriesKept);
    for (const ink::ScoreEntry& e : table.entries) {
        FUZZ_CHECK(!e.initials.empty());
        FUZZ_CHECK(e.initials.find('\0') == std::string::npos);
        FUZZ_CHECK(e.score.find('\0') == std::string::npos);
    }
    FUZZ_CHECK(table.entries.size() >= ink::kScoreEntriesKept || table.seventhScore == 0);

    const auto entered = ink::InsertScore(table.entries, "NEW", "250");
    FUZZ_CHECK(entered.size() <= ink::kScoreEntriesKept);
    FUZZ_CHECK(entered.size() == std::min(table.entries.size() + 1, ink::kScoreEntriesKept));

    // Written and read again, the table is the same.
    ink::TextFileReader again(ink::ScoreFileText(entered));
    FUZZ_CHECK(ink::ReadScoreTable(again).entries == entered);
    return 0;
}
