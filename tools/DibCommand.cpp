#include <cstdio>
#include <filesystem>
#include <string>

#include "pictures/DibBlock.h"
#include "pictures/DrawPicture.h"
#include "pictures/Palette.h"
#include "tools/Commands.h"
#include "tools/Json.h"
#include "tools/content/ContentLint.h"

namespace ink::tool {
namespace {

// ok: the game can show the picture, that is it has a colour table for its
// palette and pixels the drawing understands. pixelOffset counts from the
// end of the 14-byte file header, like every offset in the block.
// storyPicture: what the checker holds against the picture as a story's
// picture, which the game still shows; only there when it does not fit.
std::string DibJson(const DibReadResult& read, bool paletteOk, const std::string& error,
                    const std::string& storyProblem) {
    JsonWriter j;
    j.BeginObject();
    j.Key("ok").Bool(error.empty());
    if (!error.empty()) {
        j.Field("error", error);
    }
    if (read.block) {
        const DibBlock& b = *read.block;
        j.Field("headerSize", HeaderSize(b));
        j.Field("width", PictureWidth(b));
        j.Field("height", PictureHeight(b));
        j.Field("bitsPerPixel", BitsPerPixel(b));
        j.Field("colorCount", ColorCount(b));
        j.Field("colorTableBytes", ColorTableBytes(b));
        j.Field("pixelOffset", static_cast<int64_t>(PixelDataOffset(b)));
        j.Key("paletteOk").Bool(paletteOk);
    }
    if (!storyProblem.empty()) {
        j.Field("storyPicture", storyProblem);
    }
    j.EndObject();
    return j.Text();
}

}  // namespace

int RunDib(const Args& args) {
    std::string file;
    std::string png;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--png" && i + 1 < args.size() && png.empty()) {
            png = args[++i];
        } else if (file.empty() && args[i].rfind("--", 0) != 0) {
            file = args[i];
        } else {
            PrintCommandUsage(kDibUsage);
            return 2;
        }
    }
    if (file.empty()) {
        PrintCommandUsage(kDibUsage);
        return 2;
    }

    const FileLookup files(std::filesystem::current_path(), FileLookup::Reach::AnyPath);
    const DibReadResult read = ReadPictureAt(files, file);
    std::string error = read.error;
    bool paletteOk = false;
    if (read.block) {
        Palette palette;
        paletteOk = BuildPalette(read.block.get(), palette);
        error = ShowProblem(*read.block);
        if (!paletteOk) {
            error += " (\"Error creating palette from DIB.\" in the game)";
        }
    }
    std::string storyProblem;
    if (read.block && error.empty()) {
        if (auto size = content::StoryPictureSizeProblem(PictureWidth(*read.block),
                                                         PictureHeight(*read.block))) {
            storyProblem = size->what + "; " + size->mend;
        }
    }
    std::printf("%s\n", DibJson(read, paletteOk, error, storyProblem).c_str());
    if (!error.empty()) {
        std::fprintf(stderr, "inkwarden-tool: %s: %s\n", file.c_str(), error.c_str());
    } else if (!storyProblem.empty()) {
        std::fprintf(stderr,
                     "inkwarden-tool: %s: ok as a rule picture; as a story's picture the checker "
                     "refuses it: %s\n",
                     file.c_str(), storyProblem.c_str());
    }

    // The picture is written whenever it can be drawn, palette or not, so
    // that an author can see what the file holds.
    if (!png.empty() && read.block && DrawProblem(*read.block).empty()) {
        const RenderedPicture rendered = RenderPicture(*read.block);
        if (!rendered.surface) {
            std::fprintf(stderr, "inkwarden-tool: %s: %s\n", file.c_str(), rendered.error.c_str());
            return 1;
        }
        if (!rendered.surface->SavePng(png)) {
            std::fprintf(stderr, "inkwarden-tool: cannot write %s\n", png.c_str());
            return 1;
        }
    }
    return error.empty() ? 0 : 1;
}

}  // namespace ink::tool
