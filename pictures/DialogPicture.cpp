/*
 * Loads a picture with its palette and paints it, keeping two flags so that a picture that fails
 * to paint is tried once and reported once. Load reads the file, then builds the palette, and
 * stops with a message at the first step that fails. Paint only records a failure, which
 * ReportPaintFailure shows later; each Load clears both flags.
 */
#include "pictures/DialogPicture.h"

#include <new>

#include "pictures/DrawPicture.h"

namespace ink {

bool DialogPicture::Load(std::string_view path) {
    paintFailed_ = false;
    paintFailureReported_ = false;
    DibReadResult read = ReadPictureAt(files_, path);
    // Dropped even when the read failed; an old palette may then remain, but Paint needs both.
    dib.reset();
    if (!read.block) {
        ShowPictureError(messages_, kErrorReadingDib, MessageIcon::None, fatal_);
        return false;
    }
    dib = std::move(read.block);
    palette.reset();
    try {
        palette = std::make_unique<Palette>();
    } catch (const std::bad_alloc&) {
        dib.reset();
        ShowPictureError(messages_, kNoMemoryForPalette, MessageIcon::Exclamation, fatal_);
        return false;
    }
    if (!BuildPalette(dib.get(), *palette)) {
        palette.reset();
        ShowPictureError(messages_, kErrorCreatingPalette, MessageIcon::Exclamation, fatal_);
        return false;
    }
    return true;
}

bool DialogPicture::Paint(Surface& control) {
    if (paintFailed_) {
        return false;
    }
    if (!dib || !palette) {
        return true;
    }
    const Rect whole{0, 0, PictureWidth(*dib), PictureHeight(*dib)};
    if (!DrawProblem(*dib).empty()) {
        paintFailed_ = true;
        return false;
    }
    if (!DrawPicture(control, whole, dib.get(), whole, palette.get())) {
        paintFailed_ = true;
        return false;
    }
    return true;
}

void DialogPicture::ReportPaintFailure() {
    if (!paintFailed_ || paintFailureReported_) {
        return;
    }
    paintFailureReported_ = true;
    // The null handler is what makes this error non-fatal.
    ShowPictureError(messages_, kErrorPaintingDib, MessageIcon::None, nullptr);
}

}  // namespace ink
