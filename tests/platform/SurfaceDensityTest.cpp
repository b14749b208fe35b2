#include <gtest/gtest.h>

#include <QImage>

#include "platform/Surface.h"

namespace ink {
namespace {

// The bounding box of the pixels that are not white.
QRect Ink(const QImage& image) {
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) {
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    return box;
}

TEST(SurfaceDensity, CoordinatesAreLogicalAndPixelsAreDense) {
    for (bool compact : {false, true}) {
        auto s = compact ? Surface::CreateCompact(40, 30, nullptr, 2)
                         : Surface::Create(40, 30, nullptr, 2);
        ASSERT_TRUE(s);
        EXPECT_EQ(s->Width(), 40);
        EXPECT_EQ(s->Height(), 30);
        EXPECT_EQ(s->Image().width(), 80);
        EXPECT_EQ(s->Image().devicePixelRatio(), 2.0);
        s->Fill({3, 4, 10, 6}, {0, 0, 255});
        EXPECT_EQ(Ink(s->Image()), QRect(6, 8, 14, 4)) << compact;
        s->Invert({0, 0, 40, 30});
        s->Invert({0, 0, 40, 30});
        EXPECT_EQ(Ink(s->Image()), QRect(6, 8, 14, 4)) << compact;
    }
    // A surface too large for its density falls back to one pixel a pixel.
    auto tall = Surface::CreateCompact(300, 60000, nullptr, 2);
    ASSERT_TRUE(tall);
    EXPECT_EQ(tall->Scale(), 1);
}

TEST(SurfaceDensity, TextKeepsItsLogicalPlaceAndIsDrawnWithTheDenserFont) {
    const auto font = Font::Get({"HELV", 16, 400, false});
    auto plain = Surface::Create(200, 40);
    auto dense = Surface::Create(200, 40, nullptr, 2);
    for (Surface* s : {plain.get(), dense.get()}) {
        s->SetFont(font);
        EXPECT_EQ(s->DrawTabbed(10, 5, "Quill\tink", 40).width,
                  font->MeasureTabbed("Quill\tink", 40).width);
    }
    const QRect a = Ink(plain->Image());
    const QRect b = Ink(dense->Image());
    ASSERT_FALSE(a.isEmpty());
    // The same place, at twice the pixels, give or take an edge pixel.
    EXPECT_NEAR(b.left(), 2 * a.left(), 3);
    EXPECT_NEAR(b.top(), 2 * a.top(), 3);
    EXPECT_NEAR(b.right(), 2 * a.right() + 1, 4);
    EXPECT_NEAR(b.bottom(), 2 * a.bottom() + 1, 4);
}

TEST(SurfaceDensity, PicturesOfAnotherDensityAreStretched) {
    auto picture = Surface::Create(4, 4);
    picture->Fill({0, 0, 2, 4}, {255, 0, 0});
    auto dense = Surface::Create(20, 20, nullptr, 2);
    dense->CopyFrom(*picture, {0, 0, 4, 4}, 5, 5);
    const QImage& pixels = dense->Image();
    EXPECT_EQ(qRed(pixels.pixel(11, 11)), 255);
    EXPECT_LT(qGreen(pixels.pixel(11, 11)), 40);
    EXPECT_EQ(pixels.pixel(17, 11) | 0xFF000000u, 0xFFFFFFFFu);
    EXPECT_EQ(pixels.pixel(9, 9) | 0xFF000000u, 0xFFFFFFFFu);
    // Smoothing may soften the red edge by a pixel, no more.
    EXPECT_EQ(Ink(pixels).topLeft(), QPoint(10, 10));
    EXPECT_TRUE(QRect(10, 10, 5, 8).contains(Ink(pixels))) << Ink(pixels).width();

    // Two dense surfaces copy pixel for pixel.
    auto other = Surface::Create(20, 20, nullptr, 2);
    other->CopyFrom(*dense, {0, 0, 20, 20}, 0, 0);
    EXPECT_EQ(other->Image(), dense->Image());
}

}  // namespace
}  // namespace ink
