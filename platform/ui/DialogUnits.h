#pragma once

#include <QRect>
#include <memory>
#include <string_view>

#include "platform/Font.h"

namespace ink {

// Dialog templates measure in dialog units: across, a quarter of the dialog
// font's average character width; down, an eighth of its cell height. Each
// value is converted on its own and rounded to the nearest pixel.
class DialogUnits {
public:
    DialogUnits(int averageCharWidth, int cellHeight)
        : baseX_(averageCharWidth), baseY_(cellHeight) {}
    static DialogUnits ForFont(const Font& font);

    int BaseX() const { return baseX_; }
    int BaseY() const { return baseY_; }
    int ToPixelsX(int units) const;
    int ToPixelsY(int units) const;
    // Position and size are converted separately, as controls are created.
    QRect ToPixels(int x, int y, int width, int height) const;

    // a × b / c rounded to the nearest integer, halves away from zero.
    static int MulDiv(int a, int b, int c);

private:
    int baseX_;
    int baseY_;
};

// The font a template names, at the screen's 96 pixels per inch: the point
// size gives the em height, and the cell is that font's ascent plus descent.
// "MS Sans Serif" and "HELV" stand for the installed sans-serif face.
std::shared_ptr<const Font> DialogFont(std::string_view face, int pointSize);

}  // namespace ink
