#include "tools/content/LineWidths.h"

#include <algorithm>
#include <filesystem>

#include "platform/Surface.h"

namespace ink::content {
namespace {

// A segment's text as DrawField writes it: the inner field's text takes the
// place of the first caret, once per field.
int32_t SegmentWidth(const Surface& dc, const HtfPage& page, const StoryField& field,
                     const std::string& text, bool& caretUsed, int32_t innerWidth) {
    if (field.inner && !caretUsed) {
        const size_t caret = text.find('^');
        if (caret != std::string::npos) {
            caretUsed = true;
            std::string rest = text;
            rest.erase(caret, 1);
            return dc.MeasureTabbed(rest, page.tabWidth).width + innerWidth;
        }
    }
    return dc.MeasureTabbed(text, page.tabWidth).width;
}

}  // namespace

GameMetrics::GameMetrics() : files_(std::filesystem::path()), page_(messages_, files_) {
    TextFileReader reader(std::string("metrics\n"));
    page_.LoadWithoutLayout(reader, "", 0, 1, 0);
}

std::vector<LineWidth> MeasureLines(const HtfPage& page, FieldStates states) {
    std::vector<LineWidth> lines;
    auto dc = Surface::Create(1, 1);
    if (!dc || page.elements.empty()) {
        return lines;
    }
    const auto& elements = page.elements;
    const size_t count = elements.size();
    int64_t x = 5;
    int64_t leftMargin = 5;
    bool indentOn = false;
    size_t fieldIndex = 0;
    size_t row = 0;
    size_t lineInRow = 0;
    size_t rowFirst = 0;
    auto endLine = [&] {
        lines.push_back({row, rowFirst, lineInRow, Wrap32(x)});
        ++lineInRow;
    };
    auto text = [&](std::string_view s) { return dc->MeasureTabbed(s, page.tabWidth).width; };

    auto measureField = [&](const StoryField& field) {
        int32_t innerWidth[2] = {0, 0};
        if (field.inner) {
            const StoryField& inner = *field.inner;
            const std::string asIs = HtfPage::FullText(inner, inner.corrected != 0, true);
            const int32_t shown = text(HtfPage::FullText(inner, false, true));
            const int32_t fixed = text(HtfPage::FullText(inner, true, true));
            if (states == FieldStates::AsLoaded) {
                innerWidth[0] = innerWidth[1] = text(asIs);
            } else {
                const int32_t wider = inner.active ? std::max(shown, fixed) : fixed;
                innerWidth[0] = innerWidth[1] = wider;
            }
        }
        bool caretUsed[2] = {false, false};
        for (size_t k = 0; k < field.segments.size(); ++k) {
            if (k > 0) {
                endLine();
                x = leftMargin;
            }
            const FieldSegment& seg = field.segments[k];
            int32_t width = 0;
            if (states == FieldStates::AsLoaded) {
                width = SegmentWidth(*dc, page, field, field.TextInForce(seg), caretUsed[0],
                                     innerWidth[0]);
            } else {
                const int32_t fixed =
                    SegmentWidth(*dc, page, field, seg.correctedText, caretUsed[1], innerWidth[1]);
                const int32_t shown = SegmentWidth(*dc, page, field, seg.uncorrectedText,
                                                   caretUsed[0], innerWidth[0]);
                width = field.active ? std::max(shown, fixed) : fixed;
            }
            x += width;
        }
    };

    size_t i = 0;
    while (i < count) {
        rowFirst = i;
        lineInRow = 0;
        while (true) {
            const HtfElement& e = elements[i];
            if (e.text.empty() && e.rowEnd == 1 && i > 0) {
                page.SelectStyle(*dc, elements[i - 1].type);
            } else {
                page.SelectStyle(*dc, e.type);
            }
            switch (EffectiveType(e.type)) {
                case kRed: {
                    const bool besideSmall = (i > 0 && elements[i - 1].type == kSmall) ||
                                             (i + 1 < count && elements[i + 1].type == kSmall);
                    if (besideSmall) {
                        dc->SetFont(page.PageFonts().small);
                    }
                    x += text(e.text);
                    break;
                }
                case kAnswerButton:
                    x += 40;
                    break;
                case kInnerField:
                    if (fieldIndex < page.fields.size()) {
                        ++fieldIndex;
                    }
                    [[fallthrough]];
                case kField:
                    if (fieldIndex < page.fields.size()) {
                        measureField(*page.fields[fieldIndex]);
                        ++fieldIndex;
                    }
                    break;
                case kIndent:
                    indentOn = !indentOn;
                    if (indentOn) {
                        leftMargin = x;
                    } else {
                        leftMargin = 5;
                        x = 5;
                    }
                    break;
                default:
                    if (!e.text.empty()) {
                        x += text(e.text);
                    }
                    break;
            }
            if (e.rowEnd == 0) {
                ++i;
                if (i >= count) {
                    break;
                }
                continue;
            }
            break;
        }
        endLine();
        x = leftMargin;
        ++i;
        ++row;
    }
    return lines;
}

}  // namespace ink::content
