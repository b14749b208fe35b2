#pragma once

#include <QColor>
#include <QPalette>

#include "platform/Geometry.h"

class QWidget;

namespace ink {

// Every dialog and message box of the game: white background, black text,
// buttons in the classic face colour. Each file keeps its own copy of these:
// an inline constant is one symbol for the whole program, and the linker
// merges it with any other of the same name, whatever its type.
constexpr QColor kButtonFace{kFaceColour.r, kFaceColour.g, kFaceColour.b};
constexpr QColor kButtonShadow{128, 128, 128};
constexpr QColor kButtonHighlight{255, 255, 255};

QPalette DialogPalette();
void ApplyDialogColours(QWidget& widget);

}  // namespace ink
