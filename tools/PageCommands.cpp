/*
 * Loads one page into the game's HtfPage and either prints what the page holds as JSON or saves
 * its picture as a PNG. Both commands read their options with ParsePageOptions, build the page on
 * a message service that never waits for a person, and load it through LoadForTool, which compiles
 * a content source first. Bad arguments return 2 and a failed load or write returns 1. The
 * whole-number check that other commands use for their options is here too.
 */
#include <cstdio>
#include <filesystem>
#include <optional>

#include "game/StoryPage.h"
#include "hypertext/HtfPage.h"
#include "platform/Geometry.h"
#include "tools/Commands.h"
#include "tools/Json.h"
#include "tools/content/ContentCommands.h"

namespace ink::tool {
namespace {

// Messages the page would show in a window go to standard error.
class StderrMessages : public MessageService {
public:
    // A yes/no question is answered with yes and any other message with OK, so a load goes on
    // without a person at the keyboard.
    int Show(const MessageRequest& r) override {
        std::fprintf(stderr, "%s: %s\n", r.ShownCaption().c_str(), r.text.c_str());
        ++count;
        return r.buttons == MessageButtons::YesNo ? kResultYes : kResultOk;
    }
    int count = 0;
};

struct PageOptions {
    std::vector<std::string> positional;
    int level = 1;  // Intermediate: a story's full version, as most levels play it
    std::string prefix;
    bool noLayout = false;
    bool story = false;    // drawn as the story window draws: errors not in red
    bool buttons = false;  // answer buttons drawn where they stand at the top of each row
};

// allowNoLayout tells the two callers apart: page passes true and may use --no-layout, render
// passes false and may use --story and --buttons. An option of the other command is reported as
// unknown. When an option is repeated the last value holds. On nullopt a message has already been
// printed.
std::optional<PageOptions> ParsePageOptions(const Args& args, bool allowNoLayout) {
    PageOptions o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--level" || a == "--prefix") {
            if (i + 1 >= args.size()) {
                std::fprintf(stderr, "inkwarden-tool: %s needs a value\n", a.c_str());
                return std::nullopt;
            }
            // The next argument is taken as the value whatever it looks like: --level -1 gives
            // minus one, and --prefix --story makes "--story" the prefix.
            const std::string& v = args[++i];
            if (a == "--prefix") {
                o.prefix = v;
            } else if (!ParseIntOption(v, &o.level)) {
                return std::nullopt;
            }
        } else if (a == "--no-layout" && allowNoLayout) {
            o.noLayout = true;
        } else if (a == "--story" && !allowNoLayout) {
            o.story = true;
        } else if (a == "--buttons" && !allowNoLayout) {
            o.buttons = true;
        } else if (a.size() > 1 && a[0] == '-' && a[1] == '-') {
            // Two dashes make an option, and a bare -- is refused as well. A name with a single
            // dash, such as -x, is kept as a file name.
            std::fprintf(stderr, "inkwarden-tool: unknown option %s\n", a.c_str());
            return std::nullopt;
        } else {
            o.positional.push_back(a);
        }
    }
    return o;
}

// The array holds the four edges, not a corner with a width and height.
void WriteRect(JsonWriter& j, std::string_view key, const Rect& r) {
    j.IntArray(key, {r.left, r.top, r.right, r.bottom});
}

