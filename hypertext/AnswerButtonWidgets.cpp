#include "hypertext/AnswerButtonWidgets.h"

namespace ink {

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
            b->move(records[i].x, records[i].y);
            b->setDown(pushed(i));
            b->setVisible(records[i].visible);
        }
    }
}

}  // namespace ink
