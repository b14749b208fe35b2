#pragma once

#include <functional>
#include <vector>

#include "hypertext/PageAccessible.h"

namespace ink {

class CProblem;

// The story window as a text: the whole story, and each field in play as a
// child named by its words, selectable, selected, focused, and checked once
// corrected. Redraws tell a listener which field the selection moved to and
// which fields were corrected.
class StoryAccessible : public RefreshingAccessible, public QAccessibleTextInterface {
public:
    // select is what pressing a field does: what a click on it does.
    StoryAccessible(QWidget* client, CProblem& window, std::function<void(StoryField&)> select);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* focusChild() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;
    void Refresh() override;

    // QAccessibleTextInterface: the story's text, read only; the selected
    // field is its selection.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override;
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override;

private:
    void Update() const;
    int IndexOfField(const StoryField* field) const;

    CProblem& window_;
    std::function<void(StoryField&)> select_;
    mutable StoryOutline outline_;
    mutable QString text_;
    mutable DrawnParts parts_;
    // What the last refresh saw: the selected field and which were corrected.
    const StoryField* refreshedSelection_ = nullptr;
    std::vector<std::pair<const StoryField*, bool>> refreshedCorrected_;
};

void MakeStoryAccessible(CProblem& window, std::function<void(StoryField&)> select);

}  // namespace ink