std::string PageJson(const HtfPage& page) {
    JsonWriter j;
    j.BeginObject();
    j.Field("caption", page.Caption());
    j.Field("pagePath", page.PagePath());
    j.Key("heights").BeginObject();
    j.Field("heading", page.Metrics().headingHeight);
    j.Field("body", page.Metrics().bodyHeight);
    j.Field("large", page.Metrics().largeHeight);
    j.Field("medium", page.Metrics().mediumHeight);
    j.Field("small", page.Metrics().smallHeight);
    j.EndObject();
    j.Field("tabWidth", page.Metrics().tabWidth);
    j.Field("documentHeight", page.DocumentHeight());
    // The size is made signed before 1 is taken off. Twelve rows give 0 to 11, and a page without
    // rows gives 0 to -1 instead of a huge number.
    j.IntArray("scrollRange", {0, static_cast<int64_t>(page.Rows().size()) - 1});
    j.Field("fieldPrefixChar", page.FieldPrefix());
    j.Key("elements").BeginArray();
    for (const HtfElement& e : page.Elements()) {
        j.BeginObject().Field("text", e.text).Field("type", e.type).Field("rowEnd", e.rowEnd);
        j.EndObject();
    }
    j.EndArray();
    j.Key("rows").BeginArray();
    for (const HtfRow& r : page.Rows()) {
        j.BeginObject().Field("firstElement", r.firstElement).Field("height", r.height);
        j.Field("top", r.top).EndObject();
    }
    j.EndArray();
    j.Key("scrollLines").BeginArray();
    // A scroll line is kept in an HtfRow too, but its firstElement counts rows, not elements, so
    // it is written under the key "row".
    for (const HtfRow& r : page.ScrollLines()) {
        j.BeginObject().Field("row", r.firstElement).Field("height", r.height);
        j.Field("top", r.top).EndObject();
    }
    j.EndArray();
    j.Key("links").BeginArray();
    for (const HtfLink& l : page.Links()) {
        j.BeginObject();
        WriteRect(j, "hotSpot", l.hotSpot);
        j.Field("target", l.target).Field("opensPicture", l.opensPicture).EndObject();
    }
    j.EndArray();
    j.Key("answerButtons").BeginArray();
    for (const AnswerButtonRecord& b : page.AnswerButtons()) {
        j.BeginObject().Field("id", b.id).Field("answerCode", b.answerCode);
        j.Field("scrollLine", b.scrollLine).EndObject();
    }
    j.EndArray();
    j.Key("fields").BeginArray();
    for (const auto& f : page.Fields()) {
        j.BeginObject();
        j.Field("code", f->code).Field("active", f->active).Field("corrected", f->corrected);
        j.Field("lineIndex", f->lineIndex).Field("embedded", f->embedded);
        j.Key("inner");
        // A field points at its inner field, which JSON cannot express, so the pointer is looked
        // up in the page's own list and written as an index. If the inner field is the one held at
        // place 5, the value is 5. A field with no inner field gets null.
        std::optional<int64_t> innerIndex;
        for (size_t k = 0; k < page.Fields().size(); ++k) {
            if (f->inner && page.Fields()[k].get() == f->inner) {
                innerIndex = static_cast<int64_t>(k);
            }
        }
        if (innerIndex) {
            j.Value(*innerIndex);
        } else {
            j.Null();
        }
        j.Key("segments").BeginArray();
        for (const FieldSegment& s : f->segments) {
            j.BeginObject();
            j.Field("uncorrectedText", s.uncorrectedText).Field("correctedText", s.correctedText);
            WriteRect(j, "uncorrectedRect", s.uncorrectedRect);
            WriteRect(j, "correctedRect", s.correctedRect);
            j.EndObject();
        }
        j.EndArray();
        j.EndObject();
    }
    j.EndArray();
    j.EndObject();
    return j.Text();
}

// Loads FILE as a native path; the page keeps the name as given.
int LoadForTool(HtfPage& page, const std::string& file, const PageOptions& o, bool layout) {
    std::optional<TextFileReader> reader;
    // The compile and the level rule below both work from this variable, so fields are left out by
    // the same prefix the source was compiled with.
    std::string prefix = o.prefix;
    if (IsContentSource(file)) {
        // A story or rule-page source is shown as it will compile.
        auto compiled = CompileSourceForPreview(file, prefix, o.level);
        if (!compiled) {
            return 1;
        }
        reader.emplace(std::move(*compiled));
    } else {
        reader = TextFileReader::Open(std::filesystem::path(file));
    }
    if (!reader) {
        std::fprintf(stderr, "inkwarden-tool: cannot read %s\n", file.c_str());
        return 1;
    }
    const FieldFilter levelRule = StoryPage::LevelRule(o.level, prefix);
    // Both loads answer with nonzero for success, which is turned round here into an exit code
    // where 0 is success.
    int ok = layout ? page.LoadFromReader(*reader, file, {.leaveOut = levelRule})
                    : page.LoadWithoutLayout(*reader, file, {.leaveOut = levelRule});
    return ok ? 0 : 1;
}

}  // namespace

