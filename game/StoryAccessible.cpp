/*
 * Presents the story to assistive technology as one read-only text whose children are the story's
 * fields. Queries about text, children or selection first run Update, which rebuilds the outline,
 * the text and the child parts from the page, so the answers follow its present state. Refresh
 * works the other way: it compares the page with what it remembered from its last run and raises
 * events for the differences. IndexOfField relies on the outline of the latest Update, so callers
 * run that first.
 */
#include "game/StoryAccessible.h"

#include "game/CProblem.h"
#include "hypertext/AccessibleFocus.h"
#include "platform/TextCodec.h"
#include "platform/ui/AccessibleFactory.h"

namespace ink {

StoryAccessible::StoryAccessible(QWidget* client, CProblem& window,
                                 std::function<void(StoryField&)> select)
    : RefreshingAccessible(client, QAccessible::EditableText),
      window_(window),
      select_(std::move(select)),
      parts_(this) {}

QString StoryAccessible::text(QAccessible::Text t) const {
    switch (t) {
        case QAccessible::Name:
            return FromCp1252(window_.Story().Caption());
        case QAccessible::Value:
            Update();
            return text_;
        default:
            return RefreshingAccessible::text(t);
    }
}

QAccessible::State StoryAccessible::state() const {
    QAccessible::State s = RefreshingAccessible::state();
    s.readOnly = true;
    s.multiLine = true;
    // The role given to the base class is EditableText, so these flags are what tell a screen
    // reader that the text can't be typed into.
    s.editable = false;
    return s;
}

// Const because the query methods that call it are, though it rewrites outline_, text_ and parts_.
// With no page loaded the outline is empty, which leaves no text and no children.
void StoryAccessible::Update() const {
    const StoryPage& story = window_.Story();
    outline_ = story.PageLoaded() ? OutlineStory(story) : StoryOutline{};
    text_ = FromCp1252(outline_.text);
    parts_.Resize(outline_.fields.size());
    const StoryField* focused = FocusedStoryField(story);
    const QRect whole = rect();
    for (size_t i = 0; i < outline_.fields.size(); ++i) {
        StoryField* field = const_cast<StoryField*>(outline_.fields[i].field);
        DrawnPartAccessible::Part part;
        part.role = QAccessible::StaticText;
        part.name = FromCp1252(FieldWordsInForce(*field));
        part.description = field->corrected ? "corrected" : "not corrected";
        part.state.readOnly = true;
        part.state.checkable = true;
        // A corrected field shows as checked and can no longer be selected, focused or pressed.
        part.state.checked = field->corrected != 0;
        part.state.selectable = field->corrected == 0;
        part.state.focusable = field->corrected == 0;
        part.state.selected = story.SelectedField() == field;
        part.state.focused = focused == field;
        part.rect = whole;
        if (!field->corrected) {
            // The press action holds a copy of select_ and plain pointers instead of this object,
            // so it does not depend on the object's lifetime. The page itself must still exist
            // when it runs.
            std::function<void(StoryField&)> select = select_;
            const StoryPage* page = &story;
            part.press = [select, page, field] {
                // The field may have gone with a reload.
                for (const auto& f : page->Fields()) {
                    if (f.get() == field) {
                        select(*field);
                        return;
                    }
                }
            };
        }
        parts_.At(i)->Set(std::move(part));
    }
}

int StoryAccessible::childCount() const {
    Update();
    return static_cast<int>(parts_.Count());
}

QAccessibleInterface* StoryAccessible::child(int index) const {
    Update();
    // Tested before the cast, which would turn -1 into a huge index.
    return index < 0 ? nullptr : parts_.At(static_cast<size_t>(index));
}

int StoryAccessible::indexOfChild(const QAccessibleInterface* child) const {
    Update();
    return parts_.IndexOf(child);
}

int StoryAccessible::IndexOfField(const StoryField* field) const {
    // A null field ends the loop at once and gives -1, so callers can pass "nothing selected" or
    // "nothing focused" straight in.
    for (size_t i = 0; field && i < outline_.fields.size(); ++i) {
        if (outline_.fields[i].field == field) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

QAccessibleInterface* StoryAccessible::focusChild() const {
    Update();
    const int i = IndexOfField(FocusedStoryField(window_.Story()));
    return i >= 0 ? parts_.At(static_cast<size_t>(i)) : nullptr;
}

void* StoryAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface) {
        // The cast picks out the text interface's own base before the type is lost in void*; Qt
        // converts the pointer back to exactly that type.
        return static_cast<QAccessibleTextInterface*>(this);
    }
    return RefreshingAccessible::interface_cast(type);
}

void StoryAccessible::Refresh() {
    Update();
    const StoryPage& story = window_.Story();
    // A snapshot of its own, because raising an event can bring queries back into Update, which
    // replaces outline_ while the loop below is still running.
    std::vector<std::pair<const StoryField*, bool>> corrected;
    for (const StoryOutline::Field& f : outline_.fields) {
        corrected.emplace_back(f.field, f.field->corrected != 0);
    }
    for (size_t i = 0; i < corrected.size(); ++i) {
        // Both position and field must match the last run. If A was uncorrected and B corrected,
        // and now both are, only A raises events; a corrected field new to its position raises
        // them too.
        const bool was = i < refreshedCorrected_.size() &&
                         refreshedCorrected_[i].first == corrected[i].first &&
                         refreshedCorrected_[i].second;
        if (corrected[i].second && !was) {
            QAccessible::State changed;
            changed.checked = true;
            QAccessibleStateChangeEvent event(parts_.At(i), changed);
            RaiseAccessibleEvent(event);
            NotifyChildEvent(parts_.At(i), QAccessible::NameChanged);
        }
    }
    const bool sameFields = corrected.size() == refreshedCorrected_.size();
    const bool textChanged = !sameFields || corrected != refreshedCorrected_;
    refreshedCorrected_ = std::move(corrected);
    if (textChanged) {
        // Reported as the whole text inserted at 0, with no old text, not as a difference.
        QAccessibleTextUpdateEvent event(widget(), 0, QString(), text_);
        RaiseAccessibleEvent(event);
    }
    const StoryField* selected = story.SelectedField();
    if (selected != refreshedSelection_) {
        // Remembered even when the new selection is null or outside the outline, cases that raise
        // no event.
        refreshedSelection_ = selected;
        const int i = IndexOfField(selected);
        if (i >= 0) {
            NotifyChildEvent(parts_.At(static_cast<size_t>(i)), QAccessible::Selection);
        }
        if (FocusedStoryField(story) == selected && i >= 0) {
            NotifyChildEvent(parts_.At(static_cast<size_t>(i)), QAccessible::Focus);
        }
    }
}

void StoryAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    Update();
    *startOffset = *endOffset = 0;
    const int i = IndexOfField(window_.Story().SelectedField());
    if (selectionIndex == 0 && i >= 0) {
        const StoryOutline::Field& f = outline_.fields[static_cast<size_t>(i)];
        *startOffset = static_cast<int>(f.start);
        *endOffset = static_cast<int>(f.start + f.length);
    }
}

