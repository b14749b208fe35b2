/*
 * Builds a frame with a status bar and a toolbar and checks what they show as commands, texts and
 * the pointer change. Commands are declared on the frame; the toolbar names them by slot, and the
 * command texts supply both the button tips and the prompts. Button states come from handlers and
 * rules, either at the first showing or through UpdateCommandStates. Pointer events are sent
 * directly, so the prompt can be read straight afterwards.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QPainter>
#include <QStatusTipEvent>
#include <QToolButton>

#include "platform/ui/FrameWindow.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/ToolBar.h"
#include "ui/UiTestSupport.h"

namespace ink {
namespace {

// A strip of three faces, each a solid colour, so a button shows which face
// it was given.
QImage Strip(QSize face, const std::vector<QColor>& colours) {
    // Face i starts at i times the face width: three faces of 75 by 15 make a strip of 225 by 15,
    // with the third starting at x = 150.
    QImage strip(face.width() * int(colours.size()), face.height(), QImage::Format_RGB32);
    QPainter p(&strip);
    for (size_t i = 0; i < colours.size(); ++i) {
        p.fillRect(QRect(QPoint(int(i) * face.width(), 0), face), colours[i]);
    }
    return strip;
}

class BarsTest : public ::testing::Test {
protected:
    BarsTest() {
        // In each text the part before the line break is the status bar prompt and the part after
        // it is the button's tip.
        frame.SetCommandTexts({{32777, "Return to previous rule window\nBack"},
                               {32811, "See general rule class\nCategory"},
                               {32809, "Play Glyphfall! spelling game\nReward"}});
        status = frame.CreateStatusBar();
        status->AddPane(120, "Hints Taken : 0     ");
        status->AddPane(121, "Incorrect Buttons Selected : 0     ");
        status->AddPane(122, "Intermediate Level");
        status->AddPromptPane(0, 185);
        // Command 32811 is left without a handler on purpose: its button has to come out disabled.
        frame.Commands().On(32777, [] {});
        frame.Commands().On(32809, [] {});
        frame.Commands().OnUpdate(32809, [this](CommandState& s) { s.Enable(rewardAvailable); });
        // A separator takes a slot but no face. Slots 0, 1 and 3 therefore use faces 0, 1 and 2,
        // and 32809 gets the blue one.
        bar =
            frame.AddToolBar({103, {32777, 32811, kSeparator, 32809}, QSize(75, 15), QSize(85, 21)},
                             Strip(QSize(75, 15), {Qt::red, Qt::green, Qt::blue}));
        frame.resize(740, 580);
        frame.show();
    }

    FrameWindow frame;
    StatusBar* status = nullptr;
    ToolBar* bar = nullptr;
    bool rewardAvailable = false;
};

TEST_F(BarsTest, ToolbarButtonsComeFromTheStripAndTheSlotList) {
    EXPECT_EQ(frame.FindToolBar(103), bar);
    EXPECT_EQ(bar->Button(2), nullptr) << "slot 3 is a separator";
    const struct {
        int slot;
        QColor face;
        QString tip;
    } cases[] = {{0, Qt::red, "Back"}, {1, Qt::green, "Category"}, {3, Qt::blue, "Reward"}};
    for (const auto& c : cases) {
        auto* button = qobject_cast<QToolButton*>(bar->Button(c.slot));
        ASSERT_NE(button, nullptr) << c.slot;
        EXPECT_EQ(button->size(), QSize(85, 21));
        EXPECT_EQ(button->toolTip(), c.tip);
        // The icon is asked for at the face's own size, so no scaling blurs the colour; (37, 7) is
        // the middle of a 75 by 15 face.
        const QImage face = button->icon().pixmap(QSize(75, 15)).toImage();
        EXPECT_EQ(face.size(), QSize(75, 15));
        EXPECT_EQ(face.pixelColor(37, 7), c.face) << c.slot;
    }

    frame.UpdateCommandStates();
    EXPECT_TRUE(bar->Button(0)->isEnabled());
    EXPECT_FALSE(bar->Button(1)->isEnabled()) << "nobody handles Category here";
    EXPECT_FALSE(bar->Button(3)->isEnabled());
    // The flag alone changes nothing on the bar; the rule is read again by the update that
    // follows.
    rewardAvailable = true;
    frame.UpdateCommandStates();
    EXPECT_TRUE(bar->Button(3)->isEnabled());
}

// The frame is shown before the first modal dialog of a start, whose loop
// keeps the idle updates back: the bars are right from the first picture.
TEST_F(BarsTest, TheFirstShowingShowsTheCommandsStates) {
    FrameWindow other;
    other.Commands().On(32777, [] {});
    ToolBar* bars = other.AddToolBar({103, {32777, 32811}, QSize(75, 15), QSize(85, 21)},
                                     Strip(QSize(75, 15), {Qt::red, Qt::green}));
    other.show();
    // No update is requested between show() and these checks, so the showing itself must have set
    // the states.
    EXPECT_TRUE(bars->Button(0)->isEnabled());
    EXPECT_FALSE(bars->Button(1)->isEnabled()) << "nobody handles Category here";
}

TEST_F(BarsTest, HidingABarGivesItsRoomToTheClientArea) {
    const int before = frame.ClientAreaSize().height();
    bar->hide();
    // Lays the frame out at once, so the new height can be measured without returning to the event
    // loop.
    frame.RecalcLayout();
    EXPECT_GT(frame.ClientAreaSize().height(), before);
    bar->show();
    frame.RecalcLayout();
    EXPECT_EQ(frame.ClientAreaSize().height(), before);
}

TEST_F(BarsTest, PaneWidthsAreFixedByTheirFirstTexts) {
    ASSERT_EQ(status->PaneCount(), 4);
    // The first text of pane 1 is longer than that of pane 0, 35 characters against 20, hence the
    // wider pane.
    const int hintsWidth = status->PaneWidth(0);
    EXPECT_GT(status->PaneWidth(1), hintsWidth);
    // The new text has 27 characters where the first had 20, yet the width stays. The trailing
    // blanks in the first texts reserve room for longer numbers.
    status->SetPaneText(0, "Hints Taken : 1234567890123");
    EXPECT_EQ(status->PaneText(0), "Hints Taken : 1234567890123");
    EXPECT_EQ(status->PaneWidth(0), hintsWidth);
    // The prompt pane's width is the number given when it was added, not a measured text.
    EXPECT_EQ(status->PaneWidth(3), 185);
    EXPECT_EQ(status->IndexOf(122), 2);
}

TEST_F(BarsTest, PromptPaneShowsPromptsUnderThePointerAndReadyOtherwise) {
    EXPECT_EQ(status->Prompt(), "Ready");

    // The pointer enters and leaves a toolbar button.
    QWidget* back = bar->Button(0);
    // sendEvent delivers before it returns, so the prompt is checked without running the event
    // loop or moving a real pointer.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(back, &enter);
    EXPECT_EQ(status->Prompt(), "Return to previous rule window");
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(back, &leave);
    EXPECT_EQ(status->Prompt(), "Ready");

    // A menu item under the pointer reports through its action.
    frame.ActionFor(32809)->showStatusText(&frame);
    EXPECT_EQ(status->Prompt(), "Play Glyphfall! spelling game");
    EXPECT_EQ(status->PaneText(0), "Hints Taken : 0     ") << "the other panes keep their texts";
    // An empty status tip means that nothing is pointed at any more, and the bar goes back to its
    // idle prompt.
    QStatusTipEvent none{QString()};
    QApplication::sendEvent(&frame, &none);
    EXPECT_EQ(status->Prompt(), "Ready");
}

}  // namespace
}  // namespace ink
