#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/GameState.h"
#include "game/StoryCatalogue.h"
#include "game/StoryPage.h"
#include "platform/TextFile.h"

namespace ink {

// A saved game (".ikw"): the story's stem, the level, whether errorless
// fields are on, ten counters, then one line per story field with its
// corrected flag. No header and no count: field lines run to the end.
inline constexpr size_t kSavedGameLineBuffer = 510;
inline constexpr size_t kFieldStateLineBuffer = 6;
// Larger files are refused before they are read.
inline constexpr uintmax_t kMaxSavedGameBytes = 1 << 20;

// The counter lines from line 4 in file order, with the names the tool
// reports them by: a member of the game state, or a category's corrections.
struct SavedCounter {
    const char* name = nullptr;
    int32_t GameState::*member = nullptr;  // used where category is null
    const Category* category = nullptr;

    int32_t& Of(GameState& state) const {
        return category ? state.fixed[IndexOf(*category)] : state.*member;
    }
    int32_t Of(const GameState& state) const {
        return category ? state.fixed[IndexOf(*category)] : state.*member;
    }
};
// The errors remaining and errorless found, each category's corrections in
// its saved order, the hints and the incorrect buttons.
inline constexpr std::array<SavedCounter, kCategoryCount + 4> kSavedCounters = [] {
    std::array<SavedCounter, kCategoryCount + 4> counters{};
    counters[0] = {"errorsRemaining", &GameState::errorsRemaining};
    counters[1] = {"errorlessFound", &GameState::errorlessFound};
    for (const Category& c : kCategories) {
        counters[2 + c.savedGameOrder] = {c.fixedName, nullptr, &c};
    }
    counters[kCategoryCount + 2] = {"hintsTaken", &GameState::hintsTaken};
    counters[kCategoryCount + 3] = {"incorrectButtons", &GameState::incorrectButtons};
    return counters;
}();
static_assert(
    [] {
        for (const SavedCounter& c : kSavedCounters) {
            if (!c.name) {
                return false;  // two categories with one saved place
            }
        }
        return true;
    }(),
    "every saved counter line has one counter");

// A saved game as read; a line the file does not have stays empty and
// leaves its member as it was.
struct SavedGame {
    // Line 1 without its last character, the line end the writer puts there.
    std::optional<std::string> storyName;
    std::optional<int32_t> level;
    std::optional<int32_t> errorlessFieldsOn;
    std::array<std::optional<int32_t>, kSavedCounters.size()> counters;
    // The rest of the file, six characters a read, as decimal values.
    std::vector<int32_t> fieldStates;
};

SavedGame ReadSavedGame(TextFileReader& reader);

// The saved game of this state and story, lines ended with CR LF. Sets the
// story's savePrompted, as writing its field lines always does.
std::string SavedGameText(const GameState& state, StoryPage& story);
// One line per field of the story, in the order of its field list.
void WriteFieldStates(StoryPage& story, std::string& out);
// Applies field states in order; lines beyond the fields are ignored, fields
// without a line keep their state. A field the level switched off stays
// shown as corrected.
void ReadFieldStates(const std::vector<int32_t>& states, StoryPage& story);

}  // namespace ink
