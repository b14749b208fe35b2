#include "platform/ui/MessageBoxService.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

#include "platform/TextCodec.h"
#include "platform/ui/CaptionRoom.h"
#include "platform/ui/DialogColours.h"

namespace ink {

void MakeRoomForTheCaption(QMessageBox& box) {
    // A message box is sized for its text alone, and the window manager cuts
    // a caption longer than that short. The box sets its own fixed size from
    // its layout's minimum, so the room is a spacer across the layout.
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid) {
        return;
    }
    const int width = CaptionRoomWidth(box);
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

int MessageBoxService::Show(const MessageRequest& request) {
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
    MakeRoomForTheCaption(box);
    if (request.buttons == MessageButtons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        return box.exec() == QMessageBox::Yes ? kResultYes : kResultNo;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return kResultOk;
}

}  // namespace ink
