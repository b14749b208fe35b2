// The page loader with its layout and drawing, fed any bytes.
//
// Input: byte 0 picks the game level (byte % 3) and the scroll position
// ((byte / 3) % 4, so the digits '0', '1', '2' give level 0, 1, 2 at the top
// of the page); byte 1 is the one-character code prefix; the rest is the page
// file.

#include <QGuiApplication>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzQt.h"
#include "game/StoryPage.h"
#include "hypertext/HtfPage.h"
#include "platform/FileLookup.h"
#include "platform/Messages.h"
#include "platform/TextFile.h"

namespace {

// No check may depend on which fonts happen to be installed.
void CheckModel(const ink::HtfPage& page) {
    FUZZ_CHECK(page.Rows().size() <= page.Elements().size());
    FUZZ_CHECK(page.Links().size() <= page.Elements().size());
    FUZZ_CHECK(page.AnswerButtons().size() <= page.Elements().size());
    FUZZ_CHECK(page.Fields().size() <= 2 * page.Elements().size());
    for (size_t i = 0; i < page.AnswerButtons().size(); ++i) {
        FUZZ_CHECK(page.AnswerButtons()[i].id == ink::cmd::kFirstAnswer + static_cast<int32_t>(i));
    }
    for (size_t i = 0; i < page.Fields().size(); ++i) {
        const ink::StoryField& field = *page.Fields()[i];
        FUZZ_CHECK(!field.segments.empty());
        FUZZ_CHECK(field.active == 1 || field.corrected == 1);
        if (field.inner) {
            // An inner field is listed just before its outer field.
            FUZZ_CHECK(i > 0 && page.Fields()[i - 1].get() == field.inner);
            FUZZ_CHECK(field.inner->embedded == 1 && field.embedded == 0);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    StartFuzzGuiApplication(argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const uint8_t control = size > 0 ? data[0] : '0';
    const int level = control % 3;
    const int32_t scrollPos = (control / 3) % 4;
    const size_t header = size < 2 ? size : 2;

    ink::ScriptedMessages messages;
    static const ink::FileLookup files(".");
    ink::HtfPage page(messages, files);
    const std::string prefix(1, size > 1 ? static_cast<char>(data[1]) : 'G');

    ink::TextFileReader reader(
        std::string(reinterpret_cast<const char*>(data) + header, size - header));
    FUZZ_CHECK(page.LoadFromReader(reader, "fuzz.htf",
                                   {.scrollPos = scrollPos,
                                    .leaveOut = ink::StoryPage::LevelRule(level, prefix)}) == 1);
    CheckModel(page);
    FUZZ_CHECK(page.DocumentHeight() >= page.Metrics().bodyHeight);

    page.Redraw();
    page.PlaceAnswerButtons(1);
    CheckModel(page);
    const ink::Surface* picture = page.PagePictureSoFar();
    FUZZ_CHECK(picture || page.MemoryFailureShown());
    FUZZ_CHECK(!picture || picture->Height() == page.DocumentHeight());
    // Painting copies a whole window of pixels, a third of a run; scrolled
    // pages are the ones where it can go wrong.
    if (picture && scrollPos != 0) {
        auto client = ink::Surface::Create(ink::kPageWidth, 398);
        page.Paint(*client);
    }
    return 0;
}
