#pragma once

#include <cstddef>
#include <optional>

#include "hypertext/HtfPage.h"

namespace ink {

// Where the keyboard focus stands, as the accessible interfaces report it.
// The story's focus is its selected field; a page has no focused element
// of its own yet, so a listener walks its elements. Each is one function
// so that a focus ring, when pages get one, is reported by changing it.
inline const StoryField* FocusedStoryField(const HtfPage& page) {
    return page.SelectedField();
}
inline std::optional<size_t> FocusedPageItem(const HtfPage&) {
    return std::nullopt;
}

}  // namespace ink
