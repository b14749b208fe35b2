#include "platform/ui/GameStyle.h"

#include <QApplication>
#include <QPalette>
#include <QStyleFactory>
#include <QWidget>

#include "platform/ui/DialogColours.h"

namespace ink {

IconCachingStyle::IconCachingStyle(QStyle* base) : QProxyStyle(base) {}

QIcon IconCachingStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                     const QWidget* widget) const {
    if (option) {
        return QProxyStyle::standardIcon(icon, option, widget);
    }
    const Qt::LayoutDirection direction =
        widget ? widget->layoutDirection() : QGuiApplication::layoutDirection();
    const auto key = std::make_tuple(int(icon), int(direction));
    const auto found = icons_.find(key);
    if (found != icons_.end()) {
        return found->second;
    }
    QIcon made = QProxyStyle::standardIcon(icon, option, widget);
    icons_.emplace(key, made);
    return made;
}

void UseGameStyle() {
    if (QStyle* classic = QStyleFactory::create(QStringLiteral("Windows"))) {
        QApplication::setStyle(new IconCachingStyle(classic));
    }
    // Menus, bars and frames in the classic face colour; dialogs and the
    // page windows set their own white.
    QApplication::setPalette(QPalette(kButtonFace));
}

}  // namespace ink
