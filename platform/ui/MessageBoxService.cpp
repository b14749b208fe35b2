/*
 * Turns a message request into a modal QMessageBox and the button pressed into a result code; Show
 * blocks until the box is closed.
 */
#include "platform/ui/MessageBoxService.h"

#include <QApplication>
#include <QMessageBox>

#include "platform/TextCodec.h"
#include "platform/ui/DialogColours.h"

namespace ink {

int MessageBoxService::Show(const MessageRequest& request) {
    // A box raised from a running dialog must belong to that dialog. Otherwise the default window
    // is used, and if that was destroyed, the QPointer gives null and the box has no parent.
    QWidget* owner = QApplication::activeModalWidget();
    if (!owner) {
        owner = owner_;
    }
    QMessageBox box(owner);
    box.setWindowTitle(FromCp1252(request.ShownCaption()));
    box.setText(FromCp1252(request.text));
    box.setTextFormat(Qt::PlainText);
    switch (request.icon) {
        case MessageIcon::None:
            box.setIcon(QMessageBox::NoIcon);
            break;
        case MessageIcon::Exclamation:
            box.setIcon(QMessageBox::Warning);
            break;
        case MessageIcon::Question:
            box.setIcon(QMessageBox::Question);
            break;
    }
    ApplyDialogColours(box);
    if (request.buttons == MessageButtons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        // Any outcome other than Yes counts as No.
        return box.exec() == QMessageBox::Yes ? kResultYes : kResultNo;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return kResultOk;
}

}  // namespace ink
