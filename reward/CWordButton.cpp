#include "reward/CWordButton.h"

#include "platform/TextCodec.h"
#include "reward/RewardAccessible.h"

namespace ink {

CWordButton::CWordButton(QWidget* parent) : CFaceColorButton(parent) {
    setFocusPolicy(Qt::NoFocus);
}

Rect CWordButton::TemplateRect() const {
    const QRect g = geometry();
    return Rect{g.left(), g.top(), g.left() + g.width(), g.top() + g.height()};
}

void CWordButton::MoveWord(const Rect& rect, bool toTop) {
    move(rect.left, rect.top);
    if (toTop) {
        raise();
    }
    if (isVisible()) {
        repaint();
    }
}

void CWordButton::SetWordText(const std::string& text) {
    setText(FromCp1252(text));
    DescribeWord(*this, text, flight_ ? flight_->correctText : text);
}

}  // namespace ink
