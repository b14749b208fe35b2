#pragma once

#include <QColor>

#include "platform/ui/OwnerDrawButton.h"

namespace ink {

// A push button with a coloured face inside a double bevel, its text centred
// over the face.
class CFaceColorButton : public OwnerDrawButton {
    Q_OBJECT
public:
    explicit CFaceColorButton(QWidget* parent = nullptr);

    void SetFaceColor(const QColor& color);

    QColor faceColor;
    int raised = 1;

protected:
    void Draw(QPainter& painter, const ButtonDrawState& state) override;
};

}  // namespace ink
