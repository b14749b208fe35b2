/*
 * Starts a chosen story, or begins the current one again, by driving the page, the game state and
 * the surrounding windows through an ordered set of steps. StoryCanStart tries the text on a page
 * of its own; StartChosenStory then replaces the story in play. Every start goes through
 * BeginStoryText, which clears the counters, and only afterwards through LoadErrorList, which
 * fills them; the other way round the loaded counts would be lost. The state, page and windows are
 * held by reference and must outlive the launcher.
 */
#include "game/StoryLauncher.h"

#include <optional>

#include "game/ErrorList.h"
#include "game/StoryStart.h"
#include "platform/SoundCues.h"
#include "platform/TextFile.h"

namespace ink {

StoryLauncher::StoryLauncher(GameState& gameState, StoryPage& story, GameSession& session,
                             const FileLookup& files, MessageService& messages, const Clock& clock,
                             FrameActions& frame, StoryWindows& windows)
    : state(gameState),
      story_(story),
      session_(session),
      files_(files),
      messages_(messages),
      clock_(clock),
      frame_(frame),
      windows_(windows) {}

bool StoryLauncher::LoadErrorList(const std::string& path) {
    // The qualified name picks the free function; without it the member would call itself. The
    // title is renewed only after a successful read.
    if (!ink::LoadErrorList(state, files_, messages_, path)) {
        return false;
    }
    session_.RetitleStory();
    return true;
}

bool StoryLauncher::StoryCanStart(const std::string& stem) {
    const std::string path = state.basePath + state.storyFolder + stem + "htf";
    std::optional<TextFileReader> reader = TextFileReader::Open(files_, path);
    if (!reader) {
        messages_.Show(
            {"Unable to load " + path, "File Error", MessageIcon::Exclamation, MessageButtons::Ok});
        return false;
    }
    // Read aside first, so that a story that cannot be played leaves the
    // game in progress as it was.
    StoryPage probe(messages_, files_);
    // The filter is the one LoadStory uses, so the count below is what the player would meet at
    // this level. A story whose only errors are content errors counts 0 at a level that leaves
    // those out, and is refused.
    probe.LoadWithoutLayout(*reader, path,
                            {.leaveOut = StoryPage::LevelRule(state.level, state.codePrefix)});
    if (probe.UncorrectedErrors() == 0) {
        messages_.Show(
            {"The story " + path + " is empty or cut short: it holds no errors to correct.",
             "File Error", MessageIcon::Exclamation, MessageButtons::Ok});
        return false;
    }
    return true;
}

// Compares the counter just read from the list with the page's own count, so it needs both loaded.
// With 12 in the list and 10 in the text it reports the difference and changes neither number.
void StoryLauncher::CheckErrorCount(const std::string& stem) {
    const int32_t inStory = story_.UncorrectedErrors();
    if (inStory == state.errorsRemaining) {
        return;
    }
    const std::string list = state.basePath + state.storyFolder + stem + "dat";
    const std::string text = state.basePath + state.storyFolder + stem + "htf";
    messages_.Show({"The error list " + list + " counts " + std::to_string(state.errorsRemaining) +
                        " errors, but the story " + text + " holds " + std::to_string(inStory) +
                        ". The story ends when its last error is corrected.",
                    "File Error", MessageIcon::Exclamation, MessageButtons::Ok});
}

bool StoryLauncher::StartChosenStory(const std::string& stem) {
    // Asked again after each step that may report an error, since the windows may no longer exist
    // when that step returns.
    auto gone = [this] { return windows_.Gone(); };
    state.rewardAvailable = 0;
    // The path is built from stem because StoryPicturePath would still name the previous story
    // here.
    windows_.LoadIllustration(state.basePath + state.pictureFolder + stem + "dib");
    if (gone()) {
        return false;
    }
    // Named only now: a picture that ends the program offers to save
    // the game in progress, which is still the one before.
    state.storyName = stem;
    if (state.playSounds) {
        frame_.PlayCue(cue::kStoryChosen);
    }
    // Needs the new storyName, from which it builds the text's path. It gets the same test, so it
    // makes no errorless fields once the program has ended.
    BeginStoryText(state, story_, gone);
    if (gone()) {
        return false;
    }
    // A list that cannot be read does not stop the start; there is then no count to compare.
    if (LoadErrorList(StoryErrorListPath(state))) {
        CheckErrorCount(stem);
    }
    state.lastCorrectionAvailable = 0;
    if (gone()) {
        return false;
    }
    story_.Redraw();
    if (gone()) {
        return false;
    }
    windows_.ShowStory();
    // Taken after the loading and any messages, so the time they took falls before the start.
    state.gameStartTime = clock_.Now();
    state.gameStartTimeSet = true;
    if (state.showQuickInstructions) {
        // Cleared before the call, so the instructions are already marked as shown while they are
        // up.
        state.showQuickInstructions = 0;
        windows_.ShowQuickInstructions();
    }
    return true;
}

void StoryLauncher::RestartStory() {
    // Cleared before the picture too: a picture that ends the program offers
    // to save the story as begun again.
    ClearGameCounters(state);
    windows_.LoadIllustration(StoryPicturePath(state));
    BeginStoryText(state, story_);
    story_.Redraw();
    windows_.ShowStory();
    // Has to follow BeginStoryText, which clears the counters again, and come before ShowCounters,
    // which would otherwise show them without the list's figures.
    LoadErrorList(StoryErrorListPath(state));
    session_.ShowCounters();
}

void StoryLauncher::RestartAtLevel(int32_t colorErrors) {
    // With no story chosen there are no files to reload, and the new colour is not passed on
    // either.
    if (state.storyName.empty()) {
        return;
    }
    // Set before the text is loaded, so that the new layout is made with this colour.
    story_.SetColorErrors(colorErrors);
    BeginStoryText(state, story_);
    state.gameStartTime = clock_.Now();
    state.gameStartTimeSet = true;
    windows_.ShowStory();
    windows_.LoadIllustration(StoryPicturePath(state));
    // The new picture does not take the story's focus.
    windows_.FocusStory();
    LoadErrorList(StoryErrorListPath(state));
}

}  // namespace ink
