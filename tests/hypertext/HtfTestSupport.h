/*
 * Composes page texts from records, loads them into a page attached to a recording window, and
 * checks the pixels that come out. The record builders return strings whose lines are all closed,
 * so a test joins them with + behind a title line and hands the sum to the fixture's Load or Read.
 * The fixture attaches its host before the test body runs, so whatever the page asks of its window
 * during loading ends up in the host's fields. InkOf and AllWhite then judge a drawn surface, box
 * by box.
 */
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "game/StoryPage.h"
#include "hypertext/HtfPage.h"

namespace ink::htftest {

// Page text from lines; every line gets its break.
inline std::string Lines(std::initializer_list<std::string> lines) {
    std::string out;
    for (const std::string& line : lines) {
        out += line;
        out += '\n';
    }
    return out;
}

// The three lines every record starts with.
inline std::string Record(std::string_view text, int type, int rowEnd) {
    // Any nonzero rowEnd is written as 1: Record("Hi", 12, 5) gives "Hi\n12\n1\n". The builders
    // below append their extra lines to this, so the order here is the order in every record.
    return Lines({std::string(text), std::to_string(type), rowEnd ? "1" : "0"});
}

// The right edge comes before the left one, in the parameters as in the text. Two swapped ints
// still compile.
inline std::string LinkRecord(std::string_view text, int type, int rowEnd, int right, int left,
                              std::string_view target) {
    return Record(text, type, rowEnd) +
           Lines({std::to_string(right), std::to_string(left), std::string(target)});
}

inline std::string ButtonRecord(std::string_view text, int rowEnd, std::string_view answerCode) {
    return Record(text, 11, rowEnd) + Lines({std::string(answerCode)});
}

// One stretch of a field in its two states, each with its own edges and text. Block writes the
// members in this order.
struct Segment {
    int uncorrectedLeft = 0;
    int uncorrectedRight = 0;
    std::string uncorrectedText;
    int correctedLeft = 0;
    int correctedRight = 0;
    std::string correctedText;
};

// Six lines per segment between the two marker lines. An empty text still takes up its own line,
// so the count holds; an empty list gives "start\nend\n".
inline std::string Block(const std::vector<Segment>& segments) {
    std::string out = Lines({"start"});
    for (const Segment& s : segments) {
        out += Lines({std::to_string(s.uncorrectedLeft), std::to_string(s.uncorrectedRight),
                      s.uncorrectedText, std::to_string(s.correctedLeft),
                      std::to_string(s.correctedRight), s.correctedText});
    }
    return out + Lines({"end"});
}

inline std::string FieldRecord(std::string_view text, int rowEnd, std::string_view code,
                               const std::vector<Segment>& segments) {
    return Record(text, 14, rowEnd) + Lines({std::string(code)}) + Block(segments);
}

// Two code-and-block groups follow the common lines, the inner one first.
inline std::string PairRecord(std::string_view text, int rowEnd, std::string_view innerCode,
                              const std::vector<Segment>& innerSegments, std::string_view outerCode,
                              const std::vector<Segment>& outerSegments) {
    return Record(text, 18, rowEnd) + Lines({std::string(innerCode)}) + Block(innerSegments) +
           Lines({std::string(outerCode)}) + Block(outerSegments);
}

// A window that remembers what the page asked of it.
// A page whose laid-out model a test may bend, to reach cases that no page
// file gives (overlapping hot spots, rows the layout must overwrite), and
// whose layout steps a test may take one at a time.
class BendablePage : public HtfPage {
public:
    using HtfPage::HtfPage;
    // Hands out the page's own content, not a copy: a change takes effect at once, and no layout
    // runs to adjust the rest to it.
    PageContent& Model() { return *this; }
    using HtfPage::DrawField;
    using HtfPage::PlaceInner;
    using HtfPage::SelectStyle;
};

// Answers the page's questions from plain fields that a test may set beforehand, and stores its
// requests for checking afterwards.
class RecordingHost : public PageHost {
public:
    void SetCaption(const std::string& text) override { caption = text; }
    void SetScrollRange(int32_t first, int32_t last) override {
        rangeFirst = first;
        rangeLast = last;
    }
    void SetScrollPosition(int32_t pos) override { position = pos; }
    int32_t ClientHeight() const override { return clientHeight; }
    int32_t WindowWidth() const override { return windowWidth; }
    int32_t ScrollBarWidth() const override { return scrollBarWidth; }
    int32_t BorderWidth() const override { return borderWidth; }
    // Only notes the request. windowWidth keeps its value, so a page that asks again still sees
    // the old width.
    void ResizeWidth(int32_t width) override { resizes.push_back(width); }
    void RequestCloseWindow() override { ++windowCloseRequests; }
    void RequestCloseMainWindow() override { ++mainCloseRequests; }

    // Start values that differ from zero and from an empty caption, so a test can tell "never
    // called" from "called with 0".
    std::string caption = "(never set)";
    int32_t rangeFirst = -100;
    int32_t rangeLast = -100;
    int32_t position = -100;
    int32_t clientHeight = 398;
    int32_t windowWidth = 300;
    int32_t scrollBarWidth = 16;
    int32_t borderWidth = 1;
    std::vector<int32_t> resizes;
    int windowCloseRequests = 0;
    int mainCloseRequests = 0;
};

class HtfPageTest : public ::testing::Test {
protected:
    // A derived fixture with its own SetUp has to call this one, or the page is left without the
    // host.
    void SetUp() override { page.SetHost(&host); }

