/*
 * Makes the sample files that the content tests work on. Small pictures and a sound are built in
 * memory as strings of bytes, so tests can write them wherever a game file is expected.
 * BuildGoodItems joins these with the compiled example sources to fill a whole Items folder, which
 * tests then check, damage or play.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "pictures/BmpBuilder.h"
#include "platform/SoundCues.h"
#include "support/FileBytes.h"
#include "support/TempDir.h"
#include "tools/content/LineWidths.h"
#include "tools/content/SourceCompiler.h"

namespace ink::test {

namespace fs = std::filesystem;

inline const fs::path kContentFixtures = fs::path(INKWARDEN_FIXTURES) / "content";
// Built from kContentFixtures, so it has to stay below it: the two are initialised in the order
// they are defined.
inline const fs::path kGoodSources = kContentFixtures / "good";

inline std::string AsString(const std::vector<uint8_t>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

// An uncompressed 8-bit palette picture with a few colours.
inline std::string PalettePicture(int width, int height) {
    Bmp bmp;
    bmp.width = width;
    bmp.height = height;
    bmp.bits = 8;
    bmp.colorsUsed = 3;
    bmp.colors = {{255, 255, 255}, {0, 0, 0}, {30, 120, 200}};
    // BMP rows are padded to a multiple of four bytes: a width of 82 gives 85 / 4 * 4 = 84.
    const int stride = (width + 3) / 4 * 4;
    // Each byte is an index into colors, so 2 picks the last of the three entries.
    bmp.pixels.assign(size_t(stride) * size_t(height), 2);
    return AsString(bmp.File());
}

// A 24-bit picture: it has no colour table, so the game cannot build its palette.
inline std::string TrueColourPicture(int width, int height) {
    Bmp bmp;
    bmp.width = width;
    bmp.height = height;
    bmp.bits = 24;
    const int stride = (width * 3 + 3) / 4 * 4;
    bmp.pixels.assign(size_t(stride) * size_t(height), 128);
    return AsString(bmp.File());
}

// A short silence: 8-bit mono PCM.
inline std::string PcmWav() {
    Bytes b;
    const uint32_t samples = 64;
    // The RIFF size leaves out its own eight-byte header: 4 for WAVE, 24 for the format chunk and
    // 8 for the data header make 36, plus 64 samples.
    b.Text("RIFF").U32(36 + samples).Text("WAVE");
    b.Text("fmt ").U32(16).U16(1).U16(1).U32(8000).U32(8000).U16(1).U16(8);
    b.Text("data").U32(samples);
    // Unsigned 8-bit samples rest at 128, so this is silence where zeros would not be.
    b.Raw(std::vector<uint8_t>(samples, 128));
    return AsString(b.data);
}

// The directory gives its entries in no fixed order, so callers must not count on one.
inline std::vector<fs::path> GoodSources() {
    std::vector<fs::path> sources;
    for (const auto& entry : fs::directory_iterator(kGoodSources)) {
        const std::string name = entry.path().string();
        if (content::IsStorySourceName(name) || content::IsPageSourceName(name) ||
            content::IsWordListName(name)) {
            sources.push_back(entry.path());
        }
    }
    return sources;
}

// A whole Items folder that the checker finds nothing wrong with: the
// example story and rule pages compiled, and the catalogue, pictures, rule
// chart, caption, sounds and word list beside them.
inline void BuildGoodItems(const fs::path& items, const content::GameMetrics& metrics) {
    WriteBytes(items / "game.dat",
               "K\r\nStory Desk\r\nThe Kite Contest\r\nkite.\r\nThe Paper Boat\r\nboat.\r\n");
    const content::CompileRun run = content::CompileSources(GoodSources(), items, "K", metrics);
    // A failed ASSERT leaves only this function, so the calling test goes on with the folder half
    // filled.
    ASSERT_EQ(run.failedSources, 0) << run.diagnostics.Text();
    WriteBytes(items / "problems" / "kite.dib", PalettePicture(200, 150));
    WriteBytes(items / "problems" / "boat.dib", PalettePicture(200, 150));
    WriteBytes(items / "about.dib", PalettePicture(120, 80));
    WriteBytes(items / "HeadLogo.dib", PalettePicture(82, 66));
    WriteBytes(items / "data" / "K3x.dib", PalettePicture(200, 80));
    WriteBytes(items / "data" / "K3x.btn", ReadBytes(kGoodSources / "K3x.btn"));
    WriteBytes(items / "data" / "K3x.rows", ReadBytes(kGoodSources / "K3x.rows"));
    WriteBytes(items / "data" / "kite.dib", PalettePicture(120, 90));
    WriteBytes(items / "data" / "kite.dat", ReadBytes(kGoodSources / "kite.dat"));
    for (const char* cue : kSoundCues) {
        std::string name(CueInItems(cue));
        // Only Windows takes a backslash as a separator; elsewhere the whole cue would become one
        // file name.
        std::replace(name.begin(), name.end(), '\\', '/');
        WriteBytes(items / name, PcmWav());
    }
    WriteBytes(items / "GLF" / "reward.dat", ReadBytes(kGoodSources / "reward.dat"));
}

}  // namespace ink::test
