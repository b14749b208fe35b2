/*
 * Starts stories through StoryLauncher with real pages and a real session, while the frame and the
 * windows are fakes that record calls. Each test writes a story, and where needed its error list,
 * to a temporary folder. StoryCanStart refuses a story with a message and leaves the game state's
 * story name as it was. StartChosenStory shows the picture first, and only if the program is still
 * running does it name the new story, play the cue and show the page.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "game/StoryLauncher.h"
#include "platform/FixedClock.h"
#include "support/HtfText.h"
#include "support/TempDir.h"

namespace ink {
namespace {

using test::FieldRecord;
using test::Lines;
using test::TextRecord;

// Only the cue matters here. The other FrameActions methods have bodies of their own, or this
// class could not be instantiated.
class CueFrame : public FrameActions {
public:
    void PlayCue(const std::string& cue) override { cues.push_back(cue); }
    std::vector<std::string> cues;
};

// The windows around the story page; a picture that cannot be shown ends
// the program when endOnPicture is set.
class FakeWindows : public StoryWindows {
public:
    bool Gone() const override { return gone; }
    void LoadIllustration(const std::string& path) override {
        pictures.push_back(path);
        // Once set, gone stays set, whatever pictures follow.
        gone = gone || endOnPicture;
    }
    void ShowStory() const override { ++shown; }
    void FocusStory() override {}
    void ShowQuickInstructions() override { ++instructions; }

    bool endOnPicture = false;
    bool gone = false;
    std::vector<std::string> pictures;
    // Mutable because ShowStory is const in the interface and still has to count its calls.
    mutable int shown = 0;
    int instructions = 0;
};

class StoryLauncherTest : public ::testing::Test {
protected:
    StoryLauncherTest()
        : files(temp.Path()),
          story(messages, files),
          guide(messages, files),
          session(state, story, guide, messages, frame),
          launcher(state, story, session, files, messages, clock, frame, windows) {
        std::filesystem::create_directories(temp.Path() / "Items" / "problem2");
        state.basePath = temp.Path().string() + "\\";
        state.codePrefix = "K";
        // A marker for the story in progress: tests look for it to see that a refused or
        // broken-off start did not rename the game.
        state.storyName = "before.";
        state.playSounds = 1;
    }

    void Write(const std::string& name, const std::string& text) {
        std::ofstream(temp.Path() / "Items" / "problem2" / name, std::ios::binary) << text;
    }
    // A story of one grammar error, with an error list that counts `listed`.
    void WriteTale(int listed) {
        Write("tale.htf", Lines({"Tale"}) + TextRecord("The cat ", 0) +
                              FieldRecord("K3.1", "run", "ran", 0) + TextRecord(" off.", 1));
        // The number is written twice, as the total in the first line and as the grammar count in
        // the third, so the list agrees with itself even when it disagrees with the story.
        Write("tale.dat", Lines({std::to_string(listed), "0", std::to_string(listed), "0", "0", "0",
                                 "0", "0"}));
    }

    test::TempDir temp;
    FileLookup files;
    ScriptedMessages messages;
    FixedClock clock;
    GameState state;
    CueFrame frame;
    FakeWindows windows;
    StoryPage story;
    GuidePage guide;
    GameSession session;
    StoryLauncher launcher;
};

TEST_F(StoryLauncherTest, AStoryThatCannotStartIsRefusedNamingItsFile) {
    struct Case {
        std::optional<std::string> text;
        std::string said;
    };
    const Case cases[] = {
        {std::nullopt, "Unable to load "},
        {Lines({"Tale"}) + TextRecord("Nothing wrong here.", 1), "holds no errors to correct"},
    };
    for (const Case& c : cases) {
        // Removing a file that is not there is no error, so the first case passes through here as
        // well.
        std::filesystem::remove(temp.Path() / "Items" / "problem2" / "tale.htf");
        if (c.text) {
            Write("tale.htf", *c.text);
        }
        // Cleared for each case, so that exactly one message can be expected below.
        messages.Clear();
        EXPECT_FALSE(launcher.StoryCanStart("tale.")) << c.said;
        ASSERT_EQ(messages.Shown().size(), 1u);
        EXPECT_NE(messages.Shown()[0].text.find(c.said), std::string::npos);
        EXPECT_NE(messages.Shown()[0].text.find("tale.htf"), std::string::npos);
        EXPECT_EQ(state.storyName, "before.");
    }
}

TEST_F(StoryLauncherTest, APictureThatEndsTheProgramLeavesTheStoryInProgressNamed) {
    WriteTale(1);
    windows.endOnPicture = true;
    // The name ends in a full stop and the extension is added to it: "tale." leads to tale.htf,
    // tale.dat and tale.dib.
    EXPECT_FALSE(launcher.StartChosenStory("tale."));
    // The save offer of the ending program is for the story before.
    EXPECT_EQ(state.storyName, "before.");
    EXPECT_TRUE(frame.cues.empty());
    EXPECT_EQ(windows.shown, 0);
}

TEST_F(StoryLauncherTest, AStartedStoryIsShownAndSaysWhenItsListDisagrees) {
    // The list says 3 while the story holds 1 error. The difference is reported but does not stop
    // the start, and errorsRemaining takes the 3 of the list.
    WriteTale(3);
    state.rewardAvailable = 1;
    // The instructions are shown for this start and the flag is then cleared, so they do not come
    // up again with the next story.
    state.showQuickInstructions = 1;
    ASSERT_TRUE(launcher.StartChosenStory("tale."));
    EXPECT_EQ(state.storyName, "tale.");
    EXPECT_EQ(state.rewardAvailable, 0);
    EXPECT_EQ(state.errorsRemaining, 3);
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_NE(messages.Shown()[0].text.find("counts 3 errors, but the story"), std::string::npos);
    EXPECT_EQ(frame.cues, std::vector<std::string>{"items\\data\\129.wav"});
    EXPECT_EQ(windows.pictures,
              std::vector<std::string>{state.basePath + "Items\\problems\\tale.dib"});
    EXPECT_EQ(windows.shown, 1);
    EXPECT_TRUE(state.gameStartTimeSet);
    EXPECT_EQ(windows.instructions, 1);
    EXPECT_EQ(state.showQuickInstructions, 0);
}

}  // namespace
}  // namespace ink
