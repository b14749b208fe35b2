/*
 * Drives Dialog with Qt key and mouse events and checks the results, focus, geometry and painting
 * that follow. A DialogTemplate describes each dialog in dialog units and by control ID; the
 * constructor builds the widgets from it, and the tests find them again through those IDs. Actions
 * that need an open dialog run inside RunModalWith, which returns the value given to End. Other
 * tests work on a dialog that is not shown, or call show() themselves. SelectionDialog supplies
 * the handlers that several tests share.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <cstdlib>
#include <vector>

#include "platform/ui/CaptionRoom.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/OwnerDrawButton.h"
#include "platform/ui/PaintedControl.h"
#include "platform/ui/Snapshot.h"
#include "ui/UiTestSupport.h"

namespace ink {
namespace {

using namespace ControlStyle;

// The story selection dialog's layout: a picture slot, a wrapped static, a
// group box around a list, OK, a custom button and Cancel.
DialogTemplate SelectionTemplate() {
    DialogTemplate t;
    t.caption = "Inkwarden";
    t.width = 181;
    t.height = 233;
    // Each entry gives kind, ID, text, x, y, width, height and an optional style, with the
    // measures in dialog units, not pixels. The order matters: the keyboard walk follows it from
    // the list to OK, Open Saved and Cancel, so moving an entry changes what the focus test
    // expects. kNoId marks entries that nothing here looks up.
    t.controls = {
        {ControlKind::Custom, 1025, "", 46, 0, 82, 66},
        {ControlKind::StaticText, kNoId,
         "Documents are sequenced according to difficulty. Complete them in order. ", 6, 77, 168,
         16},
        {ControlKind::GroupBox, kNoId, "Select a document to edit", 12, 97, 160, 113},
        {ControlKind::ListBox, 1006, "", 14, 105, 154, 103},
        {ControlKind::DefaultPushButton, 1, "OK", 12, 214, 50, 14},
        {ControlKind::PushButton, 1001, "Open Saved", 67, 214, 50, 14},
        {ControlKind::PushButton, 2, "Cancel", 121, 214, 50, 14},
    };
    return t;
}

// A dialog whose OK needs a selected row, with a third way out and a note of the events that
// reached it. It ends with 1 for OK, 2 for cancelling and 6 for Open Saved.
class SelectionDialog : public Dialog {
public:
    SelectionDialog() : Dialog(SelectionTemplate(), nullptr) {}

    std::vector<int> doubleClicks;
    int closeBoxes = 0;

protected:
    // Adds two rows but selects neither, so OnOk refuses until a row has been chosen.
    void OnInit() override {
        AddListItem(1006, "The Lost Kite");
        AddListItem(1006, "A Day at the Fair");
        CenterOnOwner();
    }
    void OnControl(int id, ControlEvent event) override {
        if (id == 1001 && event == ControlEvent::Clicked) {
            End(6);
        } else if (id == 1006 && event == ControlEvent::DoubleClicked) {
            // The first click of the pair has already selected the row, so the index is valid here
            // and OnOk accepts it.
            doubleClicks.push_back(ListSelection(1006));
            OnOk();
        } else {
            // Other events go on to the base class, so that its own handling of controls stays in
            // force.
            Dialog::OnControl(id, event);
        }
    }
    // Leaving out End is what keeps the dialog open when the selection is -1.
    void OnOk() override {
        if (ListSelection(1006) != -1) {
            End(1);
        }
    }
    void OnCloseBox() override {
        // Escape and Cancel end with 2 just as the close box does; this count is what tells them
        // apart.
        ++closeBoxes;
        Dialog::OnCloseBox();
    }
};

// Enter acts as OK and gives 1 once a row is selected, unless a push button has the focus: on Open
// Saved it presses that button and gives 6.
TEST(DialogResults, KeysButtonsAndTheCloseBox) {
    const struct {
        const char* what;
        std::function<void(SelectionDialog&)> act;
        int result;
        int closeBoxes;
    } cases[] = {
        {"Escape", [](SelectionDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }, 2, 0},
        {"Escape in the list",
         [](SelectionDialog& d) { QTest::keyClick(d.List(1006), Qt::Key_Escape); }, 2, 0},
        {"close box", [](SelectionDialog& d) { d.close(); }, 2, 1},
        {"Cancel", [](SelectionDialog& d) { d.Button(2)->click(); }, 2, 0},
        {"Enter with a selection",
         [](SelectionDialog& d) {
             d.SetListSelection(1006, 1);
             QTest::keyClick(d.List(1006), Qt::Key_Return);
         },
         1, 0},
        {"Enter on a focused push button",
         [](SelectionDialog& d) {
             d.Button(1001)->setFocus();
             QTest::keyClick(d.Button(1001), Qt::Key_Return);
         },
         6, 0},
        {"Open Saved", [](SelectionDialog& d) { d.Button(1001)->click(); }, 6, 0},
    };
    for (const auto& c : cases) {
        // A new dialog for each case, since an ended one carries over its result, selection and
        // count.
        SelectionDialog dialog;
        const int result = test::RunModalWith(dialog, [&] { c.act(dialog); });
        EXPECT_EQ(result, c.result) << c.what;
        EXPECT_EQ(dialog.closeBoxes, c.closeBoxes) << c.what;
    }
}

// A player without a pointer reaches every control: Tab in the template's
// order, and the arrows from one push button to the next.
TEST(DialogResults, TabAndTheArrowsWalkTheControls) {
    SelectionDialog dialog;
    std::vector<QWidget*> walk;
    test::RunModalWith(dialog, [&] {
        // Qt reports a focus widget for the active window alone; without this, focusWidget() could
        // be null below.
        QApplication::setActiveWindow(&dialog);
        dialog.List(1006)->setFocus();
        const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {{Qt::Key_Tab, Qt::NoModifier},
                                                                  {Qt::Key_Right, Qt::NoModifier},
                                                                  {Qt::Key_Down, Qt::NoModifier},
                                                                  {Qt::Key_Left, Qt::NoModifier},
                                                                  {Qt::Key_Tab, Qt::ShiftModifier}};
        for (const auto& [key, modifiers] : keys) {
            // Each key goes to the widget that the previous key focused, so one wrong step throws
            // off the rest. From the list, Tab leads to OK, Right to Open Saved, Down to Cancel,
            // Left back to Open Saved and Shift+Tab to OK.
            QTest::keyClick(QApplication::focusWidget(), key, modifiers);
            walk.push_back(QApplication::focusWidget());
        }
    });
    EXPECT_EQ(walk, (std::vector<QWidget*>{dialog.Button(1), dialog.Button(1001), dialog.Button(2),
                                           dialog.Button(1001), dialog.Button(1)}));
}

TEST(DialogResults, EnterWithoutSelectionKeepsTheDialogOpen) {
    SelectionDialog dialog;
    bool stillOpen = false;
    const int result = test::RunModalWith(dialog, [&] {
        QTest::keyClick(&dialog, Qt::Key_Enter, Qt::KeypadModifier);
        // Captured inside the callback, because the dialog is no longer running once RunModalWith
        // returns. The result -1 below means that nothing called End.
        stillOpen = !dialog.Ended() && dialog.isVisible();
    });
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(result, -1);
}

TEST(DialogResults, DoubleClickInTheListActsLikeOk) {
    SelectionDialog dialog;
    const int result = test::RunModalWith(dialog, [&] {
        QListWidget* list = dialog.List(1006);
        // visualItemRect works in viewport coordinates, so the clicks go to the viewport and not
        // to the list widget. Row 1 is used so that an index wrongly left at 0 would show.
        const QRect item = list->visualItemRect(list->item(1));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, item.center());
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(dialog.doubleClicks, std::vector<int>{1});
}

// Instructions is an ordinary push button and must not catch the key. The result is 1 although the
// template holds no button with that ID.
TEST(DialogResults, EnterGivesOkWhenThereIsNoDefaultButton) {
    DialogTemplate t;
    t.caption = "Glyphfall!";
    t.width = 243;
    t.height = 197;
    t.controls = {{ControlKind::PushButton, 1004, "Instructions", 197, 182, 46, 14},
                  {ControlKind::StaticText, 1005, "0", 141, 185, 25, 8}};
    Dialog dialog(t, nullptr);
    EXPECT_EQ(test::RunModalWith(dialog, [&] { QTest::keyClick(&dialog, Qt::Key_Return); }), 1);
}

// Qt can make the first row current when a list gets the focus. ListSelection must not take that
// for a choice, or Enter would accept a document that nobody picked.
TEST(DialogControls, ListStartsWithoutSelectionEvenWithFocus) {
    SelectionDialog dialog;
    // Starts at 0, a valid row, so that the -1 checked at the end must come from the call.
    int selection = 0;
    test::RunModalWith(dialog, [&] {
        dialog.List(1006)->setFocus();
        selection = dialog.ListSelection(1006);
        EXPECT_EQ(dialog.ListCount(1006), 2);
        EXPECT_EQ(dialog.List(1006)->item(0)->text(), QStringLiteral("The Lost Kite"));
        dialog.End(2);
    });
    EXPECT_EQ(selection, -1);
}

// A list box gives way to its last whole row, so that no row shows cut, and
// keeps its place and width.
TEST(DialogControls, ListBoxShowsWholeRowsOnly) {
    SelectionDialog dialog;
    test::RunModalWith(dialog, [&] {
        QListWidget* list = dialog.List(1006);
        ASSERT_NE(list, nullptr);
        const QRect asked = dialog.Units().ToPixels(14, 105, 154, 103);
        const int row = list->sizeHintForRow(0);
        const int frame = 2 * list->frameWidth();
        // Keeps the remainders below from dividing by zero. A failed assertion leaves the lambda,
        // not the whole test.
        ASSERT_GT(row, 0);
        EXPECT_EQ(list->geometry().topLeft(), asked.topLeft());
        EXPECT_EQ(list->width(), asked.width());
        // For example, with 100 pixels asked, 2 of frame and rows of 16, there are 98 pixels for
        // rows. Six rows fill 96 of them, so the list becomes 98 high. That is within the 100
        // asked and above 100 - 16 = 84, so no row that would fit is lost.
        EXPECT_EQ((list->height() - frame) % row, 0);
        EXPECT_LE(list->height(), asked.height());
        EXPECT_GT(list->height(), asked.height() - row);
        EXPECT_EQ(list->viewport()->height() % row, 0);
        dialog.End(2);
    });
}

TEST(DialogControls, ANarrowDialogWidensForItsCaptionWithItsControlsCentred) {
    // The initials dialog is 130 units wide: the window manager cut its
    // caption to "Congr... tions".
    DialogTemplate t;
    t.caption = "Congratulations";
    t.width = 130;
    t.height = 74;
    t.closeBox = false;
    t.controls = {{ControlKind::StaticText, 1, "Score:", 7, 7, 116, 11, 0},
                  {ControlKind::DefaultPushButton, 2, "OK", 40, 53, 50, 14}};
    Dialog narrow(t, nullptr);
    const int room = CaptionRoomWidth(narrow);
    // Makes sure that the caption needs more than the template's 130 units; otherwise no widening
    // would be tested.
    ASSERT_GT(room, DialogUnits::ForFont(*DialogFont(t.fontFace, t.pointSize)).ToPixelsX(130));
    EXPECT_EQ(narrow.width(), room);
    // The controls keep the middle: as far from the left edge as the right.
    const QRect ok = narrow.Item(2)->geometry();
    // The template leaves 40 units on both sides of the button: 130 - 40 - 50 = 40. After widening
    // the two gaps must still agree, with 2 pixels allowed for rounding. QRect::right() is the
    // last pixel inside the rectangle, hence the - 1.
    EXPECT_LE(std::abs(ok.left() - (narrow.width() - 1 - ok.right())), 2);

    t.caption = "Glyphfall!";
    Dialog wide(t, nullptr);
    EXPECT_LT(wide.width(), room);
    // Equal widths in both dialogs show that widening moves the controls without stretching them.
    EXPECT_EQ(wide.Item(2)->geometry().width(), ok.width());
    // A caption set later makes its room too.
    wide.SetCaption("Congratulations");
    EXPECT_EQ(wide.width(), room);
    // Same place as in the dialog built with the long caption, so the late change ends in the same
    // layout.
    EXPECT_EQ(wide.Item(2)->geometry(), ok);
}

TEST(DialogControls, EditLimitAndUpperCase) {
    DialogTemplate t;
    t.caption = "Congratulations";
    t.width = 130;
    t.height = 74;
    t.closeBox = false;
    t.controls = {{ControlKind::Edit, 1022, "", 78, 35, 36, 14, kUpperCase},
                  {ControlKind::DefaultPushButton, 1, "OK", 36, 53, 50, 14}};
    Dialog dialog(t, nullptr);
    dialog.LimitText(1022, 3);
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
    // The keys go straight to the edit field, so the dialog need not be shown. The limit of 3
    // drops the "d", and kUpperCase turns the rest into capitals.
    QTest::keyClicks(dialog.Edit(1022), "abcd");
    EXPECT_EQ(dialog.ItemText(1022), "ABC");
}

TEST(DialogControls, CheckBoxesAndRadioGroups) {
    DialogTemplate t;
    t.caption = "Inkwarden Setup";
    t.width = 271;
    t.height = 79;
    t.controls = {
        {ControlKind::CheckBox, 1002, "Play Sounds", 3, 11, 63, 10},
        {ControlKind::CheckBox, 1008, "Color Errors", 7, 62, 63, 10, kHidden},
        {ControlKind::GroupBox, kNoId, "Game Difficulty", 68, 7, 199, 48},
        {ControlKind::RadioButton, 1009, "Beginning", 72, 19, 192, 10, kGroup},
        {ControlKind::RadioButton, 1010, "Intermediate", 72, 30, 192, 10},
        {ControlKind::RadioButton, 1011, "Advanced", 72, 41, 192, 10},
        {ControlKind::DefaultPushButton, 1, "OK", 62, 59, 50, 14},
    };
    Dialog dialog(t, nullptr);
    // A group is addressed by its first button, the one marked kGroup, and counted from there:
    // 1009 is 0, 1010 is 1 and 1011 is 2. With no button checked the index is -1.
    EXPECT_EQ(dialog.RadioIndex(1009), -1);
    dialog.SetRadioIndex(1009, 2);
    EXPECT_EQ(dialog.RadioIndex(1009), 2);
    dialog.Button(1010)->click();
    EXPECT_EQ(dialog.RadioIndex(1009), 1);
    EXPECT_FALSE(dialog.IsChecked(1011)) << "radio buttons of a group exclude each other";

    dialog.SetChecked(1008, true);
    dialog.Button(1002)->click();
    EXPECT_TRUE(dialog.IsChecked(1002));
    EXPECT_TRUE(dialog.IsChecked(1008)) << "a hidden box keeps its value";
    // isHidden() reads the control's own flag. isVisible() would be false for the other controls
    // too, as this dialog is never shown.
    EXPECT_TRUE(dialog.Item(1008)->isHidden());
}

// Shift+Tab from OK into the level group, then Down: the level after the
// checked one is chosen, as a keyboard player means it.
TEST(DialogControls, TabEntersARadioGroupAtItsCheckedButton) {
    DialogTemplate t;
    t.caption = "Inkwarden Setup";
    t.width = 271;
    t.height = 79;
    t.controls = {
        {ControlKind::CheckBox, 1002, "Play Sounds", 3, 11, 63, 10},
        {ControlKind::RadioButton, 1009, "Beginning", 72, 19, 192, 10, kGroup},
        {ControlKind::RadioButton, 1010, "Intermediate", 72, 30, 192, 10},
        {ControlKind::RadioButton, 1011, "Advanced", 72, 41, 192, 10},
        {ControlKind::DefaultPushButton, 1, "OK", 62, 59, 50, 14},
    };
    Dialog dialog(t, nullptr);
    int level = -1;
    test::RunModalWith(dialog, [&] {
        QApplication::setActiveWindow(&dialog);
        dialog.SetRadioIndex(1009, 0);
        dialog.Button(1)->setFocus();
        // Going back from OK, the nearest entry in the template is 1011, but the focus has to land
        // on the checked 1009. Down then checks 1010, which makes the index 1.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), dialog.Item(1009));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        level = dialog.RadioIndex(1009);
    });
    EXPECT_EQ(level, 1);
}

// A press on a child control arrives in the dialog's OnMousePress, translated to the dialog's
// coordinates: (5, 5) inside the slot becomes the slot's top-left corner plus (5, 5).
TEST(DialogControls, ClicksOnStaticsAndSlotsReachTheDialog) {
    struct Game : Dialog {
        using Dialog::Dialog;
        std::vector<QPoint> presses;
        void OnMousePress(const QPoint& p, Qt::MouseButton) override { presses.push_back(p); }
    };
    DialogTemplate t;
    t.width = 243;
    t.height = 197;
    t.controls = {{ControlKind::Custom, 1001, "", 94, 147, 55, 32},
                  {ControlKind::StaticText, 1003, "", 3, 0, 236, 17}};
    Game dialog(t, nullptr);
    dialog.show();
    QWidget* launcher = dialog.Item(1001);
    QTest::mouseClick(launcher, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseClick(dialog.Item(1003), Qt::LeftButton, {}, QPoint(2, 3));
    ASSERT_EQ(dialog.presses.size(), 2u);
    EXPECT_EQ(dialog.presses[0], launcher->geometry().topLeft() + QPoint(5, 5));
    EXPECT_EQ(dialog.presses[1], dialog.Item(1003)->geometry().topLeft() + QPoint(2, 3));
}

TEST(DialogControls, InstalledControlTakesTheSlotsPlace) {
    SelectionDialog dialog;
    // Read before the exchange, because afterwards the ID leads to the new control.
    const QRect slot = dialog.Item(1025)->geometry();
    auto* picture = new PaintedControl;
    picture->SetPainter([](QPainter& p) { p.fillRect(0, 0, 4, 4, Qt::blue); });
    // The dialog becomes the picture's parent, so Qt deletes the picture along with it and the
    // test must not do so.
    dialog.InstallControl(1025, picture);
    EXPECT_EQ(dialog.Item(1025), picture);
    EXPECT_EQ(picture->parentWidget(), &dialog);
    EXPECT_EQ(picture->geometry(), slot);

    dialog.show();
    const QImage shot = GrabWidget(dialog);
    // The painter's (0, 0) is the control's own corner, so the blue square starts at the slot's
    // top left in the dialog's image.
    EXPECT_EQ(shot.pixelColor(slot.topLeft()), QColor(Qt::blue));
    // White background, black text, as every dialog of the game.
    EXPECT_EQ(shot.pixelColor(2, shot.height() / 2), QColor(Qt::white));
    EXPECT_EQ(dialog.palette().color(QPalette::WindowText), QColor(Qt::black));
}

// The button leaves its looks to the dialog: painting it calls OnDrawButton with its ID, a painter
// and its state. Grabbing the button forces such a paint, and the colour read back tells which
// state was passed.
TEST(DialogControls, OwnerDrawnButtonsArePaintedByTheirOwner) {
    struct Game : Dialog {
        using Dialog::Dialog;
        std::vector<ButtonDrawState> draws;
        void OnDrawButton(int id, QPainter& p, const ButtonDrawState& s) override {
            draws.push_back(s);
            p.fillRect(s.rect, s.pressed ? Qt::red : Qt::green);
        }
    };
    DialogTemplate t;
    t.width = 243;
    t.height = 197;
    t.controls = {{ControlKind::OwnerDrawButton, 1000, "wierd", 4, 19, 62, 14}};
    Game dialog(t, nullptr);
    auto* word = qobject_cast<QPushButton*>(dialog.Item(1000));
    ASSERT_NE(word, nullptr);

    EXPECT_EQ(GrabWidget(*word).pixelColor(3, 3), QColor(Qt::green));
    // setDown() changes the look without a click, so no button event comes into play.
    word->setDown(true);
    EXPECT_EQ(GrabWidget(*word).pixelColor(3, 3), QColor(Qt::red));
    // The number of paints is left open; the last one belongs to the pressed grab, so that is the
    // one examined.
    ASSERT_FALSE(dialog.draws.empty());
    EXPECT_TRUE(dialog.draws.back().pressed);
    EXPECT_EQ(dialog.draws.back().text, "wierd");
    // The rectangle is in the button's own coordinates and starts at (0, 0), not at the button's
    // place in the dialog.
    EXPECT_EQ(dialog.draws.back().rect, QRect(QPoint(0, 0), word->size()));
}

}  // namespace
}  // namespace ink