// std::stol stops quietly at the first character that does not belong to the number, so the count
// of characters used must equal the length: "3x" uses one of two and is refused. It throws on
// empty text and on a number too large for long, which ends in the same message. On failure *value
// keeps what it held, so a caller's default survives.
bool ParseIntOption(const std::string& text, int* value) {
    try {
        size_t used = 0;
        const long v = std::stol(text, &used);
        // Where long has 64 bits, 3000000000 is read without an exception but does not fit an int;
        // the range test catches it before the cast.
        if (used == text.size() && v >= INT32_MIN && v <= INT32_MAX) {
            *value = static_cast<int>(v);
            return true;
        }
    } catch (const std::exception&) {
    }
    std::fprintf(stderr, "inkwarden-tool: '%s' is not a whole number\n", text.c_str());
    return false;
}

int RunPage(const Args& args) {
    auto o = ParsePageOptions(args, true);
    if (!o || o->positional.size() != 1) {
        PrintCommandUsage(kPageUsage);
        return 2;
    }
    StderrMessages messages;
    FileLookup files(std::filesystem::current_path(), FileLookup::Reach::AnyPath);
    HtfPage page(messages, files);
    // A nonzero code means the load failed, and nothing is printed as JSON then.
    if (int rc = LoadForTool(page, o->positional[0], *o, !o->noLayout)) {
        return rc;
    }
    std::fputs(PageJson(page).c_str(), stdout);
    std::fputs("\n", stdout);
    return 0;
}

int RunRender(const Args& args) {
    auto o = ParsePageOptions(args, false);
    if (!o || o->positional.size() != 2) {
        PrintCommandUsage(kRenderUsage);
        return 2;
    }
    StderrMessages messages;
    FileLookup files(std::filesystem::current_path(), FileLookup::Reach::AnyPath);
    HtfPage page(messages, files);
    page.SetColorErrors(o->story ? 0 : 1);
    if (int rc = LoadForTool(page, o->positional[0], *o, true)) {
        return rc;
    }
    const Surface* picture = page.PagePicture();
    if (!picture) {
        std::fprintf(stderr, "inkwarden-tool: the page picture could not be made\n");
        return 1;
    }
    // The page gives out its picture as const, so the buttons are drawn on a copy. The copy is
    // declared outside the block because picture points to it until the PNG is saved.
    std::unique_ptr<Surface> withButtons;
    if (o->buttons) {
        // A preview only: in the game the buttons are windows over the picture.
        withButtons = picture->Copy();
        for (size_t i = 0; i < page.AnswerButtons().size(); ++i) {
            const Rect r = page.AnswerButtonRect(i);
            // A button whose rectangle has no width has nothing to draw and is passed over.
            if (r.Width() == 0) {
                continue;
            }
            // The whole rectangle is filled grey and the face is laid over it one pixel further
            // in, which leaves a thin frame. A button from left 10 to right 30 gets a face from 11
            // to 29.
            withButtons->Fill(r, {128, 128, 128});
            withButtons->Fill({r.left + 1, r.top + 1, r.right - 1, r.bottom - 1}, kFaceColour);
        }
        picture = withButtons.get();
    }
    if (!picture->SavePng(o->positional[1])) {
        std::fprintf(stderr, "inkwarden-tool: cannot write %s\n", o->positional[1].c_str());
        return 1;
    }
    return 0;
}

}  // namespace ink::tool
