#pragma once

#include <functional>

#include "game/StoryPage.h"
#include "hypertext/CMuWnd.h"

namespace ink {

// The story window: the story's page, whose fields the player selects.
class CProblem : public CMuWnd {
    Q_OBJECT
public:
    struct FrameHooks {
        // Stops the guide's blinking button and hides the guide with its charts.
        std::function<void()> hideGuide;
        std::function<void()> focusMainWindow;
        // The save offer before the story window closes for good.
        std::function<void()> offerSave;
    };

    CProblem(FrameWindow& frame, const ChildStyle& style, Services& services,
             MessageService& messages, const FileLookup& files);

    StoryPage& Story() const { return static_cast<StoryPage&>(Page()); }
    void SetHooks(FrameHooks hooks) { hooks_ = std::move(hooks); }
    void RequestClose() override;

protected:
    void OnMousePress(const QPoint& clientPoint, Qt::MouseButton button) override;
    // The arrows walk the fields as Tab does; Enter and Space select as a
    // click does.
    bool OnKeyPress(int key, Qt::KeyboardModifiers modifiers) override;
    void ActivateFocus() override;

private:
    FrameHooks hooks_;
};

}  // namespace ink
