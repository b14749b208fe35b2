#pragma once

#include <QPointer>
#include <QWidget>

#include "platform/Messages.h"

class QMessageBox;

namespace ink {

// The width a window needs for the window manager to show its whole caption
// in the title bar; a caption wider than kWidestCaptionRoom gets that much.
inline constexpr int kWidestCaptionRoom = 640;
int CaptionRoomWidth(const QWidget& window);
// Widens the box, before it is shown, to at least that room.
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
