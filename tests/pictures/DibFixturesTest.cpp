/*
 * Runs stored picture files through reading, palette building, drawing and rendering, and checks
 * the stages against a table of expected outcomes. The shipped pictures are then loaded and
 * painted as a dialog picture, and the dib command is run as a tool to compare its exit code, JSON
 * output and error text. The stages build on one another: a file that is not read has no block, so
 * nothing later is tried on it.
 */
#include <gtest/gtest.h>
#include <QImage>
#include <QTemporaryDir>

#include <filesystem>
#include <string>

#include "content/ContentTestSupport.h"
#include "pictures/DialogPicture.h"
#include "pictures/DibBlock.h"
#include "pictures/DrawPicture.h"
#include "pictures/Palette.h"
#include "platform/FileLookup.h"
#include "platform/Messages.h"
#include "platform/Surface.h"
#include "platform/ui/DialogUnits.h"
#include "support/ToolRun.h"

namespace ink {
namespace {

const std::filesystem::path kFolder = std::filesystem::path(INKWARDEN_FIXTURES) / "pictures";

// Once a file is read, palette and drawable are independent: no-colour-table-24.dib gives no
// palette yet draws, and rle8.dib gives a palette yet does not draw. When read is false the other
// two are not looked at.
struct FixtureCase {
    const char* file;
    bool read;
    bool palette;
    bool drawable;
};

// Every malformed file that ever needed care, and a few good ones.
constexpr FixtureCase kFixtures[] = {
    {"valid-1bit.dib", true, true, true},
    {"valid-4bit.dib", true, true, true},
    {"valid-8bit.dib", true, true, true},
    {"core-8bit.dib", true, true, true},
    {"truncated-header.dib", false, false, false},
    {"mb-signature.dib", false, false, false},
    {"absurd-size.dib", true, true, true},
    {"negative-height.dib", true, true, false},
    {"header-size-huge.dib", true, false, false},
    {"header-size-zero.dib", true, false, false},
    {"short-pixels.dib", true, true, true},
    {"index-beyond-table.dib", true, true, true},
    {"rle8.dib", true, true, false},
    {"table-wraps.dib", true, true, true},
    {"core-huge-bpp.dib", true, false, false},
    {"truncated-table.dib", true, true, true},
    {"no-colour-table-24.dib", true, false, true},
    {"stored-offset-ignored.dib", true, true, true},
};

TEST(DibFixtures, EachIsRefusedOrReadAndDrawsSafely) {
    const FileLookup files(kFolder);
    for (const FixtureCase& c : kFixtures) {
        SCOPED_TRACE(c.file);
        const DibReadResult r = ReadPictureAt(files, c.file);
        ASSERT_EQ(r.block != nullptr, c.read) << r.error;
        if (!r.block) {
            continue;
        }
        Palette palette;
        EXPECT_EQ(BuildPalette(r.block.get(), palette), c.palette);
        EXPECT_EQ(DrawProblem(*r.block).empty(), c.drawable) << DrawProblem(*r.block);

        // The ways the windows draw: whole, scrolled to the bottom, stretched.
        auto window = Surface::Create(40, 30);
        const Rect whole{0, 0, PictureWidth(*r.block), PictureHeight(*r.block)};
        EXPECT_EQ(DrawPicture(*window, whole, r.block.get(), whole, &palette) != 0, c.drawable);
        // For a picture lower than the 30-row window the top is negative: a height of 4 gives rows
        // -26 to 4. The result of this call is not compared; it only has to return, also for
        // pictures that cannot be drawn.
        const Rect bottom{0, whole.bottom - 30, whole.right, whole.bottom};
        DrawPicture(*window, Rect{0, 0, whole.right, 30}, r.block.get(), bottom, &palette);
        DrawPicture(*window, Rect{0, 0, 40, 30}, r.block.get(), whole, nullptr);
        const RenderedPicture rendered = RenderPicture(*r.block);
        // Either a surface or an error text comes back, not both and not neither.
        EXPECT_EQ(rendered.surface == nullptr, !rendered.error.empty());
    }
}

// The pictures the game ships are drawn by tools/art; a change there must
// still give pictures the dialogs and windows accept.
TEST(GamePictures, AreEightBitPalettePicturesOfTheirPlannedSize) {
    const FileLookup files(std::filesystem::path(INKWARDEN_FIXTURES) / ".." / "..");
    struct Case {
        const char* name;
        int maxWidth;
        int maxHeight;
    };
    // The About box's picture slot: 290 x 161 dialog units at its 10-point font.
    const DialogUnits aboutUnits = DialogUnits::ForFont(*DialogFont("MS Sans Serif", 10));
    // The middle limit is worked out from the font's dialog units when the test runs, so it moves
    // with the font; the other two are plain pixels.
    const Case cases[] = {
        {"Items\\HeadLogo.dib", 123, 107},
        {"Items\\about.dib", aboutUnits.ToPixelsX(290), aboutUnits.ToPixelsY(161)},
        {"Items\\problems\\lighthouse.dib", 300, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedMessages messages;
        DialogPicture picture(messages, files);
        ASSERT_TRUE(picture.Load(c.name));
        EXPECT_EQ(BitsPerPixel(*picture.dib), 8);
        EXPECT_LE(PictureWidth(*picture.dib), c.maxWidth);
        EXPECT_LE(PictureHeight(*picture.dib), c.maxHeight);
        auto control = Surface::Create(c.maxWidth, c.maxHeight);
        picture.Paint(*control);
        EXPECT_TRUE(messages.Shown().empty());
    }
}

using test::RunTool;
using test::ToolRun;

QString Fixture(const char* name) {
    return QString::fromStdString((kFolder / name).string());
}

TEST(DibTool, ReportsTheHeaderAsJson) {
    const ToolRun run = RunTool({"dib", Fixture("valid-8bit.dib")});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // The table takes 4 colours x 4 bytes = 16, and the pixels start at 40 + 16 = 56, counted from
    // the info header and not from the start of the file. The whole text is compared, so the order
    // of the fields and the final line feed count as well.
    EXPECT_EQ(run.out,
              "{\"ok\":true,\"headerSize\":40,\"width\":6,\"height\":4,\"bitsPerPixel\":8,"
              "\"colorCount\":4,\"colorTableBytes\":16,\"pixelOffset\":56,\"paletteOk\":true}\n");
    EXPECT_EQ(run.err, "");
}

TEST(DibTool, APictureTooLargeForAStorySaysBothOkAndTheCheckersRefusal) {
    QTemporaryDir dir;
    const std::filesystem::path large = dir.filePath("large.dib").toStdString();
    test::WriteBytes(large, test::PalettePicture(420, 200));
    // 420 is over the 300 allowed in width while 200 is within the 360 in height, so one side too
    // long is enough. The picture can still be read and drawn, hence exit code 0.
    const ToolRun run = RunTool({"dib", test::Q(large)});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out.rfind("{\"ok\":true,", 0), 0u) << run.out;
    EXPECT_NE(run.out.find("\"storyPicture\":\"the picture is 420 x 200 pixels and does not fit "
                           "beside the story window; make it at most 300 x 360 pixels\""),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.err.find("as a story's picture the checker refuses it"), std::string::npos)
        << run.err;
}

TEST(DibTool, FailuresSayWhyAndExitNonZero) {
    struct Case {
        const char* file;
        const char* jsonStart;
    };
    // Each text is only the start of the expected output, so the first case accepts any reason.
    // The 24-bit picture and the top-down one are read as blocks in the fixture table; the tool
    // still reports them as failures.
    const Case cases[] = {
        {"truncated-header.dib", "{\"ok\":false,\"error\":\""},
        {"no-colour-table-24.dib",
         "{\"ok\":false,\"error\":\"it has 24 bits per pixel and no colour table"},
        {"negative-height.dib", "{\"ok\":false,\"error\":\"top-down rows"},
        {"missing.dib", "{\"ok\":false,\"error\":\"the file cannot be found\"}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const ToolRun run = RunTool({"dib", Fixture(c.file)});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.out.rfind(c.jsonStart, 0), 0u) << run.out;
        EXPECT_NE(run.err, "");
    }
    const ToolRun palette = RunTool({"dib", Fixture("no-colour-table-24.dib")});
    EXPECT_NE(palette.out.find("\"paletteOk\":false"), std::string::npos) << palette.out;

    // Wrong command lines end with 2, apart from the 1 for a picture that fails: no file, --png
    // without its file name, an unknown option.
    EXPECT_EQ(RunTool({"dib"}).exitCode, 2);
    EXPECT_EQ(RunTool({"dib", Fixture("valid-8bit.dib"), "--png"}).exitCode, 2);
    EXPECT_EQ(RunTool({"dib", Fixture("valid-8bit.dib"), "--gif", "x"}).exitCode, 2);
}

TEST(DibTool, WritesThePictureAsDrawn) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString png = dir.filePath("out.png");
    const ToolRun run = RunTool({"dib", Fixture("valid-4bit.dib"), "--png", png});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const QImage written(png);
    ASSERT_EQ(written.size(), QSize(6, 4));

    const DibReadResult r = ReadPictureAt(FileLookup(kFolder), "valid-4bit.dib");
    ASSERT_TRUE(r.block);
    const RenderedPicture drawn = RenderPicture(*r.block);
    ASSERT_TRUE(drawn.surface);
    // QImage compares the pixel format along with the pixels, so the loaded PNG is brought to
    // RGB32 first.
    EXPECT_EQ(written.convertToFormat(QImage::Format_RGB32), drawn.surface->Image());
    // The fixture's pixel (x, y) has colour (x + y) % 4 of white, red, green, blue.
    EXPECT_EQ(written.pixel(0, 0), qRgb(255, 255, 255));
    // (1 + 0) % 4 = 1 is red and (1 + 2) % 4 = 3 is blue. Upside down, row 2 would show row 1,
    // where (1 + 1) % 4 = 2 is green, so a flipped picture is caught.
    EXPECT_EQ(written.pixel(1, 0), qRgb(200, 30, 30));
    EXPECT_EQ(written.pixel(1, 2), qRgb(20, 40, 200));
}

}  // namespace
}  // namespace ink
