/*
 * Loads small bitmaps from a temporary folder through DibPicture and DialogPicture and checks what
 * they hold, paint and report. A test builds file bytes with Bmp, writes them below root_, and
 * then asks for the picture by a backslash name that FileLookup resolves against that root.
 * DibPicture is judged by its return value, its error text and the state it keeps. DialogPicture
 * is judged by the messages that ScriptedMessages collects and by how often the fatal handler
 * runs.
 */
#include <gtest/gtest.h>
#include <QTemporaryDir>

#include <filesystem>
#include <fstream>

#include "BmpBuilder.h"
#include "pictures/DialogPicture.h"
#include "pictures/DibPicture.h"
#include "platform/FileLookup.h"
#include "platform/Messages.h"
#include "platform/Surface.h"

namespace ink {
namespace {

using test::Bmp;

namespace fs = std::filesystem;

Bmp EightBit(int32_t width, int32_t height) {
    Bmp b;
    b.width = width;
    b.height = height;
    b.bits = 8;
    b.colorsUsed = 2;
    b.colors = {{255, 0, 0}, {0, 0, 255}};
    // Rows are padded to four bytes: a width of 7 takes 8 bytes, so five rows take 40. Every byte
    // is index 1, which makes the whole picture the second colour, blue.
    b.pixels.assign(size_t((width + 3) / 4 * 4) * size_t(height), 1);
    return b;
}

// Two 24-bit pixels take 6 bytes, padded to 8, so two rows make the 16 bytes. The file is well
// formed; what it lacks is the colours from which a palette is built.
Bmp NoColourTable() {
    Bmp b;
    b.width = 2;
    b.height = 2;
    b.bits = 24;
    b.pixels.assign(16, 0);
    return b;
}

class PictureFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // A failed assertion here ends SetUp, and gtest then skips the test body, so no test runs
        // without its folder.
        ASSERT_TRUE(dir_.isValid());
        root_ = fs::path(dir_.path().toStdString());
        fs::create_directories(root_ / "items" / "Problems");
    }

