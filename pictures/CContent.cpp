/*
 * Shows a picture in a child window whose size, scroll range and tracking limits are derived from
 * the picture. LoadPicture replaces the picture and palette, then resizes and shows the window;
 * the resize and scroll handlers keep scrollY, from which painting picks the visible rows.
 * CRulePicture adds a caption, keys and a fixed height, and hiding hands the focus back through
 * the owner.
 */
#include "pictures/CContent.h"

#include <QMdiArea>

#include "pictures/DrawPicture.h"
#include "pictures/PictureAccessible.h"
#include "pictures/PictureErrors.h"
#include "platform/TextFile.h"
#include "platform/ui/FrameWindow.h"
#include "resources/CommandIds.h"

namespace ink {

CContent::CContent(FrameWindow& frame, const ChildStyle& style, Services& services,
                   const FileLookup& files)
    : ChildWindow(frame, style), services_(services), files_(files) {
    SetBackground(Qt::white);
    MakePictureAccessible(*this);
}

bool CContent::LoadPicture(const std::string& path, bool fitToFrame) {
    picture_ = std::make_unique<DibPicture>(files_);
    picture_->Load(path);
    path_ = path;
    description_ = ReadPictureDescription(files_, path);
    palette_ = std::make_unique<Palette>();
    if (!BuildPalette(picture_->dib.get(), *palette_)) {
        ShowPictureError(services_.messages, kErrorCreatingPalette, MessageIcon::Exclamation,
                         [this] {
                             if (owner_) {
                                 owner_->FatalPictureError();
                             }
                         });
        return false;
    }
    // The difference between outer and client height is what the frame takes, so the target is an
    // outer size: with 30 rows of frame, a 400-row picture gives 30 + 400 + 7 = 437.
    const QSize outer = OuterRect().size();
    const int nonClientHeight = outer.height() - ClientSize().height();
    const int64_t width = picture_->Width();
    const int64_t height = picture_->Height();
    targetHeight = Wrap32(nonClientHeight + height + 7);
    targetWidth = Wrap32(width + 6);
    // Narrow pictures get the outer width a 300-pixel one would have: 300 + 6 = 306.
    if (fitToFrame && width < 300) {
        targetWidth = 306;
    }
    // `ready` stays 0 while the window is resized and first painted. The previous picture's
    // tracking limits are lifted before the resize, and new ones are set only after it.
    ready = 0;
    ClearTrackingLimits();
    SetScrollRange(0, picture_->Height());
    SetScrollPosition(0);
    const int available = Frame().ClientAreaSize().height();
    // With a target of 437, a frame area of 400 gives a height of 400 and the rest is scrolled; an
    // area of 500 gives 437. Without fitToFrame the frame's room is ignored.
    const int newHeight = (fitToFrame && available <= targetHeight) ? available : targetHeight;
    ResizeOuter(targetWidth, newHeight);
    ShowWindow();
    Invalidate();
    UpdateNow();
    ready = 1;
    ApplySizingLimits();
    return true;
}

void CContent::ApplySizingLimits() {
    SetTrackingLimits(QSize(targetWidth, 0), QSize(targetWidth + 20, targetHeight));
}

void CContent::CloseOrHide() {
    // Only a nonzero `closing` destroys the window. Otherwise it is just hidden and keeps its
    // picture, which lets CRulePicture show the same path again without loading it.
    if (closing) {
        Destroy();
        return;
    }
    Hide();
    if (!owner_) {
        return;
    }
    if (owner_->GuideVisible()) {
        owner_->FocusGuide();
        return;
    }
    owner_->HideGuideBar();
    owner_->FocusMainWindow();
}

void CContent::OnPaintSurface(Surface& surface) {
    if (!picture_ || !picture_->dib || !palette_ || !palette_->created) {
        return;
    }
    const int clientHeight = ClientSize().height();
    const int32_t width = picture_->Width();
    // Source and destination have equal sizes, so rows are copied unstretched, starting at
    // scrollY.
    DrawPicture(surface, {0, 0, width, clientHeight}, picture_->dib.get(),
                {0, scrollY, width, Wrap32(int64_t{scrollY} + clientHeight)}, palette_.get());
}

void CContent::OnResized(const QSize& clientSize) {
    if (!picture_) {
        return;
    }
    const int h = clientSize.height();
    // The range is the number of rows that do not fit: 400 rows in a client height of 300 give 0
    // to 100, and the view is left at the bottom end.
    if (h < picture_->Height()) {
        scrollY = picture_->Height() - h;
        SetScrollRange(0, scrollY);
        SetScrollPosition(scrollY);
    } else {
        scrollY = 0;
        SetScrollPosition(0);
        ShowScrollBar(false);
    }
}

void CContent::OnScroll(ScrollRequest request, int thumbPosition) {
    const int64_t maximum = picture_ ? int64_t{picture_->Height()} - ClientSize().height() : 0;
    int64_t y = scrollY;
    bool changed = true;
    switch (request) {
        case ScrollRequest::LineUp:
            changed = y - 1 >= 0;
            if (changed) {
                --y;
            }
            break;
        case ScrollRequest::LineDown:
            changed = y + 1 <= maximum;
            if (changed) {
                ++y;
            }
            break;
        // Pages move 15 rows and stop at the ends: with a maximum of 100, paging down from 90
        // gives 100, and paging up from 10 gives 0.
        case ScrollRequest::PageUp:
            y = y - 15 > 0 ? y - 15 : 0;
            break;
        case ScrollRequest::PageDown:
            y = y + 15 <= maximum ? y + 15 : maximum;
            break;
        case ScrollRequest::ThumbPosition:
        case ScrollRequest::ThumbTrack:
            y = thumbPosition;
            break;
        case ScrollRequest::Top:
            y = 0;
            break;
        case ScrollRequest::Bottom:
            y = maximum;
            break;
        // The end of a scroll moves nothing, so it only sets the bar's position again and skips
        // the repaint.
        case ScrollRequest::EndScroll:
            changed = false;
            break;
    }
    scrollY = Wrap32(y);
    SetScrollPosition(scrollY);
    if (changed) {
        Invalidate();
        UpdateNow();
    }
}

CRulePicture::CRulePicture(FrameWindow& frame, const ChildStyle& style, Services& services,
                           const FileLookup& files)
    : CContent(frame, style, services, files) {
    Commands().On(cmd::kBack, [this] { CloseOrHide(); });
    Commands().OnUpdate(cmd::kBack, [this](CommandState& s) { s.Enable(IsShown()); });
}

bool CRulePicture::OnKeyPress(int key, Qt::KeyboardModifiers modifiers) {
    if (modifiers == Qt::NoModifier && (key == Qt::Key_Backspace || key == Qt::Key_Escape)) {
        CloseOrHide();
        return true;
    }
    return false;
}

void CRulePicture::ApplySizingLimits() {
    // Equal minimum and maximum heights fix the height; only the width can grow, by up to 20.
    SetTrackingLimits(QSize(targetWidth, targetHeight), QSize(targetWidth + 20, targetHeight));
}

bool CRulePicture::ShowPicture(const std::string& path) {
    if (path == Path()) {
        ShowWindow();
        TakeFocus();
        return true;
    }
    if (!LoadPicture(path, false)) {
        return false;
    }
    // The name is cut at its first dot, so "a.dib" leads to "a.dat", and "a.b.dib" does too.
    const size_t dot = path.find('.');
    const std::string captionFile =
        (dot == std::string::npos ? std::string() : path.substr(0, dot)) + ".dat";
    std::optional<TextFileReader> reader = TextFileReader::Open(files_, captionFile);
    if (!reader) {
        return false;
    }
    if (auto line = reader->ReadLine(127)) {
        SetCaption(TrimRight(*line));
    }
    return true;
}

}  // namespace ink
