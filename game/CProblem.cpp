#include "game/CProblem.h"

#include "game/StoryAccessible.h"

namespace ink {

CProblem::CProblem(FrameWindow& frame, const ChildStyle& style, Services& services,
                   MessageService& messages, const FileLookup& files)
    : CMuWnd(frame, style, services, std::make_unique<StoryPage>(messages, files)) {
    // A listener selects a field as a click on it does.
    MakeStoryAccessible(*this, [this](StoryField& field) {
        if (hooks_.hideGuide) {
            hooks_.hideGuide();
        }
        TakeFocus();
        Story().SelectField(field);
    });
}

void CProblem::RequestClose() {
    if (Story().Closing()) {
        if (hooks_.offerSave) {
            hooks_.offerSave();
        }
        Destroy();
        return;
    }
    Hide();
    if (hooks_.focusMainWindow) {
        hooks_.focusMainWindow();
    }
}

void CProblem::OnMousePress(const QPoint& clientPoint, Qt::MouseButton button) {
    if (button != Qt::LeftButton) {
        return;
    }
    if (hooks_.hideGuide) {
        hooks_.hideGuide();
    }
    TakeFocus();
    Story().HitTest(clientPoint.x(), clientPoint.y());
}

}  // namespace ink
