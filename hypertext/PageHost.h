#pragma once

#include <cstdint>
#include <string>

namespace ink {

// What a page asks of the window that shows it. The defaults describe a page
// with no window, as tools and tests drive it.
class PageHost {
public:
    virtual ~PageHost() = default;
    virtual void SetCaption(const std::string& caption) {}
    virtual void SetScrollRange(int32_t first, int32_t last) {}
    virtual void SetScrollPosition(int32_t pos) {}
    virtual void Invalidate() {}
    virtual void UpdateNow() {}
    virtual void TakeFocus() {}
    virtual void AnswerButtonsChanged() {}
    virtual void RequestCloseWindow() {}
    virtual void RequestCloseMainWindow() {}
    virtual int32_t ClientHeight() const { return 398; }
    virtual int32_t WindowWidth() const { return 300; }
    virtual int32_t ScrollBarWidth() const { return 16; }
    virtual int32_t BorderWidth() const { return 1; }
    virtual void ResizeWidth(int32_t width) {}
    // Device pixels per logical pixel that the page picture is drawn with.
    virtual int PixelScale() const { return 1; }
};

}  // namespace ink
