#pragma once

#include "game/StoryPage.h"
#include "hypertext/CMuWnd.h"

namespace ink {

// What the story window asks of the main frame.
class StoryWindowOwner {
public:
    virtual ~StoryWindowOwner() = default;
    // Stops the guide's blinking button and hides the guide with its charts.
    virtual void HideGuide() = 0;
    virtual void FocusMainWindow() = 0;
    // The save offer before the story window closes for good.
    virtual void OfferSave() = 0;
};

// The story window: the story's page, whose fields the player selects.
class CProblem : public CMuWnd {
    Q_OBJECT
public:
    CProblem(FrameWindow& frame, const ChildStyle& style, Services& services,
             MessageService& messages, const FileLookup& files);

    StoryPage& Story() const { return static_cast<StoryPage&>(Page()); }
    void SetOwner(StoryWindowOwner* owner) { owner_ = owner; }
    void RequestClose() override;

protected:
    void OnMousePress(const QPoint& clientPoint, Qt::MouseButton button) override;
    // The arrows walk the fields as Tab does; Enter and Space select as a
    // click does.
    bool OnKeyPress(int key, Qt::KeyboardModifiers modifiers) override;
    void ActivateFocus() override;

private:
    StoryWindowOwner* owner_ = nullptr;
};

}  // namespace ink
