// A story page on a high-density screen: the page picture has two device
// pixels per logical pixel each way, text is drawn with fonts of twice the
// size, and everything the layout measures stays in logical pixels.

#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "hypertext/HtfTestSupport.h"

namespace ink {
namespace {

using htftest::RecordingHost;

class DenseHost : public RecordingHost {
public:
    explicit DenseHost(int scale) : scale_(scale) {}
    int PixelScale() const override { return scale_; }

private:
    int scale_;
};

std::string ReadFixture(const char* name) {
    std::ifstream in(std::string(INKWARDEN_FIXTURES) + "/hidpi/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct LoadedStory {
    explicit LoadedStory(int scale) : host(scale) {
        page.SetHost(&host);
        page.SetColorErrors(0);  // as the story window shows it
        TextFileReader reader(ReadFixture("story.htf"));
        loaded =
            page.LoadFromReader(reader, "story.htf", {.leaveOut = StoryPage::LevelRule(0, "K")});
    }
    ScriptedMessages messages;
    FileLookup files{INKWARDEN_FIXTURES};
    DenseHost host;
    HtfPage page{messages, files};
    int loaded = 0;
};

// How many 2x2 blocks of the picture are not one colour: a picture merely
// stretched to twice its size has none.
int DetailedBlocks(const QImage& image) {
    int detailed = 0;
    for (int y = 0; y + 1 < image.height(); y += 2) {
        for (int x = 0; x + 1 < image.width(); x += 2) {
            const QRgb a = image.pixel(x, y);
            if (image.pixel(x + 1, y) != a || image.pixel(x, y + 1) != a ||
                image.pixel(x + 1, y + 1) != a) {
                ++detailed;
            }
        }
    }
    return detailed;
}

TEST(PageAtDensity, LayoutStaysInLogicalPixelsAndTheStoryIsDrawnAtTwice) {
    LoadedStory plain(1), dense(2);
    ASSERT_EQ(plain.loaded, 1);
    ASSERT_EQ(dense.loaded, 1);
    ASSERT_TRUE(plain.page.PagePictureSoFar() && dense.page.PagePictureSoFar());

    // Row breaks, fields and their hot spots are where they are at 1.
    EXPECT_EQ(dense.page.DocumentHeight(), plain.page.DocumentHeight());
    ASSERT_EQ(dense.page.ScrollLines().size(), plain.page.ScrollLines().size());
    for (size_t i = 0; i < plain.page.ScrollLines().size(); ++i) {
        EXPECT_EQ(dense.page.ScrollLines()[i].top, plain.page.ScrollLines()[i].top);
        EXPECT_EQ(dense.page.ScrollLines()[i].height, plain.page.ScrollLines()[i].height);
    }
    ASSERT_EQ(dense.page.Fields().size(), plain.page.Fields().size());
    ASSERT_FALSE(plain.page.Fields().empty());
    for (size_t i = 0; i < plain.page.Fields().size(); ++i) {
        const auto& a = plain.page.Fields()[i]->segments;
        const auto& b = dense.page.Fields()[i]->segments;
        ASSERT_EQ(a.size(), b.size());
        for (size_t k = 0; k < a.size(); ++k) {
            EXPECT_EQ(b[k].uncorrectedRect, a[k].uncorrectedRect);
            EXPECT_EQ(b[k].correctedRect, a[k].correctedRect);
        }
    }

    const Surface& picture = *dense.page.PagePicture();
    EXPECT_EQ(picture.Scale(), 2);
    EXPECT_EQ(picture.Width(), plain.page.PagePictureSoFar()->Width());
    EXPECT_EQ(picture.Height(), plain.page.PagePictureSoFar()->Height());
    const QImage pixels = picture.Image().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(pixels.width(), 2 * picture.Width());
    EXPECT_EQ(pixels.height(), 2 * picture.Height());
    EXPECT_GT(DetailedBlocks(pixels), 2000) << "the text looks stretched, not drawn at twice";

    // The window copies the page onto a client surface of the same density,
    // and a selected field inverts in logical coordinates.
    auto client = Surface::Create(300, 398, nullptr, 2);
    dense.page.SetSelectedField(dense.page.Fields().front().get());
    dense.page.Paint(*client);
    const Rect hot = dense.page.Fields().front()->segments.front().uncorrectedRect;
    const QImage shown = client->Image();
    EXPECT_EQ(shown.pixel(2 * hot.left + 1, 2 * hot.top + 1),
              ~pixels.pixel(2 * hot.left + 1, 2 * hot.top + 1) | 0xFF000000u);

    // The golden picture: kept in the fixtures, written anew when asked.
    const std::string golden = std::string(INKWARDEN_FIXTURES) + "/hidpi/story-at-2.png";
    if (std::getenv("INKWARDEN_UPDATE_GOLDEN")) {
        ASSERT_TRUE(pixels.save(QString::fromStdString(golden), "PNG"));
    }
    QImage expected(QString::fromStdString(golden));
    ASSERT_FALSE(expected.isNull()) << "no golden picture at " << golden;
    expected = expected.convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(expected.size(), pixels.size());
    // Font versions may move an edge shade; a changed layout moves many.
    int differing = 0;
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x) {
            const QRgb a = pixels.pixel(x, y), b = expected.pixel(x, y);
            if (std::abs(qRed(a) - qRed(b)) > 64 || std::abs(qGreen(a) - qGreen(b)) > 64 ||
                std::abs(qBlue(a) - qBlue(b)) > 64) {
                ++differing;
            }
        }
    }
    EXPECT_LT(differing, pixels.width() * pixels.height() / 500)
        << "the page at twice the pixels differs from " << golden;
}

}  // namespace
}  // namespace ink
