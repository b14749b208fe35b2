#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "hypertext/HtfPage.h"
#include "platform/FileLookup.h"
#include "platform/Messages.h"

namespace ink::content {

// The fonts, line heights and tab width of a hypertext window, made the way
// the game makes them on its first load.
class GameMetrics {
public:
    GameMetrics();
    GameMetrics(const GameMetrics&) = delete;
    GameMetrics& operator=(const GameMetrics&) = delete;

    const HtfPage::Fonts& Fonts() const { return page_.PageFonts(); }
    const HtfPage& Page() const { return page_; }
    int32_t Width(const Font& font, std::string_view text) const {
        return font.MeasureTabbed(text, page_.Metrics().tabWidth).width;
    }
    int32_t BodyWidth(std::string_view text) const { return Width(*Fonts().body, text); }

private:
    ScriptedMessages messages_;
    FileLookup files_;
    HtfPage page_;
};

// Where one display line of a laid-out page ends. A row of the page file is
// one display line, or several when a field in it runs over more than one.
struct LineWidth {
    size_t row = 0;           // index of the page's row
    size_t firstElement = 0;  // the element that begins the row
    size_t lineInRow = 0;     // 0 for the row's first display line
    int32_t right = 0;        // the x where the line ends
};

enum class FieldStates {
    // Each field as it stands now: corrected or not.
    AsLoaded,
    // For each line, the widest it can be in any play: every active field
    // uncorrected or corrected, whichever is wider; a disabled field always
    // shows its correction.
    Widest,
};

// Measures where every display line of the page ends, through the page's own
// layout pass (styles, indents, answer buttons, the fonts beside small text);
// fields, with the inner field drawn into its outer one, are measured in the
// given states.
std::vector<LineWidth> MeasureLines(const HtfPage& page, FieldStates states);

}  // namespace ink::content
