/*
 * Prepares a page's fonts with the line heights and tab width measured from them, and empties the
 * page. Clearing removes the model, the focus and the layout's records, sets the picture aside for
 * reuse, and finally tells the host.
 */
#include "hypertext/HtfPage.h"

namespace ink {

HtfPage::HtfPage(MessageService& messages, const FileLookup& files)
    : messages_(messages), files_(files) {}

void HtfPage::CreateFonts() {
    auto make = [](int height, int weight, bool italic) {
        return Font::Get(FontRequest{"HELV", height, weight, italic});
    };
    fonts_.heading = make(14, 700, false);
    fonts_.body = make(12, 400, false);
    fonts_.large = make(18, 700, false);
    fonts_.smallBold = make(11, 700, false);
    fonts_.small = make(11, 400, false);
    fonts_.medium = make(16, 700, false);
    fonts_.bold = make(12, 700, false);
    fonts_.italic = make(12, 400, true);
    metrics_.headingHeight = fonts_.heading->Metrics().LineHeight();
    metrics_.bodyHeight = fonts_.body->Metrics().LineHeight();
    metrics_.largeHeight = fonts_.large->Metrics().LineHeight();
    metrics_.mediumHeight = fonts_.medium->Metrics().LineHeight();
    metrics_.smallHeight = fonts_.small->Metrics().LineHeight();
    metrics_.tabWidth = 2 * fonts_.body->Metrics().averageCharWidth;
}

void HtfPage::DropPageImage() {
    // Without a current picture the spare from before is kept, not overwritten with null.
    if (pageImage) {
        spareImage_ = std::move(pageImage);
    }
    // The kept row states and the painted count describe the picture just given up, so they go
    // with it.
    rowStarts_.clear();
    paintedRows_ = 0;
}

void HtfPage::ClearPage() {
    elements.clear();
    rows.clear();
    answerButtons.clear();
    links.clear();
    // This and focusField_ point into fields, so both are reset before the fields are freed.
    selectedField = nullptr;
    focus_ = {};
    focusField_ = nullptr;
    fields.clear();
    scrollLines.clear();
    rowTops_.clear();
    DropPageImage();
    // Called once the list is empty, so the host syncs its widgets to no buttons.
    Host().AnswerButtonsChanged();
}

}  // namespace ink
