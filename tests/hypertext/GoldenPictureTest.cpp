// Pixel-for-pixel pictures of small pages. Each case is a folder of
// tests/golden with page.htf, case.txt (how to show it) and expected.png.
// A mismatch writes actual.png beside the expected picture; running the test
// with INKWARDEN_UPDATE_GOLDEN=1 writes the expected pictures afresh.

#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "hypertext/HtfTestSupport.h"
#include "platform/Zoom.h"
#include "support/FileBytes.h"

namespace ink {
namespace {

namespace fs = std::filesystem;
using htftest::RecordingHost;

// What case.txt may say, one setting a line.
struct GoldenCase {
    // These defaults stand for each setting that case.txt leaves out, and for all of them if the
    // file cannot be opened.
    int level = 0;
    int colorErrors = 1;
    bool correctAll = false;
    int32_t scroll = 0;
    int windowWidth = 0;  // 0: the whole page picture, else the painted window
    int windowHeight = 0;
    // A negative number selects nothing, and the setting has an effect only when a window is
    // painted.
    int selectField = -1;
    bool largePrint = false;  // as a Large Print window shows it on the screen
};

// Draw gives the same scale to this host and to the window surface, so that page and window agree
// on it.
class ScaledHost : public RecordingHost {
public:
    int PixelScale() const override { return scale; }
    int scale = 1;
};

// Words are split at white space, so the settings may come in any order and a repeated one keeps
// its last value. A value that should be a number and is not ends the loop, and the settings after
// it keep their defaults.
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
        } else if (key == "largePrint") {
            // This setting takes no value; the word alone turns it on.
            c.largePrint = true;
        } else {
            ADD_FAILURE() << file << ": unknown setting " << key;
            // The rest of the line is dropped so that its values are not read as settings; the
            // next line is read as usual.
            std::getline(in, key);
        }
    }
    return c;
}

using test::ReadBytes;

QImage Draw(const fs::path& folder, const GoldenCase& c) {
    ScriptedMessages messages;
    FileLookup files(folder);
    ScaledHost host;
    host.scale = c.largePrint ? DeviceScaleFor(1.0, kLargePrintZoom) : 1;
    const auto shown = [&c](const Surface& surface) {
        return c.largePrint ? ZoomedImage(surface, kLargePrintZoom, 1.0)
                            : surface.Image().convertToFormat(QImage::Format_RGB32);
    };
    if (c.windowHeight > 0) {
        host.clientHeight = c.windowHeight;
    }
    // The host is complete before the page gets it, because loading already draws. The page is
    // declared after everything it is given, so it is destroyed first.
    HtfPage page(messages, files);
    page.SetHost(&host);
    page.SetColorErrors(c.colorErrors);
    TextFileReader reader(ReadBytes(folder / "page.htf"));
    if (page.LoadFromReader(
            reader, "page.htf",
            {.scrollPos = c.scroll, .leaveOut = StoryPage::LevelRule(c.level, "G")}) != 1 ||
        !page.PagePictureSoFar()) {
        ADD_FAILURE() << folder << ": the page did not load";
        // The failure is reported above; the null image makes the calling test stop before it
        // compares or saves.
        return {};
    }
    if (c.correctAll) {
        // The page was drawn while it loaded, with its errors showing, so the changed flags become
        // visible only through Redraw.
        for (auto& field : page.Fields()) {
            field->corrected = 1;
        }
        page.Redraw();
    }
    if (c.windowWidth == 0) {
        // Page pictures keep one byte a pixel; the picture pins that form too.
        EXPECT_TRUE(page.PagePicture()->IsCompact());
        return shown(*page.PagePicture());
    }
    // The sign is checked before the cast, since -1 would turn into a huge index. A number past
    // the last field selects nothing.
    if (c.selectField >= 0 && static_cast<size_t>(c.selectField) < page.Fields().size()) {
        page.SetSelectedField(page.Fields()[static_cast<size_t>(c.selectField)].get());
    }
    auto client = Surface::Create(c.windowWidth, c.windowHeight, nullptr, host.scale);
    page.Paint(*client);
    return shown(*client);
}

// The case folders by name.
std::vector<std::string> Cases() {
    std::vector<std::string> out;
    for (const auto& entry : fs::directory_iterator(fs::path(INKWARDEN_GOLDEN))) {
        if (entry.is_directory() && fs::exists(entry.path() / "page.htf")) {
            out.push_back(entry.path().filename().string());
        }
    }
    // The order of a directory listing is unspecified; sorting keeps the test order the same from
    // run to run.
    std::sort(out.begin(), out.end());
    return out;
}

TEST(GoldenPictureCases, AreAllFound) {
    // An empty folder would give no picture tests and so no failure, which this lower bound
    // prevents.
    ASSERT_GE(Cases().size(), 6u);
}

// One test case a folder, so a failure names its picture.
class GoldenPicture : public testing::TestWithParam<std::string> {};

TEST_P(GoldenPicture, DrawsItsExpectedPicture) {
    // Being set is what counts: any value of the variable turns the update on.
    const bool update = std::getenv("INKWARDEN_UPDATE_GOLDEN") != nullptr;
    const fs::path folder = fs::path(INKWARDEN_GOLDEN) / GetParam();
    const QImage drawn = Draw(folder, ReadCase(folder / "case.txt"));
    ASSERT_FALSE(drawn.isNull());
    const fs::path expectedFile = folder / "expected.png";
    const fs::path actualFile = folder / "actual.png";
    // An update run overwrites the expected picture and compares nothing.
    if (update) {
        ASSERT_TRUE(drawn.save(QString::fromStdString(expectedFile.string())));
        return;
    }
    // A PNG may load in another pixel format, and QImage calls pictures of different formats
    // unequal, hence the conversion. A file that cannot be read gives a null image, which the next
    // check catches.
    const QImage expected =
        QImage(QString::fromStdString(expectedFile.string())).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(expected.isNull()) << "no " << expectedFile;
    if (drawn != expected) {
        drawn.save(QString::fromStdString(actualFile.string()));
        ADD_FAILURE() << "the drawing differs from " << expectedFile << "; see " << actualFile;
    } else {
        // Clears away the picture of an earlier failed run; removing a file that does not exist is
        // no error.
        fs::remove(actualFile);
    }
}

INSTANTIATE_TEST_SUITE_P(Folders, GoldenPicture, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             // A test name may hold only letters, digits and underscores, so a
                             // folder "large-print" would become "large_print". Folder names must
                             // still differ after this change, as test names have to be unique.
                             std::string name = info.param;
                             for (char& c : name) {
                                 // The cast is needed because isalnum is undefined for negative
                                 // char values.
                                 if (!std::isalnum(static_cast<unsigned char>(c))) {
                                     c = '_';
                                 }
                             }
                             return name;
                         });

}  // namespace
}  // namespace ink
