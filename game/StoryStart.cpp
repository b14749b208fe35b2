#include "game/StoryStart.h"

namespace ink {

// The parts are joined with nothing between them, so separators and the dot before the ending must
// already be in them.
std::string StoryTextPath(const GameState& state) {
    return state.basePath + state.storyFolder + state.storyName + "htf";
}

std::string StoryErrorListPath(const GameState& state) {
    return state.basePath + state.storyFolder + state.storyName + "dat";
}

std::string StoryPicturePath(const GameState& state) {
    return state.basePath + state.pictureFolder + state.storyName + "dib";
}

int BeginStoryText(GameState& state, StoryPage& story, const std::function<bool()>& ended,
                   bool makeErrorless) {
    ClearGameCounters(state);
    // Nothing is won or corrected yet in a story begun, again or from a
    // saved game: Reward and Compare belong to the story left.
    state.rewardAvailable = 0;
    state.lastCorrectionAvailable = 0;
    const int loaded = story.LoadStory(StoryTextPath(state), 0, 1, state.level, state.codePrefix);
    if (ended && ended()) {
        return loaded;
    }
    if (state.errorlessFieldsOn && makeErrorless) {
        int32_t made = 0;
        story.GenerateErrorlessFields(made);
    }
    return loaded;
}

}  // namespace ink
