// Rows are filled in as they come into view; whatever order the window shows
// them in, every shipped page must end up pixel for pixel as one drawing of
// the whole page, and every window paint must show that drawing.

#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <string>
#include <vector>

#include "hypertext/HtfTestSupport.h"
#include "support/FileBytes.h"
#include "support/ShippedItems.h"

namespace ink {
namespace {

namespace fs = std::filesystem;

using test::ShippedItems;

std::vector<fs::path> ShippedPages() {
    std::vector<fs::path> out;
    for (const char* folder : {"data", "problems", "problem2"}) {
        const fs::path dir = ShippedItems() / folder;
        if (!fs::is_directory(dir)) {
            continue;
        }
        for (const auto& entry : fs::directory_iterator(dir)) {
            if (entry.path().extension() == ".htf") {
                out.push_back(entry.path());
            }
        }
    }
    std::sort(out.begin(), out.end());
    return out;
}

using test::ReadBytes;

QImage WholeDrawing(HtfPage& page) {
    auto reference = Surface::CreateCompact(kPageWidth, page.DocumentHeight());
    page.LayoutAndDraw(*reference, {0, 0, kPageWidth, page.DocumentHeight() + 5});
    return reference->Image().convertToFormat(QImage::Format_RGB32);
}

// Shows the page from the bottom up in windows of `height`, as a reader who
// jumps to the end and scrolls back would, checking each window's picture.
void ShowFromTheBottomUp(HtfPage& page, htftest::RecordingHost& host, int height,
                         const QImage& whole) {
    host.clientHeight = height;
    auto client = Surface::Create(kPageWidth, height);
    for (int32_t pos = static_cast<int32_t>(page.ScrollLines().size()) - 1; pos >= 0; pos -= 7) {
        page.SetScrollPos(pos);
        page.Paint(*client);
        const int32_t top = page.VisibleTop();
        const QImage shown = client->Image().convertToFormat(QImage::Format_RGB32);
        QImage expected(kPageWidth, height, QImage::Format_RGB32);
        expected.fill(Qt::white);
        for (int y = 0; y < height && top + y < whole.height(); ++y) {
            for (int x = 0; x < kPageWidth; ++x) {
                expected.setPixel(x, y, whole.pixel(x, top + y));
            }
        }
        ASSERT_EQ(shown, expected) << "window at scroll line " << pos;
    }
}

TEST(LazyPainting, EveryShippedPageEndsAsOneDrawingOfTheWholePage) {
    const std::vector<fs::path> pages = ShippedPages();
    ASSERT_FALSE(pages.empty());
    for (const fs::path& file : pages) {
        for (int level = 0; level <= 2; ++level) {
            SCOPED_TRACE(file.filename().string() + " at level " + std::to_string(level));
            ScriptedMessages messages;
            FileLookup files(ShippedItems().parent_path());
            htftest::RecordingHost host;
            HtfPage page(messages, files);
            page.SetHost(&host);
            page.SetColorErrors(level % 2);
            TextFileReader reader(ReadBytes(file));
            ASSERT_EQ(page.LoadFromReader(reader, file.filename().string(),
                                          {.leaveOut = StoryPage::LevelRule(level, "K")}),
                      1);
            ASSERT_NE(page.PagePictureSoFar(), nullptr);

            // The model after the layout pass is what drawing leaves.
            std::vector<Rect> hotSpots;
            for (const HtfLink& l : page.Links()) {
                hotSpots.push_back(l.hotSpot);
            }
            const QImage whole = WholeDrawing(page);
            for (size_t k = 0; k < page.Links().size(); ++k) {
                EXPECT_EQ(page.Links()[k].hotSpot, hotSpots[k]) << "link " << k;
            }

            ShowFromTheBottomUp(page, host, 120, whole);
            EXPECT_EQ(page.PagePicture()->Image().convertToFormat(QImage::Format_RGB32), whole);

            // After corrections the page is filled in afresh.
            for (auto& field : page.Fields()) {
                field->corrected = 1;
            }
            page.Redraw();
            const QImage corrected = WholeDrawing(page);
            ShowFromTheBottomUp(page, host, 398, corrected);
            EXPECT_EQ(page.PagePicture()->Image().convertToFormat(QImage::Format_RGB32), corrected);
        }
    }
}

}  // namespace
}  // namespace ink
