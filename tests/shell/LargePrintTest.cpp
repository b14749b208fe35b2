/*
 * Checks that Large Print enlarges the frame, the answer buttons and the story pages while the
 * play keeps its logical coordinates. Two plain tests work on bare values and a bare widget. The
 * two RecordsFrameTest cases drive a whole frame: one toggles the command on and off and compares
 * windows, settings file and a click, the other starts with the setting already saved.
 */
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <cmath>

#include "hypertext/AnswerButtonWidgets.h"
#include "hypertext/CGuide.h"
#include "platform/Zoom.h"
#include "resources/CommandIds.h"
#include "shell/CAboutBox.h"
#include "shell/LargePrint.h"
#include "shell/RecordsTestSupport.h"

namespace ink {
namespace {

using test::ReadBytes;
using test::RecordsFrameTest;
using test::WhenOpen;

// Rounds up, so a part of a pixel counts as a whole one. The frame sizes below put the zoom at
// 1.5: 7 becomes 10.5 and then 11, while 26 becomes exactly 39.
int Large(int logical) {
    return static_cast<int>(std::ceil(logical * kLargePrintZoom));
}

// The first row keeps its centre: 400 + 370 = 770, and 770 - 555 = 215. The third would start at
// 915, but 915 + 1110 passes 1920, so it is pushed back to 810. A frame that outgrows the screen
// takes all of it, and an empty available rectangle leaves the placement as it was.
TEST(LargePrintFrame, GrowsAboutItsCentreAsFarAsTheScreenAllows) {
    const struct {
        const char* name;
        QRect outer, available, expected;
    } cases[] = {
        {"room enough", {400, 250, 740, 580}, {0, 0, 1920, 1080}, {215, 105, 1110, 870}},
        {"a small screen", {0, 0, 740, 580}, {0, 0, 1024, 768}, {0, 0, 1024, 768}},
        {"kept on the screen", {1100, 500, 740, 580}, {0, 30, 1920, 1050}, {810, 210, 1110, 870}},
        {"no screen known", {10, 20, 740, 580}, {}, {10, 20, 740, 580}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GrownFramePlacement(c.outer, c.available, kLargePrintZoom), c.expected) << c.name;
    }
}

TEST(LargePrintButtons, StandWhereTheirRecordsSayAtTheZoomedSize) {
    QWidget parent;
    AnswerButtonWidgets buttons(&parent, QSize(26, 17));
    buttons.SetZoom(kLargePrintZoom);
    AnswerButtonRecord record;
    record.x = 7;
    record.y = 41;
    record.visible = 1;
    buttons.Sync(
        {record}, [](size_t) { return false; }, [](size_t) {});
    ASSERT_NE(buttons.At(0), nullptr);
    EXPECT_EQ(buttons.At(0)->geometry(), QRect(Large(7), Large(41), Large(26), Large(17)));
}

// Large Print on and off through the View menu's command, over a story in
// play: the screen shows more pixels, the play sees the same places.
TEST_F(RecordsFrameTest, LargePrintGrowsThePagesAndKeepsThePlay) {
    frame->LoadSettings();
    Begin();
    CProblem& window = *frame->storyWindow;
    const QRect outer = window.OuterRect();
    const QSize client = window.ClientSize();
    const QRect shown = window.SubWindow()->geometry();
    const int frameWidth = frame->frameGeometry().width();
    const auto& rowsBefore = Story().Rows();
    const size_t rowCount = rowsBefore.size();
    // The fallback is the failing value here and below, so a command that reports no check state
    // at all fails too.
    EXPECT_FALSE(frame->QueryCommand(cmd::kLargePrint).Checked().value_or(true));

    ASSERT_TRUE(frame->IssueCommand(cmd::kLargePrint));
    EXPECT_EQ(frame->state.largePrint, 1);
    EXPECT_TRUE(frame->QueryCommand(cmd::kLargePrint).Checked().value_or(false));
    // The seventh line carries Large Print; it alone differs from the file checked after switching
    // off.
    EXPECT_EQ(ReadBytes(SettingsFile()), "off\r\non\r\noff\r\noff\r\n0\r\non\r\non\r\n");
    EXPECT_EQ(window.OuterRect(), outer);
    EXPECT_EQ(window.ClientSize(), client);
    EXPECT_EQ(window.Client()->size(), QSize(Large(client.width()), Large(client.height())));
    EXPECT_EQ(window.PixelScale(), 3);
    ASSERT_NE(Story().PagePictureSoFar(), nullptr);
    EXPECT_EQ(Story().PagePictureSoFar()->Scale(), 3);
    EXPECT_EQ(Story().Rows().size(), rowCount);
    EXPECT_GT(frame->frameGeometry().width(), frameWidth);

    // A click where the second field shows on the screen selects it.
    ASSERT_GE(Story().Fields().size(), 2u);
    StoryField& field = *Story().Fields()[1];
    const Rect hot = field.segments.front().uncorrectedRect;
    // Field rectangles are measured from the top of the document, so the scroll position comes off
    // before the point is scaled to screen pixels.
    const int top = Story().VisibleTop();
    QTest::mouseClick(window.Client(), Qt::LeftButton, {},
                      QPoint(Large(hot.left + 2), Large(hot.top - top + 2)));
    EXPECT_EQ(Story().SelectedField(), &field);

    ASSERT_TRUE(frame->IssueCommand(cmd::kLargePrint));
    EXPECT_EQ(frame->state.largePrint, 0);
    EXPECT_EQ(window.SubWindow()->geometry(), shown);
    EXPECT_EQ(window.PixelScale(), 1);
    EXPECT_EQ(Story().PagePictureSoFar()->Scale(), 1);
    EXPECT_EQ(frame->frameGeometry().width(), frameWidth);
    EXPECT_EQ(ReadBytes(SettingsFile()), "off\r\non\r\noff\r\noff\r\n0\r\non\r\noff\r\n");
}

TEST_F(RecordsFrameTest, LargePrintSavedOnIsInForceFromTheStart) {
    Write("setup.dat", "off\r\noff\r\noff\r\noff\r\n0\r\non\r\non\r\n");
    frame->LoadSettings();
    // Both answers are arranged before StartUp, and the inner one before the click that closes the
    // about box, so that it is waiting when the story selection opens.
    WhenOpen<CAboutBox>([](CAboutBox& a) {
        WhenOpen<CStorySelectDlg>([](CStorySelectDlg& d) {
            d.SetListSelection(CStorySelectDlg::kList, 0);
            d.Button(1)->click();
        });
        a.Button(1)->click();
    });
    ASSERT_TRUE(frame->StartUp());
    EXPECT_EQ(frame->storyWindow->Zoom(), kLargePrintZoom);
    EXPECT_EQ(frame->guideWindow->Zoom(), kLargePrintZoom);
    EXPECT_EQ(frame->illustrationWindow->Zoom(), kLargePrintZoom);
    EXPECT_EQ(Story().PagePictureSoFar()->Scale(), 3);
}

}  // namespace
}  // namespace ink
