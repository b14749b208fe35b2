#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>
#include <memory>

#include "platform/ui/GameStyle.h"

namespace ink {
namespace {

QImage Pixels(const QIcon& icon, int size) {
    return icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32);
}

// The cached icon is the base style's own, pixel for pixel at every size a
// title bar, bar or menu may ask for, and is made once per direction, which
// comes with an option or else from the application.
TEST(IconCachingStyle, GivesTheBaseStylesIconsMadeOnce) {
    IconCachingStyle cached(QStyleFactory::create(QStringLiteral("Windows")));
    std::unique_ptr<QStyle> plain(QStyleFactory::create(QStringLiteral("Windows")));
    ASSERT_NE(plain, nullptr);
    QWidget leftToRight;
    QWidget rightToLeft;
    rightToLeft.setLayoutDirection(Qt::RightToLeft);
    for (QStyle::StandardPixmap icon :
         {QStyle::SP_TitleBarMinButton, QStyle::SP_TitleBarNormalButton,
          QStyle::SP_TitleBarCloseButton, QStyle::SP_ArrowBack, QStyle::SP_ArrowForward,
          QStyle::SP_ToolBarHorizontalExtensionButton}) {
        for (QWidget* widget : {&leftToRight, &rightToLeft}) {
            const QIcon first = cached.standardIcon(icon, nullptr, widget);
            const QIcon again = cached.standardIcon(icon, nullptr, widget);
            EXPECT_EQ(first.cacheKey(), again.cacheKey()) << icon;
            const QIcon expected = plain->standardIcon(icon, nullptr, widget);
            QStyleOption option;
            option.initFrom(widget);
            const QIcon optioned = cached.standardIcon(icon, &option, widget);
            const QIcon optionedExpected = plain->standardIcon(icon, &option, widget);
            EXPECT_FALSE(first.isNull()) << icon;
            for (int size : {13, 16, 32}) {
                EXPECT_EQ(Pixels(first, size), Pixels(expected, size)) << icon << " " << size;
                EXPECT_EQ(Pixels(optioned, size), Pixels(optionedExpected, size))
                    << icon << " " << size;
                EXPECT_EQ(first.actualSize(QSize(size, size)),
                          expected.actualSize(QSize(size, size)))
                    << icon << " " << size;
            }
        }
    }
}

// A base that counts what it is asked to make.
class CountingStyle : public QProxyStyle {
public:
    CountingStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Windows"))) {}
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                       const QWidget* widget) const override {
        ++made;
        return QProxyStyle::standardIcon(icon, option, widget);
    }
    mutable int made = 0;
};

// Bars, menu bars and child windows ask for icons they never show (overflow
// buttons, system menus): the base makes an icon only when it is first
// measured or drawn, once for every copy.
TEST(IconCachingStyle, AsksTheBaseOnlyWhenAnIconIsUsed) {
    auto* counting = new CountingStyle;
    IconCachingStyle cached(counting);
    QStyleOption option;
    const QIcon asked = cached.standardIcon(QStyle::SP_TitleBarCloseButton);
    const QIcon again = cached.standardIcon(QStyle::SP_TitleBarCloseButton, &option);
    EXPECT_EQ(counting->made, 0);
    EXPECT_FALSE(asked.pixmap(16).isNull());
    EXPECT_FALSE(again.isNull());
    EXPECT_EQ(again.actualSize(QSize(16, 16)), QSize(16, 16));
    EXPECT_EQ(counting->made, 1);
}

}  // namespace
}  // namespace ink
