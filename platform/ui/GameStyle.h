#pragma once

#include <QIcon>
#include <QProxyStyle>
#include <map>
#include <tuple>

namespace ink {

// A style that asks its base for each standard icon only once. Every child
// window's title bar and the menu bar ask for the same few icons, and the
// base decodes each of them from its image files anew on every request.
class IconCachingStyle : public QProxyStyle {
public:
    explicit IconCachingStyle(QStyle* base = nullptr);

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;

private:
    // An icon asked for without an option depends only on the direction of
    // the text it stands beside.
    mutable std::map<std::tuple<int, int>, QIcon> icons_;
};

// Makes the game's style the application's: the classic style, which draws
// buttons, scroll bars and bars flat from the game's own colours.
void UseGameStyle();

}  // namespace ink
