/*
 * Pins down the measurements and character mappings that text layout depends on. The font tests
 * compare Font with what Qt reports for the same face, and then build on those metrics to check
 * tab stops, first by measuring alone and then by drawing on a Surface. The code page tests
 * convert single bytes and whole strings in both directions.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <string>

#include "platform/Font.h"
#include "platform/Surface.h"
#include "platform/TextCodec.h"

namespace ink {
namespace {

TEST(Font, CellHeightIsTheHeightAskedFor) {
    // Small heights are included because rounding of ascent and descent weighs most there.
    for (int height : {1, 2, 5, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 20, 24, 31, 40, 72}) {
        for (int weight : {400, 700}) {
            for (bool italic : {false, true}) {
                SCOPED_TRACE(testing::Message() << height << " " << weight << " " << italic);
                const auto font = Font::Get(FontRequest{"HELV", height, weight, italic});
                const FontMetrics& m = font->Metrics();
                EXPECT_EQ(m.cellHeight, height);
                EXPECT_EQ(m.LineHeight(), m.cellHeight + m.externalLeading);
                EXPECT_GE(m.externalLeading, 0);
                EXPECT_GT(m.averageCharWidth, 0);
                // The face's ascent and descent fit the cell.
                const QFontMetrics qt(font->QtFont());
                EXPECT_LE(qt.ascent() + qt.descent(), height);
                // And it is the largest face that does, measured as a font of
                // its own, whatever way the sizes were tried.
                QFont larger = font->QtFont();
                // The next size up is tried only while the face is smaller than the height asked
                // for. It must overflow the cell, which proves that no pixel was given away.
                if (larger.pixelSize() < height) {
                    larger.setPixelSize(larger.pixelSize() + 1);
                    const QFontMetrics above(larger);
                    EXPECT_GT(above.ascent() + above.descent(), height);
                }
                EXPECT_EQ(font->MeasureTabbed("Hg", 0).height, height);
                EXPECT_EQ(font->QtFont().bold(), weight == 700);
                EXPECT_EQ(font->QtFont().italic(), italic);
            }
        }
    }
}

// A face measured on a copy of one open face has the metrics the face has
// when opened at that size as a font of its own (what dialogs are sized by).
TEST(Font, MeasuredFaceHasTheMetricsOfTheFontOfThatSize) {
    for (int weight : {400, 700}) {
        for (bool italic : {false, true}) {
            for (int em = 1; em <= 48; ++em) {
                SCOPED_TRACE(testing::Message() << em << " " << weight << " " << italic);
                QFont own(Font::SansSerifFamily());
                own.setPixelSize(em);
                // 400 becomes normal and 700 bold, matching the weights that the loop asks for.
                own.setWeight(weight >= 600 ? QFont::Bold : QFont::Normal);
                own.setItalic(italic);
                const QFontMetricsF expected(own);
                // The request's height is 0 because the size comes from em. The results are
                // fractional and compared exactly, so even a small difference in scaling fails.
                const FaceExtent measured =
                    Font::MeasureFace(FontRequest{"MS Sans Serif", 0, weight, italic}, em);
                EXPECT_EQ(measured.ascent, expected.ascent());
                EXPECT_EQ(measured.descent, expected.descent());
            }
        }
    }
}

TEST(Font, ScreenAndDialogFacesAreOneSansSerifFace) {
    const auto helv = Font::Get(FontRequest{"HELV", 12, 400, false});
    const auto dialog = Font::Get(FontRequest{"MS Sans Serif", 12, 400, false});
    EXPECT_EQ(helv->QtFont().family(), dialog->QtFont().family());
    EXPECT_EQ(helv->QtFont().family(), Font::SansSerifFamily());
    // Compares the handles themselves: while the first is held, an equal request must give the
    // same font object, not merely an equal one.
    EXPECT_EQ(Font::Get(FontRequest{"HELV", 12, 400, false}), helv);
}

TEST(Font, TheSansSerifFaceIsTheOneShippedWithTheProgram) {
    // The leading colon marks a Qt resource, so the face comes from inside the program and not
    // from the fonts installed on the machine.
    ASSERT_TRUE(QFile::exists(QStringLiteral(":/fonts/InkwardenSans-Regular.ttf")));
    EXPECT_EQ(Font::SansSerifFamily(), QStringLiteral("Inkwarden Sans"));
}

TEST(Font, TabsMoveToTheNextMultipleOfTheDistance) {
    const auto font = Font::Get(FontRequest{"HELV", 12, 400, false});
    const int d = 4 * font->Metrics().averageCharWidth;
    const int a = font->Advance('a');
    const int b = font->Advance('b');
    ASSERT_GT(a, 0);
    // The expected widths below rely on this: were the letter a as wide as d, the tab after it
    // would move on to 2 * d.
    ASSERT_LT(a, d);
    EXPECT_EQ(font->MeasureTabbed("\t", d).width, d);
    EXPECT_EQ(font->MeasureTabbed("\t\t", d).width, 2 * d);
    EXPECT_EQ(font->MeasureTabbed("a\t", d).width, d);
    EXPECT_EQ(font->MeasureTabbed("a\tb", d).width, d + b);
    EXPECT_EQ(font->MeasureTabbed("ab", d).width, a + b);
    EXPECT_EQ(font->MeasureTabbed("", d).width, 0);
    // Empty text has no width but still the height of a line.
    EXPECT_EQ(font->MeasureTabbed("", d).height, 12);
}

TEST(Surface, DrawnTextIsAsWideAsMeasuredAndTabsCountFromItsStart) {
    auto dc = Surface::Create(200, 30);
    ASSERT_NE(dc, nullptr);
    const auto font = Font::Get(FontRequest{"HELV", 12, 400, false});
    dc->SetFont(font);
    // If tab stops were counted from the surface's left edge, text starting at 7 would reach the
    // stop at 20 after only 13 pixels, and the width would be 13 plus b.
    const int d = 20;
    // Drawn at x = 7, the tab still goes to d, not to the next stop of the
    // picture.
    const TextExtent drawn = dc->DrawTabbed(7, 3, "a\tb", d);
    EXPECT_EQ(drawn.width, d + font->Advance('b'));
    EXPECT_EQ(drawn.height, 12);
    EXPECT_EQ(dc->MeasureTabbed("a\tb", d).width, drawn.width);
}

TEST(Cp1252, HighControlRangeMapsToItsCharacters) {
    struct Case {
        unsigned char byte;
        char16_t character;
    };
    // Only 0x80 to 0x9F differ from Unicode, as with 0x80 for the euro sign. The five bytes
    // without a character there, 0x81, 0x8D, 0x8F, 0x90 and 0x9D, map to the control code of the
    // same number, so they are not lost.
    for (const Case& c :
         {Case{0x41, u'A'},   Case{0x80, 0x20AC}, Case{0x85, 0x2026}, Case{0x8A, 0x0160},
          Case{0x91, 0x2018}, Case{0x92, 0x2019}, Case{0x93, 0x201C}, Case{0x96, 0x2013},
          Case{0x97, 0x2014}, Case{0x99, 0x2122}, Case{0x9F, 0x0178}, Case{0x81, 0x0081},
          Case{0x8D, 0x008D}, Case{0x8F, 0x008F}, Case{0x90, 0x0090}, Case{0x9D, 0x009D},
          Case{0xA0, 0x00A0}, Case{0xE9, 0x00E9}, Case{0xFF, 0x00FF}, Case{0x00, 0x0000}}) {
        EXPECT_EQ(Cp1252ToUnicode(c.byte), c.character) << int(c.byte);
    }
}

TEST(Cp1252, EveryByteComesBackAsItWas) {
    std::string bytes;
    // The counter is an int because an unsigned char would wrap from 255 to 0 and the loop would
    // not end.
    for (int b = 0; b < 256; ++b) {
        bytes.push_back(static_cast<char>(b));
    }
    const QString text = FromCp1252(bytes);
    // Byte 0 is part of the string, so a conversion that stopped at the first zero would return no
    // text at all.
    EXPECT_EQ(text.size(), 256);
    EXPECT_EQ(ToCp1252(text), bytes);
    EXPECT_EQ(Cp1252ToUtf8("caf\xE9 \x93quoted\x94"), "caf\xC3\xA9 \xE2\x80\x9Cquoted\xE2\x80\x9D");
    // A character that the code page lacks becomes one question mark, so only text made of its own
    // characters survives the round trip.
    EXPECT_EQ(ToCp1252(QString::fromUtf8("\xE4\xB8\xAD")), "?");
}

}  // namespace
}  // namespace ink
