#include <gtest/gtest.h>
#include <QApplication>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <functional>

#include "game/AnswerCode.h"
#include "game/CProblem.h"
#include "game/CRuleChart.h"
#include "game/CStorySelectDlg.h"
#include "game/Levels.h"
#include "hypertext/CGuide.h"
#include "pictures/CContent.h"
#include "platform/ui/ScriptedServices.h"
#include "reward/CHighScoreDlg.h"
#include "reward/CRewardGameDlg.h"
#include "reward/RewardSupport.h"
#include "shell/CMainFrame.h"
#include "support/ShippedItems.h"
#include "support/TempDir.h"

namespace ink {
namespace {

// The first shipped story at the Advanced level, played by key events sent
// where the keyboard focus is, as a player without a pointer plays it: Tab
// to the error through every errorless stretch, Enter, the category's
// accelerator, Tab to its rule (through the chart where the rule is one),
// Enter.
class KeyboardPlayTest : public ::testing::Test {
protected:
    KeyboardPlayTest() : files(temp.Path()) {
        std::filesystem::copy(test::ShippedItems(), temp.Path() / "Items",
                              std::filesystem::copy_options::recursive);
        frame = std::make_unique<CMainFrame>(services.Get(), files);
        frame->CreateBars();
        frame->PlaceOuter(QRect(0, 0, 740, 580));
        frame->show();
        frame->ArrangeWindows(true);
        frame->state.errorlessFieldsOn = 1;
        SetLevel(frame->state, kAdvanced);
        QTimer::singleShot(0, [] {
            auto* dialog = qobject_cast<CStorySelectDlg*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            // The list's first row is marked as the list takes the focus,
            // which the offscreen platform does not give it.
            dialog->SetListSelection(CStorySelectDlg::kList, 0);
            QTest::keyClick(dialog, Qt::Key_Return);
        });
        EXPECT_EQ(frame->StartGame(), 1);
        QApplication::setActiveWindow(frame.get());
    }

    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        QTest::keyClick(focused, key, modifiers);
    }
    // Presses Tab until `there` holds; false when a whole round did not reach it.
    bool TabUntil(const std::function<bool()>& there) {
        for (int i = 0; i < 400 && !there(); ++i) {
            Key(Qt::Key_Tab);
        }
        return there();
    }

    test::TempDir temp;
    FileLookup files;
    ScriptedServices services;
    std::unique_ptr<CMainFrame> frame;
};

Qt::Key AcceleratorOf(char digit) {
    switch (digit) {
        case '1':
            return Qt::Key_C;
        case '2':
            return Qt::Key_F;
        case '3':
            return Qt::Key_G;
        case '4':
            return Qt::Key_U;
        case '5':
            return Qt::Key_P;
        default:
            return Qt::Key_V;
    }
}

TEST_F(KeyboardPlayTest, TheFirstStoryAtAdvancedIsFinishedByKeysAlone) {
    StoryPage& story = frame->storyWindow->Story();
    ASSERT_TRUE(frame->storyWindow->HasFocus());
    std::vector<std::string> errors;
    for (const FocusStop& stop : story.FocusOrder()) {
        const std::string& code = story.Fields()[stop.index]->code;
        if (!AnswerCode(code).Errorless()) {
            errors.push_back(code);
        }
    }
    ASSERT_EQ(static_cast<int32_t>(errors.size()), frame->state.errorsRemaining);

    for (const std::string& code : errors) {
        SCOPED_TRACE(code);
        ASSERT_TRUE(frame->storyWindow->HasFocus());
        ASSERT_TRUE(
            TabUntil([&] { return story.FocusedField() && story.FocusedField()->code == code; }));
        Key(Qt::Key_Return);
        ASSERT_EQ(story.SelectedField(), story.FocusedField());
        StoryField* field = story.FocusedField();
        Key(AcceleratorOf(code[1]), Qt::ControlModifier);
        GuidePage& guide = frame->guideWindow->Guide();
        ASSERT_TRUE(frame->guideWindow->HasFocus());
        if (AnswerCode(code).Chart()) {
            const std::string chart = code.substr(0, code.find('.')) + ".dib";
            ASSERT_TRUE(TabUntil([&] {
                const FocusStop s = guide.FocusedElement();
                return s.kind == FocusStop::Kind::Link && guide.Links()[s.index].target == chart;
            }));
            Key(Qt::Key_Return);
            ASSERT_TRUE(frame->ruleChart->HasFocus());
            RuleChartModel& rules = frame->ruleChart->Chart();
            ASSERT_TRUE(TabUntil([&] {
                const int32_t b = rules.FocusedButton();
                return b >= 0 && rules.buttons[static_cast<size_t>(b)].answerCode == code;
            }));
        } else {
            ASSERT_TRUE(TabUntil([&] {
                const FocusStop s = guide.FocusedElement();
                return s.kind == FocusStop::Kind::AnswerButton &&
                       guide.AnswerButtons()[s.index].answerCode == code;
            }));
        }
        Key(Qt::Key_Return);
        EXPECT_EQ(field->corrected, 1);
    }
    EXPECT_EQ(frame->state.errorsRemaining, 0);
    EXPECT_EQ(frame->state.incorrectButtons, 0);
    ASSERT_FALSE(services.messages.Shown().empty());
    EXPECT_EQ(services.messages.Shown().back().caption, "Congratulations!");

    // The reward by its accelerator: its table and the game take the keys,
    // and Escape at the next choice goes back to the story.
    std::vector<std::string> seen;
    {
        test::ModalAnswerer answerer([&](QWidget* modal) {
            QWidget* focused = modal->focusWidget() ? modal->focusWidget() : modal;
            if (qobject_cast<CHighScoreDlg*>(modal)) {
                seen.push_back("table");
                QTest::keyClick(focused, Qt::Key_Return);
            } else if (auto* game = qobject_cast<CRewardGameDlg*>(modal)) {
                seen.push_back("game");
                QTest::keyClick(focused, Qt::Key_Space);
                EXPECT_FALSE(game->Game().projectileReady);
                QTest::keyClick(focused, Qt::Key_Escape);
            } else if (qobject_cast<CStorySelectDlg*>(modal)) {
                seen.push_back("stories");
                QTest::keyClick(focused, Qt::Key_Escape);
            }
        });
        Key(Qt::Key_R, Qt::ControlModifier);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"table", "game", "stories"}));
}

