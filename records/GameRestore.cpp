#include "records/GameRestore.h"

#include <system_error>

#include "game/ErrorList.h"
#include "game/StoryStart.h"

namespace ink {

std::optional<SavedGame> OpenSavedGame(const std::filesystem::path& path, const GameState& state,
                                       const FileLookup& files, std::string& error) {
    const std::string unable = "Unable to load " + path.string();
    // A saved game is a few hundred bytes; a huge file is not one.
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    std::optional<TextFileReader> reader;
    if (!ec && size <= kMaxSavedGameBytes) {
        reader = TextFileReader::Open(path);
    }
    if (!reader) {
        error = unable;
        return std::nullopt;
    }
    SavedGame saved = ReadSavedGame(*reader);
    // An empty file keeps the story in progress.
    const std::string stem = saved.storyName.value_or(state.storyName);
    // The stem becomes part of three paths: only a story name, of a story
    // that is installed, may.
    if (!IsStoryStem(stem) || !files.Find(state.basePath + state.storyFolder + stem + "htf")) {
        error = unable + "\n\nThe saved game does not name a story of this game.";
        return std::nullopt;
    }
    saved.storyName = stem;
    return saved;
}

void ApplySavedGame(const SavedGame& saved, GameState& state, StoryPage& story,
                    const FileLookup& files, MessageService& messages, const LocalTime& now,
                    const RestoreSteps& steps) {
    state.showQuickInstructions = 0;
    state.gameStartTime = now;
    state.gameStartTimeSet = true;
    state.storyName = saved.storyName.value_or(state.storyName);
    if (steps.hideGuide) {
        steps.hideGuide();
    }
    if (steps.loadPicture) {
        steps.loadPicture(StoryPicturePath(state));
    }
    state.level = saved.level.value_or(state.level);
    state.errorlessFieldsOn = saved.errorlessFieldsOn.value_or(state.errorlessFieldsOn);

    story.pagePath.clear();
    // The errorless fields make the field list as long as when it was saved.
    BeginStoryText(state, story);
    if (steps.showStory) {
        steps.showStory();
    }
    LoadErrorList(state, files, messages, StoryErrorListPath(state));
    for (size_t i = 0; i < kSavedCounters.size(); ++i) {
        if (saved.counters[i]) {
            state.*kSavedCounters[i].member = *saved.counters[i];
        }
    }
    story.caption = RetitledCaption(story.caption, state.errorsRemaining);
    if (steps.setCaption) {
        steps.setCaption(story.caption);
    }
    ReadFieldStates(saved.fieldStates, story);
    story.Redraw();
}

}  // namespace ink
