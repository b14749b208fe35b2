#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "game/GameState.h"
#include "game/StoryPage.h"
#include "platform/FileLookup.h"
#include "platform/LocalTime.h"
#include "platform/Messages.h"
#include "records/SavedGame.h"

namespace ink {

// The window side of a restore; the tool's restore, without windows, takes
// these as they are and does nothing.
class RestoreSteps {
public:
    virtual ~RestoreSteps() = default;
    // Hides the guide with its charts and forgets its page.
    virtual void HideGuideAndForgetPage() const {}
    // Loads the story's picture (a full path) into the illustration window.
    virtual void LoadPicture(const std::string& path) const {}
    // Shows the story window and gives it the focus.
    virtual void ShowStory() const {}
    // The story window's new caption.
    virtual void SetCaption(const std::string& caption) const {}
};

// Reads a saved game and checks it before anything of the game in progress
// changes. Nothing when it cannot be read or its stem names no story here;
// `error` then holds the message to show.
[[nodiscard]] std::optional<SavedGame> OpenSavedGame(const std::filesystem::path& path,
                                                     const GameState& state,
                                                     const FileLookup& files, std::string& error);

// The counts that the fields show: errors remaining are the error fields not
// corrected, each category's corrected count and the errorless count are its
// corrected fields in force. Hints and incorrect buttons stay as they are.
void CountFromFieldStates(GameState& state, const StoryPage& story);

// Lays a checked saved game over the game state and the story: the story is
// loaded at the saved level from that level's story folder, its errorless
// fields made before the field states apply, then the counters follow, those
// the fields show counted from them, and the caption. The loads report their
// own failures.
void ApplySavedGame(const SavedGame& saved, GameState& state, StoryPage& story,
                    const FileLookup& files, MessageService& messages, const LocalTime& now,
                    const RestoreSteps& steps);

}  // namespace ink
