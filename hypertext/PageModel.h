#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Geometry.h"
#include "resources/CommandIds.h"

namespace ink {

// Record type codes of a page file. Codes outside 0..19 behave as Text.
enum HtfType : int32_t {
    kHeading = 0,
    kHeadingLink = 1,
    kBold = 2,
    kSmallBold = 3,
    kBoldRed = 4,
    kItalic = 5,
    kSmall = 6,
    kSmall2 = 7,
    kRed = 8,
    kLargeHeading = 9,
    kMediumHeading = 10,
    kAnswerButton = 11,
    kLink = 12,
    kText = 13,
    kField = 14,
    kIndent = 15,
    kHalfSmallSpace = 16,
    kHalfSpace = 17,
    kInnerField = 18,
    kPictureLink = 19,
};

constexpr int32_t EffectiveType(int32_t code) {
    return (code < 0 || code > 19) ? kText : code;
}
constexpr bool IsLinkType(int32_t code) {
    const int32_t t = EffectiveType(code);
    return t == kHeadingLink || t == kLink || t == kPictureLink;
}

struct HtfElement {
    std::string text;
    int32_t type = 0;  // as read from the file
    int32_t rowEnd = 0;
};

// For rows, firstElement is an element index; for scroll lines it holds the
// row number.
struct HtfRow {
    int32_t firstElement = 0;
    int32_t height = 0;
    int32_t top = 0;
};

struct HtfLink {
    Rect hotSpot;
    std::string target;
    int32_t opensPicture = 0;
    size_t element = 0;  // the record it was read from, in the page's elements
};

struct HistoryEntry {
    std::string pagePath;
    int32_t scrollPos = 0;
};

struct FieldSegment {
    virtual ~FieldSegment() = default;
    std::string correctedText;
    std::string uncorrectedText;
    Rect uncorrectedRect;
    Rect correctedRect;
};

// One stretch of story text that carries a code. Which text and rectangle
// are in force follows `corrected`.
struct StoryField {
    StoryField(int32_t lineIndex, int32_t embedded) : lineIndex(lineIndex), embedded(embedded) {}
    virtual ~StoryField() = default;

    int32_t active = 1;
    int32_t lineIndex = 0;
    int32_t corrected = 0;
    std::string code;
    int32_t embedded = 0;
    std::vector<FieldSegment> segments;
    // The inner field of a nested pair. The page's field list owns every
    // field, inner ones included; this only points at it.
    StoryField* inner = nullptr;

    // Setting the code also gives the field its first, empty segment.
    void SetCode(std::string newCode) {
        code = std::move(newCode);
        if (segments.empty()) {
            segments.emplace_back();
        }
    }
    const std::string& TextInForce(const FieldSegment& s) const {
        return corrected ? s.correctedText : s.uncorrectedText;
    }
    Rect& RectInForce(FieldSegment& s) const {
        return corrected ? s.correctedRect : s.uncorrectedRect;
    }
    const Rect& RectInForce(const FieldSegment& s) const {
        return corrected ? s.correctedRect : s.uncorrectedRect;
    }
    bool HitTest(int32_t x, int32_t y) const {
        for (const FieldSegment& s : segments) {
            if (RectInForce(s).Contains(x, y)) {
                return true;
            }
        }
        return false;
    }
};

inline constexpr int32_t kAnswerButtonWidth = 30;
inline constexpr int32_t kAnswerButtonHeight = 14;
// A button stands at the left margin, this far below the top of its line.
inline constexpr int32_t kAnswerButtonLeft = 5;
inline constexpr int32_t kAnswerButtonDrop = 4;

// Which fields a load takes out of play (the game's level rule); a page
// without a game takes none out.
using FieldFilter = std::function<bool(const StoryField&)>;

// An answer button as the page knows it; the window gives each one a push
// button of its own.
struct AnswerButtonRecord {
    int32_t id = 0;  // command identifier, 104 on
    std::string answerCode;
    int32_t scrollLine = 0;
    size_t element = 0;  // the record it was read from, in the page's elements
    // Where PlaceAnswerButtons put it, in client coordinates.
    bool visible = false;
    int32_t x = kAnswerButtonLeft;
    int32_t y = 1;
};

// The content of a loaded page: what the loader reads from a page file, and
// where the layout pass placed it.
struct PageContent {
    std::string caption;
    std::string pagePath;
    std::vector<HtfElement> elements;
    std::vector<HtfRow> rows;
    std::vector<HtfRow> scrollLines;
    std::vector<AnswerButtonRecord> answerButtons;
    std::vector<HtfLink> links;
    std::vector<std::unique_ptr<StoryField>> fields;
    int32_t documentHeight = 0;
    std::string fieldPrefixChar;
};

}  // namespace ink
