#include "game/CProblem.h"

namespace ink {

CProblem::CProblem(FrameWindow& frame, const ChildStyle& style, Services& services,
                   MessageService& messages, const FileLookup& files)
    : CMuWnd(frame, style, services, std::make_unique<StoryPage>(messages, files)) {}

void CProblem::RequestClose() {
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
