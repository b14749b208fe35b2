#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "hypertext/HtfPage.h"

namespace ink {

// A loaded page as a listener meets it: headings, paragraphs, links and
// answer buttons in page order, each with its text. A screen reader walks
// this instead of the picture the page is drawn into.
struct PageItem {
    enum Kind { kHeadingItem, kParagraphItem, kLinkItem, kAnswerButtonItem };
    Kind kind = kParagraphItem;
    std::string text;
    // Which link or answer button, in the page's own lists.
    size_t index = 0;
};
std::vector<PageItem> PageOutline(const HtfPage& page);

// "Rule 5.3: A comma before and, but, or, so": the rule part of the
// button's code and the first words written beside it, without a closing
// full stop; "Rule 5.3" alone when nothing stands beside it.
std::string AnswerButtonName(const HtfPage& page, size_t button);

// A story page as one text: its paragraphs with each field's words in
// force, and where every field in play stands in that text.
struct StoryOutline {
    struct Field {
        const StoryField* field = nullptr;
        size_t start = 0;
        size_t length = 0;
    };
    std::string text;
    std::vector<Field> fields;
};
StoryOutline OutlineStory(const HtfPage& page);

// A field's words in force, blanks made single spaces, trimmed.
std::string FieldWordsInForce(const StoryField& field);

}  // namespace ink
