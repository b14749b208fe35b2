#pragma once

#include <QPointer>
#include <QWidget>

#include "platform/Messages.h"

namespace ink {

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
