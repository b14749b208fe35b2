/*
 * Gives the fields of a loaded page their part in the game: which ones a level leaves out, which
 * can be selected and which still count as errors. LoadStory applies the level rule during the
 * load, and the later methods work on the fields that remain. Clicks, the keyboard and
 * SelectFirstError all select through SelectField, so a corrected field is refused in one place.
 * GenerateErrorlessFields runs after a load and must keep fields in step with elements.
 */
#include "game/StoryPage.h"

#include <algorithm>

#include "game/AnswerCode.h"
#include "game/Levels.h"

namespace ink {

StoryPage::StoryPage(MessageService& messages, const FileLookup& files) : HtfPage(messages, files) {
    colorErrors = 0;
}

LoadResult StoryPage::LoadStory(std::string_view path, int32_t scrollPosition, int reportFailure,
                                int level, const std::string& codePrefix) {
    savePrompted = 0;
    return LoadPage(path, {.scrollPos = scrollPosition,
                           .reportFailure = reportFailure,
                           .leaveOut = LevelRule(level, codePrefix)});
}

FieldFilter StoryPage::LevelRule(int32_t level, std::string codePrefix) {
    // True means the field is left out. The prefix is moved into the filter, which therefore stays
    // valid after the caller's string is gone.
    return [level, prefix = std::move(codePrefix)](const StoryField& field) {
        const AnswerCode code(field.code);
        return (code.ContentErrorOf(prefix) && !LevelHasContentErrors(level)) ||
               (code.ErrorlessOf(prefix) && !LevelHasErrorless(level));
    };
}

void StoryPage::SelectField(StoryField& field) {
    // A corrected field is passed over quietly, and the earlier selection stays.
    if (field.corrected) {
        return;
    }
    selectedField = &field;
    // The keyboard goes on from the field the player chose, however chosen.
    FocusOnField(&field);
    Host().Invalidate();
}

std::vector<FocusStop> StoryPage::FocusOrder() const {
    std::vector<FocusStop> order;
    for (size_t i = 0; i < fields.size(); ++i) {
        const FocusStop stop{FocusStop::Kind::Field, i};
        const Rect r = FocusRect(stop);
        // A field with an empty rectangle offers nowhere to show the focus, so it is no stop.
        if (!fields[i]->corrected && fields[i]->active && r.right > r.left && r.bottom > r.top) {
            order.push_back(stop);
        }
    }
    // An inner field is listed before the outer one whose text it sits in.
    std::stable_sort(order.begin(), order.end(), [this](const FocusStop& a, const FocusStop& b) {
        return FocusStart(a) < FocusStart(b);
    });
    return order;
}

// Takes the first match in stored order; when no error is left, selection and scrolling stay as
// they are.
void StoryPage::SelectFirstError() {
    for (const auto& f : fields) {
        StoryField& field = *f;
        if (field.corrected || AnswerCode(field.code).Errorless()) {
            continue;
        }
        // Signed arithmetic makes the last row -1 when there are no rows; unsigned, it would wrap
        // to a huge number and the test would pass.
        if (int64_t{field.lineIndex} <= int64_t(rows.size()) - 1) {
            scrollPos = field.lineIndex < 3 ? 0 : field.lineIndex - 3;
            Host().SetScrollPosition(scrollPos);
            PlaceAnswerButtons(1);
        }
        SelectField(field);
        Host().Invalidate();
        Host().UpdateNow();
        return;
    }
}

int32_t StoryPage::UncorrectedErrors() const {
    int32_t n = 0;
    for (const auto& f : fields) {
        if (!f->corrected && !AnswerCode(f->code).Errorless()) {
            ++n;
        }
    }
    return n;
}

void StoryPage::GenerateErrorlessFields(int32_t& count) {
    // Index in fields where the next new field belongs. For text, field, text with one field A,
    // the first text goes in at 0, A moves k to 2, and the last text goes in at 2.
    size_t k = 0;
    int32_t completedRows = 0;
    for (HtfElement& e : elements) {
        const int32_t type = EffectiveType(e.type);
        if (type == kInnerField) {
            // An inner field's element stands for two entries in fields, so both are stepped over.
            k += 2;
        } else if (type == kField) {
            k += 1;
        } else if (type == kText && !e.text.empty()) {
            e.type = kField;
            auto field = std::make_unique<StoryField>(completedRows, 0);
            field->SetCode(AnswerCode::ErrorlessCode(fieldPrefixChar));
            field->segments.front().uncorrectedText = e.text;
            // Both wordings are the same, as there is nothing to correct.
            field->segments.front().correctedText = e.text;
            // Keeps the insertion point within the vector if the elements count more fields than
            // it holds.
            const size_t at = std::min(k, fields.size());
            fields.insert(fields.begin() + static_cast<std::ptrdiff_t>(at), std::move(field));
            k = at + 1;
            count = Wrap32(int64_t{count} + 1);
        }
        // Counted after the element is handled, so a text that ends a row still gets that row's
        // number.
        if (e.rowEnd == 1) {
            ++completedRows;
        }
    }
    if (!PageLoaded()) {
        return;
    }
    if (!EnsurePageImage(documentHeight)) {
        MemoryFailure();
        return;
    }
    LayOutForPainting();
    PlaceAnswerButtons(1);
    Host().Invalidate();
    Host().UpdateNow();
}

}  // namespace ink
