/*
 * Runs the main frame against scripted services and a private copy of the content, and checks
 * window placement, starting a game, cancelling, field selection, quitting and printing. The
 * fixture builds and shows the frame but starts no game; a test that needs one calls
 * StartGameChoosing, which answers the modal story selection from a timer. After that the tests
 * read the frame's state and windows, and what the scripted services recorded in place of real
 * message boxes, sounds, help and printing.
 */
#include <gtest/gtest.h>
#include <QApplication>
#include <QTimer>

#include <filesystem>

#include "game/CProblem.h"
#include "game/CRuleChart.h"
#include "game/CStorySelectDlg.h"
#include "game/ErrorList.h"
#include "game/StoryCatalogue.h"
#include "hypertext/CGuide.h"
#include "pictures/CContent.h"
#include "platform/ui/ScriptedServices.h"
#include "platform/ui/StatusBar.h"
#include "resources/CommandIds.h"
#include "shell/CMainFrame.h"
#include "support/ShippedItems.h"
#include "support/TempDir.h"

namespace ink {
namespace {

// The shipped content, copied into a program folder of the test's own.
using test::ShippedItems;

class MainFrameTest : public ::testing::Test {
protected:
    // The lookup is rooted in the temporary folder, and the content has to be copied there before
    // a test starts a game. No game is started here, so the arrangement test sees the windows as
    // they stand before play.
    MainFrameTest() : files(temp.Path()) {
        std::filesystem::copy(ShippedItems(), temp.Path() / "Items",
                              std::filesystem::copy_options::recursive);
        frame = std::make_unique<CMainFrame>(services.Get(), files);
        frame->CreateBars();
        frame->PlaceOuter(QRect(0, 0, 740, 580));
        frame->show();
        frame->ArrangeWindows(true);
    }

    // Answers the story selection with the entry at `index` (-1: Cancel).
    int StartGameChoosing(int index) {
        // StartGame does not return while its dialog is open, so the answer is queued first and
        // runs inside the dialog's own event loop. The index is captured by value. An ASSERT in
        // the lambda leaves the lambda alone, not the test.
        QTimer::singleShot(0, [index] {
            auto* dialog = qobject_cast<CStorySelectDlg*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            if (index < 0) {
                dialog->End(2);
                return;
            }
            dialog->SetListSelection(CStorySelectDlg::kList, index);
            dialog->Button(1)->click();
        });
        return frame->StartGame();
    }

