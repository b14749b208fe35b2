#pragma once

#include <string>
#include <string_view>

#include "game/GameState.h"
#include "platform/FileLookup.h"
#include "platform/Messages.h"
#include "platform/TextFile.h"

namespace ink {

// A story's error list: eight count lines, each read into a 9-byte buffer.
inline constexpr size_t kErrorListLineBuffer = 9;

// Fills the totals of the game state at its level from an open error list.
void ReadErrorList(GameState& state, TextFileReader& reader);

// Opens and reads the error list. On failure shows "Unable to find " and the
// path and returns false, leaving the state as it was; the caller retitles
// the story only on success.
[[nodiscard]] bool LoadErrorList(GameState& state, const FileLookup& files,
                                 MessageService& messages, std::string_view path);

// The story caption with its count of remaining errors; an earlier count (or
// anything after a colon in the title) is replaced.
std::string RetitledCaption(std::string_view caption, int32_t errorsRemaining);

}  // namespace ink
