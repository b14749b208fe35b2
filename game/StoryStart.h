#pragma once

#include <functional>
#include <string>

#include "game/GameState.h"
#include "game/StoryPage.h"

namespace ink {

// The files of the story state.storyName at the game's level.
std::string StoryTextPath(const GameState& state);       // its text, "htf"
std::string StoryErrorListPath(const GameState& state);  // its error list, "dat"
std::string StoryPicturePath(const GameState& state);    // its picture, "dib"

// The start of a story's play, shared by every path that starts or restarts
// one (a new story, a restart after the reward game or a level change, a
// restored game, the content checker's player): every counter cleared, the
// reward and the last correction with them, the text loaded at the game's
// level and, when errorless fields are on and makeErrorless, its errorless
// fields made. The picture and the error list stay the caller's steps, each
// in its own place around this one. ended, when given, is asked after the
// load: an error there may have ended the program, and nothing more is done.
// Returns the text's load result (1 loaded).
int BeginStoryText(GameState& state, StoryPage& story, const std::function<bool()>& ended = {},
                   bool makeErrorless = true);

}  // namespace ink
