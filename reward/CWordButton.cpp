/*
 * Carries out the window calls of a word flight on a Qt button and keeps its accessible name and
 * description in step with the word shown.
 */
#include "reward/CWordButton.h"

#include "platform/TextCodec.h"
#include "reward/RewardAccessible.h"

namespace ink {

CWordButton::CWordButton(QWidget* parent) : CFaceColorButton(parent) {
    setFocusPolicy(Qt::NoFocus);
}

void CWordButton::Attach(WordFlight& flight) {
    flight_ = &flight;
    // The game showed the first word before the flight was attached.
    DescribeWord(*this, ToCp1252(text()), flight.correctText);
}

Rect CWordButton::TemplateRect() const {
    // QRect::right() is left + width - 1, so the exclusive edges are built from the size: left 10
    // and width 50 give right 60.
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
    // Null until Attach, which then describes the text set here.
    if (flight_) {
        DescribeWord(*this, text, flight_->correctText);
    }
}

}  // namespace ink
