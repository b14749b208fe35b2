#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QStyleFactory>
#include <QWidget>
#include <memory>

#include "platform/ui/GameStyle.h"

namespace ink {
namespace {

QImage Pixels(const QIcon& icon, int size) {
    return icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32);
}

// The cached icon is the base style's own, pixel for pixel at every size a
// title bar or menu may ask for, and is made once per direction.
TEST(IconCachingStyle, GivesTheBaseStylesIconsMadeOnce) {
    IconCachingStyle cached(QStyleFactory::create(QStringLiteral("Windows")));
    std::unique_ptr<QStyle> plain(QStyleFactory::create(QStringLiteral("Windows")));
    ASSERT_NE(plain, nullptr);
    QWidget leftToRight;
    QWidget rightToLeft;
    rightToLeft.setLayoutDirection(Qt::RightToLeft);
    for (QStyle::StandardPixmap icon :
         {QStyle::SP_TitleBarMinButton, QStyle::SP_TitleBarNormalButton,
          QStyle::SP_TitleBarCloseButton, QStyle::SP_ArrowBack, QStyle::SP_ArrowForward}) {
        for (QWidget* widget : {&leftToRight, &rightToLeft}) {
            const QIcon first = cached.standardIcon(icon, nullptr, widget);
            const QIcon again = cached.standardIcon(icon, nullptr, widget);
            EXPECT_EQ(first.cacheKey(), again.cacheKey()) << icon;
            const QIcon expected = plain->standardIcon(icon, nullptr, widget);
            for (int size : {13, 16, 32}) {
                EXPECT_EQ(Pixels(first, size), Pixels(expected, size)) << icon << " " << size;
            }
        }
    }
}

}  // namespace
}  // namespace ink
