#pragma once

#include <memory>
#include <string>

#include "pictures/DibPicture.h"
#include "pictures/Palette.h"
#include "pictures/PictureDescription.h"
#include "platform/ui/ChildWindow.h"
#include "platform/ui/Services.h"

namespace ink {

// What a picture window asks of the main frame when it hides or fails.
class ContentOwner {
public:
    virtual ~ContentOwner() = default;
    virtual bool GuideVisible() const = 0;
    virtual void FocusGuide() = 0;
    virtual void HideGuideBar() = 0;
    virtual void FocusMainWindow() = 0;
    virtual void FatalPictureError() = 0;
    // The rule chart's: a right answer on the chart puts the guide away.
    virtual void HideGuideAndCharts() = 0;
};

// A picture window: shows one picture at its natural size, sizes itself to
// it and scrolls vertically when the picture is taller than the room it gets.
class CContent : public ChildWindow {
    Q_OBJECT
public:
    CContent(FrameWindow& frame, const ChildStyle& style, Services& services,
             const FileLookup& files);

    void SetOwner(ContentOwner* owner) { owner_ = owner; }

    virtual bool LoadPicture(const std::string& path, bool fitToFrame);
    virtual void CloseOrHide();

    const DibPicture* Picture() const { return picture_.get(); }
    const std::string& Path() const { return path_; }
    // What a screen reader is told of the picture.
    const PictureDescription& Description() const { return description_; }
    int32_t closing = 0;
    int32_t ready = 0;
    int32_t targetWidth = 0;
    int32_t targetHeight = 0;
    int32_t scrollY = 0;

protected:
    void OnPaintSurface(Surface& surface) override;
    void OnResized(const QSize& clientSize) override;
    void OnScroll(ScrollRequest request, int thumbPosition) override;
    void OnCloseRequest() override { CloseOrHide(); }
    // The sizing limits while a picture is shown.
    virtual void ApplySizingLimits();

    Services& services_;
    const FileLookup& files_;
    ContentOwner* owner_ = nullptr;

private:
    std::unique_ptr<DibPicture> picture_;
    std::unique_ptr<Palette> palette_;
    std::string path_;
    PictureDescription description_;
};

// The guide's picture window: a picture a rule page links to, captioned from
// the text file beside it.
class CRulePicture : public CContent {
    Q_OBJECT
public:
    CRulePicture(FrameWindow& frame, const ChildStyle& style, Services& services,
                 const FileLookup& files);
    bool ShowPicture(const std::string& path);

protected:
    void ApplySizingLimits() override;
    // Backspace is Back, as on the guide, and Escape puts the picture away:
    // the keys go back to the guide.
    bool OnKeyPress(int key, Qt::KeyboardModifiers modifiers) override;
};

}  // namespace ink
