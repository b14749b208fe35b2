#pragma once

#include <string>

#include "game/GameSession.h"
#include "game/GameState.h"
#include "game/StoryPage.h"
#include "platform/Clock.h"
#include "platform/FileLookup.h"
#include "platform/Messages.h"

namespace ink {

// What starting a story asks of the windows around the story page.
class StoryWindows {
public:
    virtual ~StoryWindows() = default;
    // An error on the way (a picture that cannot be shown) may have ended
    // the program, taking the windows with it; nothing more is done then.
    virtual bool Gone() const = 0;
    // The story's picture (a full path) in the illustration window.
    virtual void LoadIllustration(const std::string& path) = 0;
    // Shows the story window and gives it the focus.
    virtual void ShowStory() const = 0;
    virtual void FocusStory() = 0;
    virtual void ShowQuickInstructions() = 0;
};

// The start and restart of a story's play around `BeginStoryText`: the
// checks before a chosen story replaces the one in progress, its picture,
// cues, error list and start time, in the order the player sees them.
class StoryLauncher {
public:
    StoryLauncher(GameState& state, StoryPage& story, GameSession& session, const FileLookup& files,
                  MessageService& messages, const Clock& clock, FrameActions& frame,
                  StoryWindows& windows);

    // Whether the story can be started: its text opens and holds errors to
    // correct. Says why not, naming the file.
    [[nodiscard]] bool StoryCanStart(const std::string& stem);
    // Starts the story, which StoryCanStart accepted, in place of the one in
    // progress. False when the program ended on the way.
    [[nodiscard]] bool StartChosenStory(const std::string& stem);
    // After the reward game the player may keep the finished story: it starts
    // again from its files with every counter at 0.
    void RestartStory();
    // A change of level or of the errors' colour: the story in progress, if
    // any, begins again at the game's level.
    void RestartAtLevel(int32_t colorErrors);
    // Reads the story's error list into the counters and retitles the story.
    bool LoadErrorList(const std::string& path);

private:
    // Says so when the error list and the story's fields disagree.
    void CheckErrorCount(const std::string& stem);

    GameState& state;
    StoryPage& story_;
    GameSession& session_;
    const FileLookup& files_;
    MessageService& messages_;
    const Clock& clock_;
    FrameActions& frame_;
    StoryWindows& windows_;
};

}  // namespace ink