    // The whole load, layout and drawing included.
    int Load(const std::string& bytes, int level = 0, int32_t scroll = 0, int reportFailure = 1,
             std::string_view path = "x.htf") {
        TextFileReader reader(bytes);
        return page.LoadFromReader(reader, path,
                                   {.scrollPos = scroll,
                                    .reportFailure = reportFailure,
                                    .leaveOut = StoryPage::LevelRule(level, "K")});
    }
    // The values the loader leaves before the first layout.
    int Read(const std::string& bytes, int level = 0, int32_t scroll = 0) {
        // Takes no reportFailure, so that option keeps its default here.
        TextFileReader reader(bytes);
        return page.LoadWithoutLayout(
            reader, "x.htf", {.scrollPos = scroll, .leaveOut = StoryPage::LevelRule(level, "K")});
    }
    // Makes the fonts and line heights without leaving anything on the page.
    void MakeFonts() { ASSERT_EQ(Read("Title\n"), 1); }

    // Measures with the page's tab width, so tabs count as they do on the page. The font is
    // dereferenced at once and must exist; MakeFonts serves tests that need widths before loading
    // a text of their own.
    int Width(const std::shared_ptr<const Font>& font, std::string_view text) const {
        return font->MeasureTabbed(text, page.Metrics().tabWidth).width;
    }
    int Body(std::string_view text) const { return Width(page.PageFonts().body, text); }
    int Small(std::string_view text) const { return Width(page.PageFonts().small, text); }
    int BodyCell() const { return page.PageFonts().body->Metrics().cellHeight; }

    ScriptedMessages messages;
    FileLookup files{INKWARDEN_FIXTURES};
    RecordingHost host;
    // Declared last because it is built from messages and files; it is also destroyed first, while
    // those two and the host still exist.
    BendablePage page{messages, files};
};

// Text is antialiased: a pixel of text in colour c is white blended toward c.
// Counts the strongly inked pixels of the box; -1 when one of them has another
// colour. Faint pixels are skipped because they fit every colour.
inline int InkOf(const Surface& surface, const Rect& box, Rgb c) {
    // The box indexes the image directly, so it is in image pixels. It is clipped to the image,
    // and its right and bottom edges are exclusive.
    const QImage& image = surface.Image();
    int count = 0;
    for (int y = std::max(0, box.top); y < std::min(image.height(), box.bottom); ++y) {
        for (int x = std::max(0, box.left); x < std::min(image.width(), box.right); ++x) {
            const QRgb px = image.pixel(x, y);
            if (std::min({qRed(px), qGreen(px), qBlue(px)}) >= 200) {
                continue;
            }
            // Looks for one strength a that explains all three channels together. Red ink at a =
            // 128 gives 255 + (0 - 255) * 128 / 255 = 127 for green and blue, so (255, 127, 127)
            // fits red, while (127, 127, 127) does not. The tolerance of 2 absorbs rounding.
            bool fits = false;
            for (int a = 1; a <= 255 && !fits; ++a) {
                auto blend = [a](int target) { return 255 + (target - 255) * a / 255; };
                fits = std::abs(qRed(px) - blend(c.r)) <= 2 &&
                       std::abs(qGreen(px) - blend(c.g)) <= 2 &&
                       std::abs(qBlue(px) - blend(c.b)) <= 2;
            }
            if (!fits) {
                // One misfit discards the count so far. A result of 0 means no strong ink at all,
                // as for an empty box, so a test for presence must ask for more than 0.
                return -1;
            }
            ++count;
        }
    }
    return count;
}

// Stricter than InkOf: a pixel of (254, 255, 255) already fails. Alpha is masked out, and a box
// that is empty or outside the image counts as white.
inline bool AllWhite(const Surface& surface, const Rect& box) {
    const QImage& image = surface.Image();
    for (int y = std::max(0, box.top); y < std::min(image.height(), box.bottom); ++y) {
        for (int x = std::max(0, box.left); x < std::min(image.width(), box.right); ++x) {
            if ((image.pixel(x, y) & 0xFFFFFFu) != 0xFFFFFFu) {
                return false;
            }
        }
    }
    return true;
}

inline constexpr Rgb kBlackInk{0, 0, 0};
inline constexpr Rgb kRedInk{255, 0, 0};
inline constexpr Rgb kMagentaInk{255, 0, 255};
inline constexpr Rgb kDarkRedInk{155, 0, 0};

}  // namespace ink::htftest

namespace ink {
// Readable failure output for rectangles.
inline void PrintTo(const Rect& r, std::ostream* os) {
    *os << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}
// Stays in the namespace of its type, where GoogleTest finds PrintTo by argument-dependent lookup.
inline void PrintTo(const Rgb& c, std::ostream* os) {
    *os << "rgb(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ")";
}
}  // namespace ink
