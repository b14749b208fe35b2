// Pixel-for-pixel pictures of small pages. Each case is a folder of
// tests/golden with page.htf, case.txt (how to show it) and expected.png.
// A mismatch writes actual.png beside the expected picture; running the test
// with INKWARDEN_UPDATE_GOLDEN=1 writes the expected pictures afresh.

#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "hypertext/HtfTestSupport.h"
#include "support/FileBytes.h"

namespace ink {
namespace {

namespace fs = std::filesystem;
using htftest::RecordingHost;

// What case.txt may say, one setting a line.
struct GoldenCase {
    int level = 0;
    int colorErrors = 1;
    bool correctAll = false;
    int32_t scroll = 0;
    int windowWidth = 0;  // 0: the whole page picture, else the painted window
    int windowHeight = 0;
    int selectField = -1;
};

GoldenCase ReadCase(const fs::path& file) {
    GoldenCase c;
    std::ifstream in(file);
    std::string key;
    while (in >> key) {
        if (key == "level") {
            in >> c.level;
        } else if (key == "colorErrors") {
            in >> c.colorErrors;
        } else if (key == "correct") {
            std::string what;
            in >> what;
            c.correctAll = what == "all";
        } else if (key == "scroll") {
            in >> c.scroll;
        } else if (key == "window") {
            in >> c.windowWidth >> c.windowHeight;
        } else if (key == "select") {
            in >> c.selectField;
        } else {
            ADD_FAILURE() << file << ": unknown setting " << key;
            std::getline(in, key);
        }
    }
    return c;
}

using test::ReadBytes;

QImage Draw(const fs::path& folder, const GoldenCase& c) {
    ScriptedMessages messages;
    FileLookup files(folder);
    RecordingHost host;
    if (c.windowHeight > 0) {
        host.clientHeight = c.windowHeight;
    }
    HtfPage page(messages, files);
    page.SetHost(&host);
    page.SetColorErrors(c.colorErrors);
    TextFileReader reader(ReadBytes(folder / "page.htf"));
    if (page.LoadFromReader(
            reader, "page.htf",
            {.scrollPos = c.scroll, .leaveOut = StoryPage::LevelRule(c.level, "G")}) != 1 ||
        !page.PagePictureSoFar()) {
        ADD_FAILURE() << folder << ": the page did not load";
        return {};
    }
    if (c.correctAll) {
        for (auto& field : page.Fields()) {
            field->corrected = 1;
        }
        page.Redraw();
    }
    if (c.windowWidth == 0) {
        // Page pictures keep one byte a pixel; the picture pins that form too.
        EXPECT_TRUE(page.PagePicture()->IsCompact());
        return page.PagePicture()->Image().convertToFormat(QImage::Format_RGB32);
    }
    if (c.selectField >= 0 && static_cast<size_t>(c.selectField) < page.Fields().size()) {
        page.SetSelectedField(page.Fields()[static_cast<size_t>(c.selectField)].get());
    }
    auto client = Surface::Create(c.windowWidth, c.windowHeight);
    page.Paint(*client);
    return client->Image().convertToFormat(QImage::Format_RGB32);
}

std::vector<fs::path> Cases() {
    std::vector<fs::path> out;
    for (const auto& entry : fs::directory_iterator(fs::path(INKWARDEN_GOLDEN))) {
        if (entry.is_directory() && fs::exists(entry.path() / "page.htf")) {
            out.push_back(entry.path());
        }
    }
    std::sort(out.begin(), out.end());
    return out;
}

TEST(GoldenPicture, EveryCaseDrawsItsExpectedPicture) {
    const bool update = std::getenv("INKWARDEN_UPDATE_GOLDEN") != nullptr;
    const std::vector<fs::path> cases = Cases();
    ASSERT_GE(cases.size(), 6u);
    for (const fs::path& folder : cases) {
        SCOPED_TRACE(folder.filename().string());
        const QImage drawn = Draw(folder, ReadCase(folder / "case.txt"));
        ASSERT_FALSE(drawn.isNull());
        const fs::path expectedFile = folder / "expected.png";
        const fs::path actualFile = folder / "actual.png";
        if (update) {
            ASSERT_TRUE(drawn.save(QString::fromStdString(expectedFile.string())));
            continue;
        }
        const QImage expected = QImage(QString::fromStdString(expectedFile.string()))
                                    .convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(expected.isNull()) << "no " << expectedFile;
        if (drawn != expected) {
            drawn.save(QString::fromStdString(actualFile.string()));
            ADD_FAILURE() << "the drawing differs from " << expectedFile << "; see " << actualFile;
        } else {
            fs::remove(actualFile);
        }
    }
}

}  // namespace
}  // namespace ink
