/*
 * Turns clicks, keys and a listener's choices in the story window into calls on the story page.
 * The owner is asked to hide the guide before a field is selected or activated, while plain arrow
 * keys only move the focus and make no such request. The owner is null until SetOwner is called,
 * so it is tested at each use.
 */
#include "game/CProblem.h"

#include "game/StoryAccessible.h"

namespace ink {

CProblem::CProblem(FrameWindow& frame, const ChildStyle& style, Services& services,
                   MessageService& messages, const FileLookup& files)
    : CMuWnd(frame, style, services, std::make_unique<StoryPage>(messages, files)) {
    // A listener selects a field as a click on it does.
    MakeStoryAccessible(*this, [this](StoryField& field) {
        if (owner_) {
            owner_->HideGuide();
        }
        TakeFocus();
        Story().SelectField(field);
    });
}

void CProblem::RequestClose() {
    // Only a closing story is destroyed, and the save offer has to come before that. Otherwise the
    // window is just hidden and the main window takes the focus.
    if (Story().Closing()) {
        if (owner_) {
            owner_->OfferSave();
        }
        Destroy();
        return;
    }
    Hide();
    if (owner_) {
        owner_->FocusMainWindow();
    }
}

void CProblem::OnMousePress(const QPoint& clientPoint, Qt::MouseButton button) {
    if (button != Qt::LeftButton) {
        return;
    }
    if (owner_) {
        owner_->HideGuide();
    }
    TakeFocus();
    Story().HitTest(clientPoint.x(), clientPoint.y());
}

}  // namespace ink

namespace ink {

bool CProblem::OnKeyPress(int key, Qt::KeyboardModifiers modifiers) {
    if (modifiers == Qt::NoModifier) {
        if (key == Qt::Key_Right || key == Qt::Key_Down) {
            Story().MoveFocus(1);
            return true;
        }
        if (key == Qt::Key_Left || key == Qt::Key_Up) {
            Story().MoveFocus(-1);
            return true;
        }
    }
    return CMuWnd::OnKeyPress(key, modifiers);
}

void CProblem::ActivateFocus() {
    // Without a focused field the key does nothing, and the guide stays up.
    if (!Story().FocusedField()) {
        return;
    }
    if (owner_) {
        owner_->HideGuide();
    }
    // A click clears the selection before it selects.
    Story().SetSelectedField(nullptr);
    Story().ActivateFocus();
}

}  // namespace ink
