#pragma once

#include <QPointer>
#include <QWidget>

#include "platform/Messages.h"

class QMessageBox;

namespace ink {

// Widens the box, before it is shown, to at least the room its caption
// needs in the title bar (CaptionRoomWidth).
void MakeRoomForTheCaption(QMessageBox& box);

// Message boxes on the screen: white, modal over their owner. The owner is
// the dialog running at the time, or else the window given here.
class MessageBoxService : public MessageService {
public:
    explicit MessageBoxService(QWidget* defaultOwner = nullptr) : owner_(defaultOwner) {}

    void SetDefaultOwner(QWidget* owner) { owner_ = owner; }
    int Show(const MessageRequest& request) override;

private:
    QPointer<QWidget> owner_;
};

}  // namespace ink
