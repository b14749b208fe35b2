// Pictures as common tools write them, named in the content's code page,
// or replaced by files that are not pictures at all.

#include <gtest/gtest.h>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>

#include <filesystem>
#include <fstream>

#include <sys/stat.h>

#include "pictures/BmpBuilder.h"
#include "pictures/CPictureControl.h"
#include "pictures/DibBlock.h"
#include "pictures/DrawPicture.h"
#include "pictures/Palette.h"
#include "platform/TextFile.h"
#include "platform/ui/WavSound.h"
#include "support/TempDir.h"

namespace ink {
namespace {

namespace fs = std::filesystem;
using test::Bmp;

// One row of two pixels, red then blue; the last two bytes of pixels pad the row to four. The
// header length is the part that the tests vary.
Bmp TwoColours(uint32_t headerSize) {
    Bmp b;
    b.headerSize = headerSize;
    b.width = 2;
    b.height = 1;
    b.bits = 8;
    b.colors = {Rgb{255, 0, 0}, Rgb{0, 0, 255}};
    b.colorsUsed = 2;
    b.pixels = {0, 1, 0, 0};
    return b;
}

// The stream is a temporary, so it is flushed and closed at the end of the statement, and the
// bytes are on disk when the function returns.
void Write(const fs::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

TEST(PictureFileFaults, LongerInfoHeadersAreReadAsTheFormTheyExtend) {
    // The colour table follows the header, so it starts 14 + size bytes into the file: at 54 for
    // the shortest form and at 138 for the longest. A reader that assumed 40 would take header
    // fields for colours.
    for (uint32_t size : {40u, 52u, 56u, 108u, 124u}) {
        SCOPED_TRACE(size);
        const std::vector<uint8_t> file = TwoColours(size).File();
        const DibReadResult r = ReadPictureBytes(file);
        ASSERT_TRUE(r.block);
        Palette palette;
        EXPECT_TRUE(BuildPalette(r.block.get(), palette));
        // An empty text means that nothing stands in the way of showing the picture.
        EXPECT_EQ(ShowProblem(*r.block), "");
        const RenderedPicture shown = RenderPicture(*r.block);
        ASSERT_TRUE(shown.surface);
        EXPECT_EQ(shown.surface->Image().pixel(0, 0), qRgb(255, 0, 0));
        EXPECT_EQ(shown.surface->Image().pixel(1, 0), qRgb(0, 0, 255));
    }
}

TEST(PictureFileFaults, ARefusedPictureIsRefusedForItsRealReason) {
    Bmp trueColour = TwoColours(124);
    trueColour.bits = 24;
    trueColour.colors.clear();
    trueColour.colorsUsed = 0;
    Bmp unknownHeader = TwoColours(40);
    std::vector<uint8_t> unknown = unknownHeader.File();
    // Byte 14 is the low byte of the little-endian header size, right after the 14-byte file
    // header. Changing it from 40 to 64 leaves the rest of the file as it was.
    unknown[14] = 64;  // a header size that no form has
    Bmp compressed = TwoColours(108);
    compressed.compression = 1;
    const struct {
        const char* name;
        std::vector<uint8_t> file;
        const char* reason;
    } cases[] = {
        {"24 bits", trueColour.File(), "24 bits per pixel and no colour table"},
        {"unknown header", unknown, "header is 64 bytes long"},
        {"compressed", compressed.File(), "compressed pixels are not drawn"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const DibReadResult r = ReadPictureBytes(c.file);
        // Each file still yields a block; the reason for refusing it comes from ShowProblem, not
        // from the reader.
        ASSERT_TRUE(r.block);
        EXPECT_NE(ShowProblem(*r.block).find(c.reason), std::string::npos) << ShowProblem(*r.block);
    }
}

// A name in the content's code page finds the file however the file
// system spells it, and every reader finds the same one.
TEST(PictureFileFaults, EveryReaderMapsEightBitNamesAlike) {
    test::TempDir temp;
    const std::string e = "\xE9";  // "é" in the content's code page
    // The same name in two spellings: é as the two UTF-8 bytes C3 A9, and as the single byte E9.
    for (const std::string& onDisk : {std::string("caf\xC3\xA9"), std::string("caf\xE9")}) {
        SCOPED_TRACE(onDisk == "caf\xE9" ? "8-bit name on disk" : "UTF-8 name on disk");
        // Removes the other spelling's files, so that a lookup cannot succeed through them.
        fs::remove_all(temp.Path() / "Items");
        fs::create_directories(temp.Path() / "Items");
        Write(temp.Path() / "Items" / (onDisk + ".dib"), TwoColours(40).File());
        std::ofstream(temp.Path() / "Items" / (onDisk + ".htf")) << "Title\n";
        const FileLookup files(temp.Path());
        EXPECT_TRUE(TextFileReader::Open(files, "Items\\caf" + e + ".htf").has_value());
        EXPECT_TRUE(ReadPictureAt(files, "Items\\caf" + e + ".dib").block);
        // C9 is the capital É of the code page, so ignoring case has to work beyond the ASCII
        // letters too.
        EXPECT_TRUE(ReadPictureAt(files, "ITEMS\\CAF\xC9.DIB").block);
    }
}

// A FIFO would make a reader wait for ever for a writer.
TEST(PictureFileFaults, SpecialFilesAreRefusedAtOnce) {
    test::TempDir temp;
    fs::create_directories(temp.Path() / "Items");
    for (const char* name : {"x.dib", "x.wav", "x.htf"}) {
        ASSERT_EQ(::mkfifo((temp.Path() / "Items" / name).c_str(), 0600), 0);
    }
    const FileLookup files(temp.Path());
    QElapsedTimer clock;
    clock.start();
    const DibReadResult picture = ReadPictureAt(files, "Items\\x.dib");
    EXPECT_FALSE(picture.block);
    EXPECT_FALSE(picture.error.empty());
    EXPECT_FALSE(WavSound::DurationMs(temp.Path() / "Items" / "x.wav").has_value());
    EXPECT_FALSE(TextFileReader::Open(files, "Items\\x.htf").has_value());
    // A folder is given directly here: it exists and has a path, but it has no bytes to read.
    EXPECT_FALSE(ReadFileBytes(temp.Path() / "Items").has_value());
    // The limit covers all the calls together. A reader that waited for a writer would not get
    // this far, so this catches one that gives up only after a delay.
    EXPECT_LT(clock.elapsed(), 5000);
}

// A dialog picture that cannot be drawn: nothing is drawn, and the message
// comes once, after the paint, with the dialog still shown.
TEST(PictureFileFaults, ADialogPictureThatCannotBeDrawnIsReportedAfterThePaint) {
    test::TempDir temp;
    fs::create_directories(temp.Path() / "Items");
    Bmp rle = TwoColours(40);
    rle.compression = 1;
    Write(temp.Path() / "Items" / "HeadLogo.dib", rle.File());
    const FileLookup files(temp.Path());

    // Records each message and counts those that arrive while the test has marked a paint as
    // running.
    class PaintWatch : public MessageService {
    public:
        int Show(const MessageRequest& request) override {
            shown.push_back(request.text);
            duringPaint += inPaint ? 1 : 0;
            return kResultOk;
        }
        std::vector<std::string> shown;
        int duringPaint = 0;
        bool inPaint = false;
    } messages;

    // Declared after the messages and the lookup, so it is destroyed before them. It owns the
    // control as its parent, and the control was given both.
    QDialog dialog;
    auto* control = new CPictureControl(messages, files, &dialog);
    control->resize(20, 20);
    // Loading succeeds because the header and colours are good; the compression matters only when
    // the pixels are to be drawn.
    ASSERT_TRUE(control->Load("Items\\HeadLogo.dib"));
    dialog.show();
    // A repaint runs the paint handler before it returns, so the flag encloses exactly that call.
    // A message put off until after the paint arrives in processEvents. Three rounds show that
    // later paints do not repeat it.
    for (int i = 0; i < 3; ++i) {
        messages.inPaint = true;
        control->repaint();
        messages.inPaint = false;
        QApplication::processEvents();
    }
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0], "Error painting DIB");
    EXPECT_EQ(messages.duringPaint, 0);
    EXPECT_TRUE(dialog.isVisible());
    const QImage drawn = control->grab().toImage();
    // Red is the colour of the picture's first pixel, so finding it here would mean that the
    // picture had been drawn after all.
    EXPECT_NE(drawn.pixel(0, 0), qRgb(255, 0, 0));
}

}  // namespace
}  // namespace ink