// The bar's play commands without a pointer: Ctrl+H is the hint, whose
// first step puts the focus on the error it finds.
TEST_F(KeyboardPlayTest, TheHintIsAKeyAndMovesTheFocus) {
    StoryPage& story = frame->storyWindow->Story();
    Key(Qt::Key_H, Qt::ControlModifier);
    ASSERT_NE(story.SelectedField(), nullptr);
    EXPECT_EQ(story.FocusedField(), story.SelectedField());
    EXPECT_EQ(frame->state.hintsTaken, 1);
}

// A picture link followed by Enter; Backspace hands the keys back to the guide.
TEST_F(KeyboardPlayTest, APictureFromTheGuideGoesAgainByBackspace) {
    Key(Qt::Key_C, Qt::ControlModifier);
    GuidePage& guide = frame->guideWindow->Guide();
    ASSERT_TRUE(TabUntil([&] {
        const FocusStop s = guide.FocusedElement();
        return s.kind == FocusStop::Kind::Link && guide.Links()[s.index].opensPicture == 1;
    }));
    Key(Qt::Key_Return);
    ASSERT_TRUE(frame->rulePicture->IsShown());
    ASSERT_TRUE(frame->rulePicture->HasFocus());
    Key(Qt::Key_Backspace);
    EXPECT_FALSE(frame->rulePicture->IsShown());
    EXPECT_TRUE(frame->guideWindow->HasFocus());
}

TEST_F(KeyboardPlayTest, TheGuideScrollsGoesToTheTopAndBackByKeys) {
    Key(Qt::Key_G, Qt::ControlModifier);
    GuidePage& guide = frame->guideWindow->Guide();
    const std::string rules = guide.PagePath();
    Key(Qt::Key_PageDown);
    EXPECT_GT(guide.ScrollPos(), 0);
    Key(Qt::Key_Up);
    Key(Qt::Key_Home);
    EXPECT_EQ(guide.ScrollPos(), 0);

    ASSERT_TRUE(TabUntil([&] {
        const FocusStop s = guide.FocusedElement();
        return s.kind == FocusStop::Kind::Link && !guide.Links()[s.index].opensPicture &&
               guide.Links()[s.index].target.find(".htf") != std::string::npos;
    }));
    Key(Qt::Key_Return);
    EXPECT_NE(guide.PagePath(), rules);
    Key(Qt::Key_Backspace);
    EXPECT_EQ(guide.PagePath(), rules);
    EXPECT_TRUE(frame->guideWindow->HasFocus());
}

}  // namespace
}  // namespace ink