    // The order matters: files is built from temp's path, and since members are destroyed in
    // reverse, the frame goes before the services, the lookup and the folder it was made with.
    test::TempDir temp;
    FileLookup files;
    ScriptedServices services;
    std::unique_ptr<CMainFrame> frame;
};

// Below 640 pixels of width there is no placement. From 640 to 799 the frame is 640x480, from 800
// on 740x580, centred with halves rounded down: (799 - 640) / 2 = 79 and (1025 - 740) / 2 = 142.
TEST(FramePlacement, BySceenWidth) {
    EXPECT_FALSE(CMainFrame::FramePlacement(QSize(639, 480)).has_value());
    EXPECT_EQ(*CMainFrame::FramePlacement(QSize(640, 480)), QRect(0, 0, 640, 480));
    EXPECT_EQ(*CMainFrame::FramePlacement(QSize(799, 600)), QRect(79, 60, 640, 480));
    EXPECT_EQ(*CMainFrame::FramePlacement(QSize(800, 600)), QRect(30, 10, 740, 580));
    EXPECT_EQ(*CMainFrame::FramePlacement(QSize(1025, 769)), QRect(142, 94, 740, 580));
}

TEST_F(MainFrameTest, WindowsAreArrangedAndHiddenUntilAGameShowsThem) {
    EXPECT_EQ(frame->storyWindow->OuterRect(), QRect(303, 1, 300, 398));
    EXPECT_TRUE(frame->storyWindow->IsShown());
    EXPECT_EQ(frame->guideWindow->OuterRect(), QRect(0, 1, 300, 398));
    EXPECT_FALSE(frame->guideWindow->IsShown());
    EXPECT_FALSE(frame->illustrationWindow->IsShown());
    EXPECT_FALSE(frame->rulePicture->IsShown());
    EXPECT_FALSE(frame->ruleChart->IsShown());
    EXPECT_EQ(services.timers.Period(*frame->guideWindow, 1), 500);
    // The starting text ends in five spaces, and the comparison is exact.
    EXPECT_EQ(frame->statusBar->PaneText(0), "Hints Taken : 0     ");
    EXPECT_EQ(frame->statusBar->Prompt(), "Ready");
}

// The caption the first story of the shipped catalogue must show at Beginning.
std::string FirstStoryCaption(const FileLookup& files, std::string* stem) {
    // Takes the expected caption from the content itself, so the tests hold no title or error
    // count of their own. The catalogue must have a story and its error list must exist, as
    // neither is checked, and stem must not be null. The stem keeps its trailing dot, which is why
    // "dat" and "htf" are appended without one.
    const auto catalogue = StoryCatalogue::Load(files);
    *stem = catalogue->stories.at(0).stem;
    GameState state;
    auto list = TextFileReader::Open(*files.Find("Items\\problem2\\" + *stem + "dat"));
    ReadErrorList(state, *list);
    return catalogue->stories[0].title + ": " + std::to_string(state.errorsRemaining) + " Errors";
}

TEST_F(MainFrameTest, ChosenStoryIsShownBesideItsPicture) {
    std::string stem;
    const std::string caption = FirstStoryCaption(files, &stem);
    ASSERT_EQ(StartGameChoosing(0), 1);
    EXPECT_EQ(frame->state.storyName, stem);
    // Beginning level: the text comes from the Beginning folder and the
    // content errors are not counted.
    EXPECT_EQ(frame->storyWindow->Story().PagePath(),
              frame->state.basePath + "Items\\problem2\\" + stem + "htf");
    EXPECT_EQ(frame->storyWindow->Caption(), caption);
    EXPECT_TRUE(frame->storyWindow->IsShown());
    EXPECT_EQ(frame->storyWindow->OuterRect(), QRect(303, 1, 300, 398));
    const QRect picture = frame->illustrationWindow->OuterRect();
    EXPECT_TRUE(frame->illustrationWindow->IsShown());
    EXPECT_EQ(picture.topLeft(), QPoint(0, 1));
    EXPECT_EQ(picture.width(), 306);  // the 300-pixel picture and its frame
    EXPECT_EQ(frame->statusBar->PaneText(2), "Beginning Level");
    // The quick instructions once, at the level's topic.
    ASSERT_EQ(services.help.Requests().size(), 1u);
    EXPECT_EQ(services.help.Requests()[0].topic, 1);
    // At least two, since later sounds are of no interest: the order of the first two is what is
    // checked.
    ASSERT_GE(services.sound.PlayedSounds().size(), 2u);
    EXPECT_EQ(services.sound.PlayedSounds()[0].name, "items\\data\\130.wav");
    EXPECT_EQ(services.sound.PlayedSounds()[1].name, "items\\data\\129.wav");
}

TEST_F(MainFrameTest, CancelledSelectionKeepsTheGame) {
    ASSERT_EQ(StartGameChoosing(0), 1);
    // A count no new game would start with, so a reset before the cancel would show.
    frame->state.hintsTaken = 3;
    EXPECT_EQ(StartGameChoosing(-1), 0);
    EXPECT_EQ(frame->state.hintsTaken, 3);
    EXPECT_TRUE(frame->storyWindow->IsShown());
    std::string stem;
    EXPECT_EQ(frame->storyWindow->Caption(), FirstStoryCaption(files, &stem));
}

TEST_F(MainFrameTest, ClickSelectsAFieldAndTheGrammarRulesOpen) {
    ASSERT_EQ(StartGameChoosing(0), 1);
    StoryPage& story = frame->storyWindow->Story();
    const StoryField& first = *story.Fields()[0];
    const Rect r = first.segments[0].uncorrectedRect;
    // HitTest takes window coordinates, so the scroll position is subtracted from the document's;
    // the 2 puts the point inside the field rather than on its edge.
    story.HitTest(r.left + 2, r.top + 2 - story.VisibleTop());
    EXPECT_EQ(story.SelectedField(), story.Fields()[0].get());

    EXPECT_TRUE(frame->QueryCommand(cmd::kGrammar).Enabled());
    EXPECT_FALSE(frame->QueryCommand(cmd::kContent).Enabled());  // Beginning level
    EXPECT_FALSE(frame->QueryCommand(cmd::kErrorless).Enabled());
    EXPECT_TRUE(frame->QueryCommand(cmd::kSeeErrorRule).Enabled());
    EXPECT_FALSE(frame->QueryCommand(cmd::kBack).Enabled());  // the guide has no page yet
}

TEST_F(MainFrameTest, QuitAsksAndNoKeepsPlaying) {
    // The answer must be queued before ConfirmQuit, which asks and reads it within the same call.
    services.messages.QueueAnswer(kResultNo);
    frame->ConfirmQuit();
    ASSERT_EQ(services.messages.Shown().size(), 1u);
    const MessageRequest& ask = services.messages.Shown()[0];
    EXPECT_EQ(ask.text, "Are you sure you want to quit?");
    EXPECT_EQ(ask.caption, "Quitting Inkwarden");
    EXPECT_EQ(ask.icon, MessageIcon::Question);
    EXPECT_EQ(ask.buttons, MessageButtons::YesNo);
    EXPECT_NE(frame->storyWindow, nullptr);
    EXPECT_TRUE(frame->isVisible());
}

}  // namespace
}  // namespace ink

namespace ink {
namespace {

TEST_F(MainFrameTest, StoryPrintsCentredAndEnlarged) {
    ASSERT_EQ(StartGameChoosing(0), 1);
    services.printing.SetPrinter(QSize(600, 600), QSize(5100, 6600));
    frame->storyWindow->Print();
    const int32_t height = frame->storyWindow->Page().DocumentHeight();
    // The scale is 6.25, so 300 pixels print 1875 wide. Half of that, 937 after rounding down, is
    // taken from the page's middle at 2550. A document 400 high would print 2500 high and start at
    // 3300 - 1250 = 2050.
    const int printedHeight = static_cast<int>(height * 6.25);
    const std::vector<std::string> expected = {
        "StartDocument HTF Print", "StartPage",
        "Stretch 0,0 300x" + std::to_string(height) + " -> " + std::to_string(2550 - 937) + "," +
            std::to_string(3300 - printedHeight / 2) + " 1875x" + std::to_string(printedHeight),
        "EndPage", "EndDocument"};
    EXPECT_EQ(services.printing.Calls(), expected);

    // The failure is set after the good run has been compared, so the second Print call is the one
    // that meets it and reports it in a message.
    services.printing.FailAt(ScriptedPrinting::Step::StartPage);
    frame->storyWindow->Print();
    ASSERT_FALSE(services.messages.Shown().empty());
    EXPECT_EQ(services.messages.Shown().back().text, "StartPage error");
}

}  // namespace
}  // namespace ink
