#pragma once

#include <memory>
#include <string_view>

#include "pictures/DibBlock.h"
#include "pictures/Palette.h"
#include "pictures/PictureErrors.h"
#include "platform/FileLookup.h"
#include "platform/Messages.h"
#include "platform/Surface.h"

namespace ink {

// What a dialog's picture control holds and does, without the control: the
// picture, its palette, loading with the fatal error messages, and painting at
// natural size into the control's top left corner.
class DialogPicture {
public:
    DialogPicture(MessageService& messages, const FileLookup& files)
        : messages_(messages), files_(files) {}
    DialogPicture(const DialogPicture&) = delete;
    DialogPicture& operator=(const DialogPicture&) = delete;

    // The window layer sets this to hide the main window.
    void SetFatalHandler(FatalPictureHandler handler) { fatal_ = std::move(handler); }

    // Every failure is reported and fatal; true when picture and palette are
    // both held afterwards.
    bool Load(std::string_view path);
    // Draws nothing without both a picture and a palette. False when the
    // picture cannot be drawn: nothing is drawn then or later, and the caller
    // reports it with ReportPaintFailure once its paint is over, since a
    // message box cannot run inside a paint.
    bool Paint(Surface& control);
    // "Error painting DIB", once for the picture held; the dialog goes on.
    void ReportPaintFailure();

    std::unique_ptr<DibBlock> dib;
    std::unique_ptr<Palette> palette;

private:
    MessageService& messages_;
    const FileLookup& files_;
    FatalPictureHandler fatal_;
    bool paintFailed_ = false;
    bool paintFailureReported_ = false;
};

}  // namespace ink
