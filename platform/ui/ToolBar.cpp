/*
 * Builds the bar in one pass over the command slots, cutting pictures and accessible names from
 * the face strip, and keeps one button entry per slot so that Button can index by slot.
 */
#include "platform/ui/ToolBar.h"

#include <QAction>
#include <QIcon>
#include <QPixmap>
#include <QToolButton>
#include <algorithm>

namespace ink {

ToolBar::ToolBar(const ToolBarLayout& layout, const QImage& faces, const ActionSource& actionFor,
                 QWidget* parent)
    : QToolBar(parent), id_(layout.id), commands_(layout.commands) {
    setObjectName(QStringLiteral("toolbar%1").arg(layout.id));
    setIconSize(layout.faceSize);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    setAllowedAreas(Qt::AllToolBarAreas);
    setMovable(true);
    int face = 0;
    for (int command : layout.commands) {
        if (command == kSeparator) {
            addSeparator();
            // The null keeps later slots aligned; face does not advance, as a separator has no
            // picture.
            buttons_.push_back(nullptr);
            continue;
        }
        QAction* action = actionFor(command);
        const QString word = faces.text(kFaceWordsKey).split('|').value(face);
        // The strip may hold more device pixels than logical ones.
        const int scale = std::max(1, int(faces.devicePixelRatio()));
        const int w = layout.faceSize.width() * scale;
        // An icon the action already has is kept. A face beyond the strip is not cut: with 16-wide
        // faces at scale 2, w is 32 and a 96-pixel strip serves faces 0 to 2.
        if (action->icon().isNull() && (face + 1) * w <= faces.width()) {
            QImage one = faces.copy(face * w, 0, w, layout.faceSize.height() * scale);
            one.setDevicePixelRatio(scale);
            action->setIcon(QIcon(QPixmap::fromImage(one)));
        }
        ++face;
        addAction(action);
        QWidget* button = widgetForAction(action);
        if (button && layout.buttonSize.isValid()) {
            button->setFixedSize(layout.buttonSize);
        }
        if (button && !word.isEmpty()) {
            button->setAccessibleName(word);
        }
        buttons_.push_back(button);
    }
}

QWidget* ToolBar::Button(int slot) const {
    if (slot < 0 || slot >= static_cast<int>(buttons_.size())) {
        return nullptr;
    }
    return buttons_[slot];
}

}  // namespace ink
