#pragma once

#include <QIcon>
#include <QProxyStyle>
#include <map>
#include <tuple>

namespace ink {

// A style that asks its base for each standard icon only once, and only when
// the icon is first drawn or measured. Every child window, bar and menu bar
// asks for the same few icons when it is made, most of which are never shown
// (system menus, overflow buttons), and the base decodes each of them from
// its image files, loading the image plug-ins, on every request.
class IconCachingStyle : public QProxyStyle {
public:
    explicit IconCachingStyle(QStyle* base = nullptr);

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;

private:
    // A standard icon depends only on the direction of the text it stands
    // beside: the option's, or else the application's.
    mutable std::map<std::tuple<int, int>, QIcon> icons_;
};

// Makes the game's style the application's: the classic style, which draws
// buttons, scroll bars and bars flat from the game's own colours.
void UseGameStyle();

}  // namespace ink
