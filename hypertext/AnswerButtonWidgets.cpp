#include "hypertext/AnswerButtonWidgets.h"

#include "platform/Zoom.h"
#include "platform/ui/DialogColours.h"

namespace ink {
namespace {

// The pushed phase of a blinking button: a strong face that a stuck player
// cannot miss, not just the slight shade of a pressed button.
const char* const kPushedFace =
    "QPushButton { background-color: rgb(255, 140, 0); border: 2px solid rgb(110, 40, 0); }";

}  // namespace

void AnswerButtonWidgets::Sync(const std::vector<AnswerButtonRecord>& records,
                               const std::function<bool(size_t)>& pushed,
                               const std::function<void(size_t)>& pressed) {
    pressed_ = pressed;
    while (buttons_.size() > records.size()) {
        if (buttons_.back()) {
            buttons_.back()->hide();
            buttons_.back()->deleteLater();
        }
        buttons_.pop_back();
    }
    while (buttons_.size() < records.size()) {
        auto* button = new QPushButton(parent_);
        // The classic button face, not the page's: the buttons stand out of
        // the white page as they do in the dialogs.
        button->setPalette(DialogPalette());
        button->setFocusPolicy(Qt::NoFocus);
        button->resize(size_);
        button->hide();
        const size_t index = buttons_.size();
        QObject::connect(button, &QPushButton::clicked, button, [this, index] {
            if (pressed_) {
                pressed_(index);
            }
        });
        buttons_.emplace_back(button);
    }
    for (size_t i = 0; i < records.size(); ++i) {
        if (QPushButton* b = buttons_[i]) {
            b->move(ZoomedLength(records[i].x, zoom_), ZoomedLength(records[i].y, zoom_));
            b->resize(ZoomedLength(size_.width(), zoom_), ZoomedLength(size_.height(), zoom_));
            const bool down = pushed(i);
            if (b->isDown() != down) {
                b->setDown(down);
            }
            // The face follows the blink, not the button's down state: a click
            // clears that state before its handler stops the blink.
            if (b->styleSheet().isEmpty() == down) {
                b->setStyleSheet(down ? QString::fromLatin1(kPushedFace) : QString());
            }
            b->setVisible(records[i].visible);
        }
    }
}

}  // namespace ink
