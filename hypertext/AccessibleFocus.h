#pragma once

#include <cstddef>
#include <optional>

#include "hypertext/HtfPage.h"
#include "hypertext/PageOutline.h"

namespace ink {

// Where the keyboard focus stands, as the accessible interfaces report it:
// the field, link or answer button the keys have reached, else the story's
// selected field.
inline const StoryField* FocusedStoryField(const HtfPage& page) {
    if (const StoryField* focused = page.FocusedField()) {
        return focused;
    }
    return page.SelectedField();
}

// The focused link or answer button as an item of the page's outline
// (`items`, PageOutline of the page).
inline std::optional<size_t> FocusedPageItem(const HtfPage& page,
                                             const std::vector<PageItem>& items) {
    const FocusStop stop = page.FocusedElement();
    PageItem::Kind kind;
    if (stop.kind == FocusStop::Kind::Link) {
        kind = PageItem::kLinkItem;
    } else if (stop.kind == FocusStop::Kind::AnswerButton) {
        kind = PageItem::kAnswerButtonItem;
    } else {
        return std::nullopt;
    }
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].kind == kind && items[i].index == stop.index) {
            return i;
        }
    }
    return std::nullopt;
}

}  // namespace ink
