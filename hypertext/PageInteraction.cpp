/*
 * Handles clicks and scrolling on a page. A click is moved from client to page coordinates and
 * offered to the links first, then to the fields, whose virtual handlers a derived page can
 * replace. Scrolling changes scrollPos, counted in rows, and repaints with the answer buttons
 * taken away.
 */
#include <algorithm>

#include "hypertext/HtfPage.h"

namespace ink {

void HtfPage::OnLinkClick(const HtfLink& link) {
    messages_.Show({"Jumping to " + link.target, "Jump!", MessageIcon::None, MessageButtons::Ok});
}

void HtfPage::OnFieldClick(StoryField& field) {
    field.corrected = field.corrected ? 0 : 1;
    messages_.Show({field.code, "And the Answer is...", MessageIcon::None, MessageButtons::Ok});
    // Lays the page out again, so fields and hot spots are placed anew for the flipped state.
    Redraw();
}

void HtfPage::HitTest(int32_t clientX, int32_t clientY) {
    const int32_t x = clientX;
    const int32_t y = Wrap32(int64_t{clientY} + VisibleTop());
    if (selectedField) {
        selectedField = nullptr;
        Host().Invalidate();
    }
    for (const HtfLink& link : links) {
        if (link.hotSpot.Contains(x, y)) {
            // A link may load another page, which replaces the list.
            const HtfLink clicked = link;
            OnLinkClick(clicked);
            return;
        }
    }
    // Walked by index with the size checked again after the call, because the handler may change
    // the list.
    for (size_t i = 0; i < fields.size(); ++i) {
        StoryField& field = *fields[i];
        if (!field.HitTest(x, y)) {
            continue;
        }
        OnFieldClick(field);
        // A corrected inner field passes the click on to its outer field.
        if (i >= fields.size() || !(fields[i]->corrected && fields[i]->embedded)) {
            return;
        }
    }
}

void HtfPage::Scroll(ScrollRequest request, int32_t thumbPosition) {
    // This is -1 for a page without rows, hence the clamps to 0 below.
    const int64_t last = int64_t(rows.size()) - 1;
    int64_t pos = scrollPos;
    switch (request) {
        case ScrollRequest::LineUp:
            if (pos - 1 >= 0) {
                --pos;
            }
            break;
        case ScrollRequest::LineDown:
            if (pos + 1 <= last) {
                ++pos;
            }
            break;
        case ScrollRequest::PageUp:
            pos = pos - 15 > 0 ? pos - 15 : 0;
            break;
        case ScrollRequest::PageDown:
            // With last 20, row 10 moves to 20 rather than 25.
            pos = pos + 15 <= last ? pos + 15 : std::max<int64_t>(last, 0);
            break;
        case ScrollRequest::ThumbPosition:
        case ScrollRequest::ThumbTrack:
            pos = thumbPosition;
            break;
        case ScrollRequest::Top:
            pos = 0;
            break;
        case ScrollRequest::Bottom:
            pos = std::max<int64_t>(last, 0);
            break;
        case ScrollRequest::EndScroll:
            break;
    }
    scrollPos = Wrap32(pos);
    PlaceAnswerButtons(0);
    Host().SetScrollPosition(scrollPos);
    Host().Invalidate();
    Host().UpdateNow();
    // During a thumb drag the buttons stay hidden; the next request of another kind, such as
    // EndScroll, puts them back.
    if (request != ScrollRequest::ThumbTrack) {
        PlaceAnswerButtons(1);
    }
}

}  // namespace ink
