/*
 * Finds the line of a page file on which each element, link, button and field stands, so that
 * findings can point there. MapHtfLines walks the bytes in the loader's reading order and fills
 * one list for each kind. MappedPage loads a page from the same bytes, and callers match the two
 * by position, so a change to the file's layout has to be followed here.
 */
#include "tools/content/HtfLineMap.h"

#include <optional>
#include <string>

#include "game/Levels.h"
#include "game/StoryPage.h"
#include "hypertext/HtfPage.h"
#include "platform/TextFile.h"

namespace ink::content {
namespace {

// Reads as the loader does and keeps the file line each read starts on.
class LineReader {
public:
    explicit LineReader(std::string_view bytes) : reader_(std::string(bytes)) {}

    std::optional<std::string> Next() {
        auto line = reader_.ReadLine(kHtfLineLimit);
        if (!line) {
            return std::nullopt;
        }
        startLine_ = nextLine_;
        if (!line->empty() && line->back() == '\n') {
            ++nextLine_;
        }
        return line;
    }
    int Line() const { return startLine_; }

private:
    TextFileReader reader_;
    int nextLine_ = 1;
    int startLine_ = 0;
};

// Uses up one read even when no block starts there. Inside a block, each entry is a line followed
// by five more.
void SkipSegmentBlock(LineReader& in) {
    auto first = in.Next();
    if (!first || *first != "start\n") {
        return;
    }
    while (auto line = in.Next()) {
        if (*line == "end\n") {
            return;
        }
        for (int k = 0; k < 5; ++k) {
            if (!in.Next()) {
                return;
            }
        }
    }
}

}  // namespace

HtfLines MapHtfLines(std::string_view bytes) {
    HtfLines out;
    LineReader in(bytes);
    if (!in.Next()) {
        return out;
    }
    int32_t code = 0;
    while (in.Next()) {
        // Noted before the type is read, so an element cut off by the file's end still has its
        // line.
        out.element.push_back(in.Line());
        auto type = in.Next();
        if (!type) {
            break;
        }
        code = ReadDecimal(*type);
        if (!in.Next()) {
            break;
        }
        switch (EffectiveType(code)) {
            case kHeadingLink:
            case kLink:
            case kPictureLink:
                if (in.Next() && in.Next() && in.Next()) {
                    // The line kept is that of the third read after the element's three common
                    // ones.
                    out.link.push_back(in.Line());
                }
                break;
            case kAnswerButton:
                if (in.Next()) {
                    out.button.push_back(in.Line());
                }
                break;
            case kInnerField:
                if (!in.Next()) {
                    break;
                }
                // Such an element adds two entries to field: this one, then the one from the case
                // below.
                out.field.push_back(in.Line());
                SkipSegmentBlock(in);
                [[fallthrough]];
            case kField:
                if (in.Next()) {
                    out.field.push_back(in.Line());
                    SkipSegmentBlock(in);
                }
                break;
            default:
                break;
        }
    }
    return out;
}

MappedPage::MappedPage(const FileLookup& files, const std::string& prefix, const std::string& name,
                       const std::string& bytes)
    : page(messages, files), lines(MapHtfLines(bytes)) {
    TextFileReader reader(bytes);
    page.LoadFromReader(reader, "Items\\" + name,
                        {.leaveOut = StoryPage::LevelRule(kBeginning, prefix)});
}

}  // namespace ink::content
