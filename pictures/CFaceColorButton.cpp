/*
 * Paints a button from the outside in: up to two one-pixel bevel rings, the coloured face in what
 * remains, then the text on top. SetFaceColor only stores the colour and asks for a repaint.
 */
#include "pictures/CFaceColorButton.h"

#include <QPainter>

#include "platform/Geometry.h"
#include "platform/TextCodec.h"

namespace ink {
namespace {

const QColor kFace(kFaceColour.r, kFaceColour.g, kFaceColour.b);
const QColor kShadow(128, 128, 128);
const QColor kHighlight(255, 255, 255);

// One pixel inside (l, t, r, b): shadow down the right and along the bottom,
// highlight up the left and along the top.
void Bevel(QPainter& p, int l, int t, int r, int b) {
    // Right and bottom edges are exclusive. The highlights stop one pixel short, leaving the top
    // right and bottom left corners in shadow.
    p.fillRect(r - 1, t, 1, b - t, kShadow);
    p.fillRect(l, b - 1, r - l, 1, kShadow);
    p.fillRect(l, t, 1, b - 1 - t, kHighlight);
    p.fillRect(l, t, r - 1 - l, 1, kHighlight);
}

}  // namespace

CFaceColorButton::CFaceColorButton(QWidget* parent) : OwnerDrawButton(parent), faceColor(kFace) {}

void CFaceColorButton::SetFaceColor(const QColor& color) {
    faceColor = color;
    update();
}

void CFaceColorButton::Draw(QPainter& painter, const ButtonDrawState& state) {
    int l = state.rect.left() + 2;
    int t = state.rect.top() + 2;
    int r = state.rect.left() + state.rect.width() - 2;
    int b = state.rect.top() + state.rect.height() - 2;
    if (raised) {
        // Each ring shrinks the rectangle: a 100 by 30 button starts at (2, 2, 98, 28) and leaves
        // (4, 4, 96, 26) for the face.
        for (int i = 0; i < 2; ++i) {
            Bevel(painter, l, t, r, b);
            ++l;
            ++t;
            --r;
            --b;
        }
    }
    if (r > l && b > t) {
        painter.fillRect(l, t, r - l, b - t, faceColor);
    }
    const QString text = FromCp1252(state.text);
    const QFontMetrics metrics(painter.font());
    const int x = width() / 2 - metrics.horizontalAdvance(text) / 2;
    const int y = height() / 2 - metrics.height() / 2;
    painter.setPen(Qt::black);
    // drawText takes the baseline, hence the ascent added to the top of the centred line.
    painter.drawText(x, y + metrics.ascent(), text);
}

}  // namespace ink
