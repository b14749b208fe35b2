#pragma once

#include <QColor>
#include <QPalette>

class QWidget;

namespace ink {

// Every dialog and message box of the game: white background, black text,
// buttons in the classic face colour.
inline const QColor kButtonFace{192, 192, 192};
inline const QColor kButtonShadow{128, 128, 128};
inline const QColor kButtonHighlight{255, 255, 255};

QPalette DialogPalette();
void ApplyDialogColours(QWidget& widget);

}  // namespace ink