    // The folder of the relative path must exist already, because a stream creates files but not
    // directories. A file of the same name is replaced.
    void Write(const fs::path& relative, const std::vector<uint8_t>& bytes) {
        std::ofstream out(root_ / relative, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }

    // Owns the folder and deletes it with its contents when the fixture is destroyed, so each test
    // starts from an empty tree.
    QTemporaryDir dir_;
    fs::path root_;
};

TEST_F(PictureFiles, LoadFindsABackslashNameWhateverItsCase) {
    Write("items/Problems/Lake.DIB", EightBit(7, 5).File());
    FileLookup files(root_);
    DibPicture picture(files);
    // Differs from the name on disk in its separators and in the case of all three parts: Items
    // for items, problems for Problems, lake.dib for Lake.DIB.
    ASSERT_TRUE(picture.Load("Items\\problems\\lake.dib")) << picture.Error();
    ASSERT_TRUE(picture.dib);
    EXPECT_EQ(picture.bounds, (Rect{0, 0, 7, 5}));
    EXPECT_EQ(picture.Width(), 7);
    EXPECT_EQ(picture.Height(), 5);
}

TEST_F(PictureFiles, AFailedLoadHoldsNoPicture) {
    Write("items/good.dib", EightBit(7, 5).File());
    Bmp mb = EightBit(3, 3);
    mb.signature = "MB";
    Write("items/mb.dib", mb.File());
    FileLookup files(root_);
    // The first name fails because there is no file, the second because the file starts with MB
    // instead of BM.
    for (const char* bad : {"Items\\missing.dib", "Items\\mb.dib"}) {
        SCOPED_TRACE(bad);
        DibPicture picture(files);
        // A good picture is loaded first, so the checks below show that the failed load clears the
        // old block and bounds rather than leaving them in place.
        ASSERT_TRUE(picture.Load("Items\\good.dib"));
        EXPECT_FALSE(picture.Load(bad));
        EXPECT_FALSE(picture.dib);
        EXPECT_EQ(picture.bounds, Rect{});
        EXPECT_FALSE(picture.Error().empty());
    }
}

TEST_F(PictureFiles, DialogPictureLoadsAndPaintsAtNaturalSize) {
    Write("items/about.dib", EightBit(3, 2).File());
    FileLookup files(root_);
    ScriptedMessages messages;
    int fatal = 0;
    DialogPicture picture(messages, files);
    // Set before Load, because a failing load is one of the things that calls it.
    picture.SetFatalHandler([&] { ++fatal; });
    ASSERT_TRUE(picture.Load("Items\\About.dib"));
    ASSERT_TRUE(picture.palette);
    EXPECT_EQ(picture.palette->entries.size(), 2u);

    // The control is larger than the 3 x 2 picture. Pixel (2, 1) is the picture's last one, while
    // (3, 1) and (0, 2) lie just outside it and must keep the white of a new surface.
    auto control = Surface::Create(5, 4);
    picture.Paint(*control);
    EXPECT_EQ(control->Image().pixel(0, 0), qRgb(0, 0, 255));
    EXPECT_EQ(control->Image().pixel(2, 1), qRgb(0, 0, 255));
    EXPECT_EQ(control->Image().pixel(3, 1), qRgb(255, 255, 255));
    EXPECT_EQ(control->Image().pixel(0, 2), qRgb(255, 255, 255));
    EXPECT_TRUE(messages.Shown().empty());
    EXPECT_EQ(fatal, 0);
}

TEST_F(PictureFiles, DialogPictureReportsEachFailure) {
    struct Case {
        const char* name;
        const char* file;  // written as items/x.dib, or nothing
        std::vector<uint8_t> bytes;
        const char* message;
        MessageIcon icon;
        bool fatal;
    };
    // The header and colour table are good, so this picture loads and gets its palette; only
    // painting refuses it.
    Bmp compressed = EightBit(2, 2);
    compressed.compression = 1;
    const std::vector<Case> cases = {
        {"missing file", nullptr, {}, "Error reading DIB file.", MessageIcon::None, true},
        {"not a picture",
         "x.dib",
         {'M', 'B', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         "Error reading DIB file.",
         MessageIcon::None,
         true},
        {"too short", "x.dib", {'B', 'M', 0}, "Error reading DIB file.", MessageIcon::None, true},
        {"no colour table", "x.dib", NoColourTable().File(), "Error creating palette from DIB.",
         MessageIcon::Exclamation, true},
        {"pixels it cannot draw", "x.dib", compressed.File(), "Error painting DIB",
         MessageIcon::None, false},
    };
    // One lookup serves all the cases although x.dib is removed and rewritten between them, so it
    // has to notice files that appear after it was made.
    FileLookup files(root_);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the previous case wrote; removing a file that is not there is no error.
        fs::remove(root_ / "items" / "x.dib");
        if (c.file) {
            Write(fs::path("items") / c.file, c.bytes);
        }
        ScriptedMessages messages;
        int fatal = 0;
        DialogPicture picture(messages, files);
        picture.SetFatalHandler([&] { ++fatal; });
        // The result is ignored on purpose: the paint below runs after a failed load too, and that
        // must not add a second message.
        picture.Load("Items\\x.dib");
        auto control = Surface::Create(4, 4);
        if (!picture.Paint(*control)) {
            picture.ReportPaintFailure();
        }
        // Stops the case unless there is exactly one message, since the lines below index the
        // first.
        ASSERT_EQ(messages.Shown().size(), 1u);
        EXPECT_EQ(messages.Shown()[0].text, c.message);
        EXPECT_EQ(messages.Shown()[0].ShownCaption(), "Inkwarden");
        EXPECT_EQ(messages.Shown()[0].icon, c.icon);
        EXPECT_EQ(messages.Shown()[0].buttons, MessageButtons::Ok);
        EXPECT_EQ(fatal, c.fatal ? 1 : 0);
    }
}

}  // namespace
}  // namespace ink
