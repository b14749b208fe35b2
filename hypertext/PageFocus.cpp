/*
 * Keeps the keyboard focus of a page: which stop has it, where it lies, how it moves and what
 * activating it does. MoveFocus takes the stops from FocusOrder, picks the next one, stores it
 * through SetFocus, then scrolls it into view and asks for a redraw. A field is remembered by
 * pointer in focusField_ and other stops by index in focus_, and FocusedElement turns both into
 * one FocusStop for the other methods. Rectangles stay in page coordinates until Outline takes off
 * the scroll offset.
 */
#include <algorithm>

#include "hypertext/HtfPage.h"

namespace ink {
namespace {

// The ring stands just outside what it marks, so the text, the selection's
// inversion and the button's face all stay as they are.
constexpr int32_t kRingGap = 2;
// No wider than the gap, or the ring would cover the edge of what it marks.
constexpr int32_t kRingWidth = 2;
constexpr Rgb kRingColour{0, 90, 230};

bool Empty(const Rect& r) {
    return r.right <= r.left || r.bottom <= r.top;
}

// An empty rectangle counts as nothing, not as a point at 0,0 that would stretch the result to the
// page's corner. FocusRect relies on this when it starts from a default Rect.
Rect Union(const Rect& a, const Rect& b) {
    if (Empty(a)) {
        return b;
    }
    if (Empty(b)) {
        return a;
    }
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

// Draws four bars inside the widened bounds. With a scroll top of 10, a rectangle from 100,50 to
// 200,70 gives bounds from 98,38 to 202,62, and the left bar runs from 98 to 100, just touching
// it. The sums are done in 64 bits and then wrapped to 32.
void Outline(Surface& client, const Rect& r, int32_t top) {
    const int32_t left = Wrap32(int64_t{r.left} - kRingGap);
    const int32_t right = Wrap32(int64_t{r.right} + kRingGap);
    const int32_t upper = Wrap32(int64_t{r.top} - top - kRingGap);
    const int32_t lower = Wrap32(int64_t{r.bottom} - top + kRingGap);
    client.Fill({left, upper, right, upper + kRingWidth}, kRingColour);
    client.Fill({left, lower - kRingWidth, right, lower}, kRingColour);
    client.Fill({left, upper, left + kRingWidth, lower}, kRingColour);
    client.Fill({right - kRingWidth, upper, right, lower}, kRingColour);
}

}  // namespace

FocusStop HtfPage::FocusedElement() const {
    // The field's index is looked up each time, so it stays right if the list changes order. A
    // field no longer in the list counts as no focus.
    if (focusField_) {
        for (size_t i = 0; i < fields.size(); ++i) {
            if (fields[i].get() == focusField_) {
                return {FocusStop::Kind::Field, i};
            }
        }
        return {};
    }
    return focus_;
}

StoryField* HtfPage::FocusedField() const {
    return focusField_;
}

void HtfPage::SetFocus(FocusStop stop) {
    // Both are cleared first so that at most one is ever set; a field index out of range therefore
    // leaves no focus at all.
    focus_ = {};
    focusField_ = nullptr;
    if (stop.kind == FocusStop::Kind::Field) {
        if (stop.index < fields.size()) {
            focusField_ = fields[stop.index].get();
        }
    } else {
        focus_ = stop;
    }
}

std::vector<FocusStop> HtfPage::FocusOrder() const {
    std::vector<std::pair<size_t, FocusStop>> byElement;
    for (size_t i = 0; i < links.size(); ++i) {
        byElement.push_back({links[i].element, {FocusStop::Kind::Link, i}});
    }
    for (size_t i = 0; i < answerButtons.size(); ++i) {
        byElement.push_back({answerButtons[i].element, {FocusStop::Kind::AnswerButton, i}});
    }
    // Sorts by place in the page. The sort is stable, so on an equal element a link stays ahead of
    // an answer button, as they were added.
    std::stable_sort(byElement.begin(), byElement.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<FocusStop> order;
    for (const auto& [element, stop] : byElement) {
        // A stop with no area can't be shown or ringed, so it is left out.
        if (!Empty(FocusRect(stop))) {
            order.push_back(stop);
        }
    }
    return order;
}

// An index past the links or fields gives an empty rectangle, which callers take as nothing to
// show. A field spread over several segments gives the one rectangle around them all.
Rect HtfPage::FocusRect(FocusStop stop) const {
    switch (stop.kind) {
        case FocusStop::Kind::Link:
            return stop.index < links.size() ? links[stop.index].hotSpot : Rect{};
        case FocusStop::Kind::AnswerButton:
            return AnswerButtonRect(stop.index);
        case FocusStop::Kind::Field: {
            Rect all;
            if (stop.index < fields.size()) {
                const StoryField& field = *fields[stop.index];
                for (const FieldSegment& s : field.segments) {
                    all = Union(all, field.RectInForce(s));
                }
            }
            return all;
        }
        case FocusStop::Kind::None:
            break;
    }
    return {};
}

// Zero counts as forward. False means the page has no stops and nothing was changed.
bool HtfPage::MoveFocus(int direction) {
    const std::vector<FocusStop> order = FocusOrder();
    if (order.empty()) {
        return false;
    }
    const bool forward = direction >= 0;
    const size_t n = order.size();
    const FocusStop current = FocusedElement();
    // Stands when no case below finds a better one, for instance when no stop is in view.
    size_t next = forward ? 0 : n - 1;
    if (auto at = std::find(order.begin(), order.end(), current); at != order.end()) {
        const auto pos = static_cast<size_t>(at - order.begin());
        // Wraps at both ends. Adding n before subtracting keeps the unsigned value from going
        // below zero: with 3 stops, back from 0 gives (0 + 3 - 1) % 3 = 2.
        next = forward ? (pos + 1) % n : (pos + n - 1) % n;
    } else if (current.kind != FocusStop::Kind::None) {
        // The focused field was corrected and left the order: go on from
        // where it stands.
        const auto from = FocusStart(current);
        auto after = std::find_if(order.begin(), order.end(),
                                  [&](const FocusStop& s) { return FocusStart(s) > from; });
        const auto pos = static_cast<size_t>(after - order.begin());
        // Here pos is the first stop past the old place, or n if there is none. With 3 stops and
        // pos 3, forward wraps to 0 and backward gives 2.
        next = forward ? pos % n : (pos + n - 1) % n;
    } else if (auto selected = std::find_if(order.begin(), order.end(),
                                            [&](const FocusStop& s) {
                                                return s.kind == FocusStop::Kind::Field &&
                                                       fields[s.index].get() == selectedField;
                                            });
               selectedField && selected != order.end()) {
        next = static_cast<size_t>(selected - order.begin());
    } else {
        // No focus yet: the first stop in view, or the last one for Shift+Tab.
        const int64_t top = VisibleTop();
        const int64_t bottom = top + Host().ClientHeight();
        for (size_t k = 0; k < n; ++k) {
            const size_t i = forward ? k : n - 1 - k;
            const Rect r = FocusRect(order[i]);
            if (r.bottom > top && r.top < bottom) {
                next = i;
                break;
            }
        }
    }
    // The focus is set before scrolling and invalidating, so that any drawing they cause already
    // shows the new stop.
    SetFocus(order[next]);
    focusRingShown_ = true;
    ScrollIntoView(FocusRect(order[next]));
    Host().Invalidate();
    return true;
}

bool HtfPage::ActivateFocus() {
    const FocusStop stop = FocusedElement();
    switch (stop.kind) {
        case FocusStop::Kind::Link: {
            // Following a link may load another page, which replaces the list.
            const HtfLink link = links[stop.index];
            OnLinkClick(link);
            return true;
        }
        case FocusStop::Kind::AnswerButton:
            PressAnswerButton(stop.index);
            return true;
        case FocusStop::Kind::Field:
            OnFieldClick(*fields[stop.index]);
            return true;
        case FocusStop::Kind::None:
            break;
    }
    return false;
}

// Top comes before left so that pairs compare in reading order: (120, 300) is after (120, 40) but
// before (140, 0).
std::pair<int32_t, int32_t> HtfPage::FocusStart(FocusStop stop) const {
    if (stop.kind == FocusStop::Kind::Field && stop.index < fields.size()) {
        const StoryField& field = *fields[stop.index];
        // A field corrected since the last layout has no corrected place yet.
        for (bool inForce : {true, false}) {
            for (const FieldSegment& s : field.segments) {
                const Rect& r = inForce ? field.RectInForce(s) : s.uncorrectedRect;
                if (!Empty(r)) {
                    return {r.top, r.left};
                }
            }
        }
    }
    const Rect r = FocusRect(stop);
    return {r.top, r.left};
}

int32_t HtfPage::ScrollPositions() const {
    return Wrap32(static_cast<int64_t>(rows.size()));
}

void HtfPage::ScrollIntoView(const Rect& r) {
    const int32_t count = ScrollPositions();
    if (count <= 0 || Empty(r)) {
        return;
    }
    // In 64 bits, so adding the height to a top near the limit can't overflow.
    const int64_t height = Host().ClientHeight();
    const int64_t top = VisibleTop();
    if (r.top >= top && r.bottom <= top + height) {
        return;
    }
    // The stored position may lie outside the rows, and TopAt should be asked only about real
    // ones.
    int32_t want = std::clamp(scrollPos, 0, count - 1);
    if (r.top < top) {
        // Up: the rectangle's top at the top of the view.
        while (want > 0 && TopAt(want) > r.top) {
            --want;
        }
    } else {
        // Down: just far enough to show its bottom, never past its top.
        while (want + 1 < count && TopAt(want) + height < r.bottom && TopAt(want + 1) <= r.top) {
            ++want;
        }
    }
    if (want != scrollPos) {
        Scroll(ScrollRequest::ThumbPosition, want);
    }
}

// Each segment of a field gets its own ring, because one around their union would also enclose
// text between them that isn't part of the field.
void HtfPage::DrawFocusRing(Surface& client, int32_t top) const {
    const FocusStop stop = FocusedElement();
    if (stop.kind == FocusStop::Kind::Field) {
        const StoryField& field = *fields[stop.index];
        for (const FieldSegment& s : field.segments) {
            if (!Empty(field.RectInForce(s))) {
                Outline(client, field.RectInForce(s), top);
            }
        }
    } else if (stop.kind != FocusStop::Kind::None) {
        const Rect r = FocusRect(stop);
        if (!Empty(r)) {
            Outline(client, r, top);
        }
    }
}

}  // namespace ink