int StoryAccessible::selectionCount() const {
    Update();
    return IndexOfField(window_.Story().SelectedField()) >= 0 ? 1 : 0;
}

int StoryAccessible::cursorPosition() const {
    int start = 0;
    int end = 0;
    selection(0, &start, &end);
    return start;
}

QString StoryAccessible::text(int startOffset, int endOffset) const {
    Update();
    // A negative or too large end means the end of the text: with 40 characters, (30, 99) returns
    // 30 to 40 and (-3, -1) returns everything.
    if (endOffset < 0 || endOffset > text_.size()) {
        endOffset = static_cast<int>(text_.size());
    }
    startOffset = std::max(0, startOffset);
    return startOffset >= endOffset ? QString() : text_.mid(startOffset, endOffset - startOffset);
}

int StoryAccessible::characterCount() const {
    Update();
    return static_cast<int>(text_.size());
}

QString StoryAccessible::attributes(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

void MakeStoryAccessible(CProblem& window, std::function<void(StoryField&)> select) {
    // The maker keeps this pointer, so the window must outlive it; each call creates a new
    // StoryAccessible with its own copy of select.
    CProblem* w = &window;
    SetAccessibleMaker(window.Client(),
                       [w, select = std::move(select)](QWidget* client) -> QAccessibleInterface* {
                           return new StoryAccessible(client, *w, select);
                       });
}

}  // namespace ink
