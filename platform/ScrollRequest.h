#pragma once

namespace ink {

// What a scroll bar or the keyboard asks of a scrolling window: one type for
// the window layer, which makes the requests, and the pages, which obey them.
enum class ScrollRequest {
    LineUp,
    LineDown,
    PageUp,
    PageDown,
    ThumbPosition,  // the thumb was let go
    ThumbTrack,     // the thumb is being dragged
    Top,
    Bottom,
    EndScroll,
};

}  // namespace ink
