/*
 * Sends key presses to an edit box inside a child window and to one in a modal dialog, then checks
 * which of them became frame commands. The fixture gives the frame a key table and, for each
 * command in it, a handler that appends the number to a shared list. A test therefore reads the
 * list for what the frame ran, and the edit box and clipboard for what the widget did.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <vector>

#include "platform/ui/ChildWindow.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/FrameWindow.h"
#include "ui/UiTestSupport.h"

namespace ink {
namespace {

// A frame with the game's accelerator keys and an edit box in a child window
// holding the focus, with its text selected: the case where a widget would
// take Ctrl+C, Ctrl+V and Ctrl+X as clipboard keys.
class AcceleratorTest : public ::testing::Test {
protected:
    AcceleratorTest() : child(frame, ChildStyle{}) {
        frame.SetAccelerators({{Qt::Key_C, Qt::ControlModifier, 32802},
                               {Qt::Key_F, Qt::ControlModifier, 1043},
                               {Qt::Key_N, Qt::ControlModifier, 32806},
                               {Qt::Key_V, Qt::ControlModifier, 32782},
                               {Qt::Key_X, Qt::ControlModifier, 57665}});
        for (int command : {32802, 1043, 32806, 32782, 57665}) {
            frame.Commands().On(command, [this, command] { issued.push_back(command); });
        }
        // The rule reads level when it is asked, so a test changes the state of Ctrl+F by
        // assigning to level.
        frame.Commands().OnUpdate(1043, [this](CommandState& s) { s.Enable(level > 0); });
        frame.resize(740, 580);
        frame.show();
        // Qt reports a focus widget only within the active window, so the frame is made active
        // before the edit box takes the focus.
        QApplication::setActiveWindow(&frame);
        child.Place(0, 1, 300, 200);
        child.ShowWindow();
        edit = new QLineEdit(QStringLiteral("story text"), child.Client());
        edit->show();
        edit->setFocus();
        // With all the text selected, a cut, a paste or a typed letter that reached the box would
        // visibly change it.
        edit->selectAll();
        QApplication::clipboard()->setText(QStringLiteral("on the clipboard"));
    }

    // Declared before child, which is built on it, so that the child window is destroyed first.
    FrameWindow frame;
    ChildWindow child;
    QLineEdit* edit = nullptr;
    std::vector<int> issued;
    int level = 0;
};

TEST_F(AcceleratorTest, ClipboardKeysAreGameCommandsOverAFocusedEditBox) {
    ASSERT_EQ(QApplication::focusWidget(), edit);
    QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(issued, (std::vector<int>{32802, 32782, 57665}));
    EXPECT_EQ(edit->text(), QStringLiteral("story text")) << "nothing was cut or pasted";
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("on the clipboard"));
}

TEST_F(AcceleratorTest, DisabledCommandsAndOtherKeysDoNothing) {
    QTest::keyClick(edit, Qt::Key_F, Qt::ControlModifier);
    EXPECT_TRUE(issued.empty()) << "Ctrl+F is disabled at the Beginning level";
    level = 1;
    QTest::keyClick(edit, Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(issued, (std::vector<int>{1043}));

    // Ctrl+Shift+C differs from the table's Ctrl+C by one modifier, and N lacks its Ctrl. The
    // plain N replaces the selected text, which leaves just "n".
    issued.clear();
    QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(edit, Qt::Key_N);
    EXPECT_TRUE(issued.empty()) << "modifiers must match exactly";
    EXPECT_EQ(edit->text(), QStringLiteral("n")) << "plain keys still reach the edit box";
}

TEST_F(AcceleratorTest, KeysInAModalDialogStayWithTheDialog) {
    DialogTemplate t;
    t.caption = "User ID";
    t.width = 145;
    t.height = 92;
    t.controls = {{ControlKind::Edit, 1003, "", 61, 45, 23, 13}};
    Dialog dialog(t, &frame);
    // Ctrl+N is in the frame's table, so 32806 would be in the list had the key got past the
    // dialog. The callback ends the dialog itself.
    test::RunModalWith(dialog, [&] {
        QLineEdit* id = dialog.Edit(1003);
        id->setFocus();
        QTest::keyClick(id, Qt::Key_N, Qt::ControlModifier);
        dialog.End(1);
    });
    EXPECT_TRUE(issued.empty());
}

}  // namespace
}  // namespace ink
