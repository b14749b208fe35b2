#include "records/GameRestore.h"

#include <system_error>

#include "game/Categories.h"
#include "game/ErrorList.h"
#include "game/GameSession.h"
#include "game/StoryStart.h"

namespace ink {

std::optional<SavedGame> OpenSavedGame(const std::filesystem::path& path, const GameState& state,
                                       const FileLookup& files, std::string& error) {
    const std::string unable = "Unable to load " + path.string();
    // A saved game is a few hundred bytes; a huge file is not one, and is
    // refused unread.
    bool tooLarge = false;
    std::optional<TextFileReader> reader =
        TextFileReader::Open(path, kMaxSavedGameBytes, &tooLarge);
    if (!reader) {
        error = tooLarge
                    ? unable + "\n\nThe file is larger than 1 MB, so it cannot be a saved game."
                    : unable;
        return std::nullopt;
    }
    SavedGame saved = ReadSavedGame(*reader);
    // An empty file keeps the story in progress.
    const std::string stem = saved.storyName.value_or(state.storyName);
    // The stem becomes part of three paths: only a story name, of a story
    // that is installed at the level the game was saved at, may.
    const std::string folder = StoryFolderFor(saved.level.value_or(state.level));
    if (!IsStoryStem(stem) || !files.Find(state.basePath + folder + stem + "htf")) {
        error = unable + "\n\nThe saved game does not name a story of this game.";
        return std::nullopt;
    }
    saved.storyName = stem;
    return saved;
}

void CountFromFieldStates(GameState& state, const StoryPage& story) {
    state.errorsRemaining = story.UncorrectedErrors();
    state.errorlessFound = 0;
    state.fixed.fill(0);
    // One for each right answer, as play counts them; a field the level
    // switched off was never answered.
    for (const auto& field : story.Fields()) {
        if (field && field->active && field->corrected) {
            if (int32_t* counter = ScoredCounter(state, field->code)) {
                ++*counter;
            }
        }
    }
}

void ApplySavedGame(const SavedGame& saved, GameState& state, StoryPage& story,
                    const FileLookup& files, MessageService& messages, const LocalTime& now,
                    const RestoreSteps& steps) {
    state.showQuickInstructions = 0;
    state.gameStartTime = now;
    state.gameStartTimeSet = true;
    state.storyName = saved.storyName.value_or(state.storyName);
    steps.HideGuideAndForgetPage();
    steps.LoadPicture(StoryPicturePath(state));
    // The saved level's own text: its fields are the ones the field lines
    // were written for.
    SetLevel(state, saved.level.value_or(state.level));
    state.errorlessFieldsOn = saved.errorlessFieldsOn.value_or(state.errorlessFieldsOn);

    story.ForgetPagePath();
    // The errorless fields make the field list as long as when it was saved.
    BeginStoryText(state, story);
    steps.ShowStory();
    // A missing error list is told by its loader; the saved counters still apply.
    (void)LoadErrorList(state, files, messages, StoryErrorListPath(state));
    for (size_t i = 0; i < kSavedCounters.size(); ++i) {
        if (saved.counters[i]) {
            kSavedCounters[i].Of(state) = *saved.counters[i];
        }
    }
    ReadFieldStates(saved.fieldStates, story);
    // The field lines are what the child sees; saved counts that say
    // otherwise (an edited or cut file, another story's) would leave errors
    // no one can find or a story that ends below 0.
    CountFromFieldStates(state, story);
    story.SetCaption(RetitledCaption(story.Caption(), state.errorsRemaining));
    steps.SetCaption(story.Caption());
    story.Redraw();
}

}  // namespace ink
