#pragma once

#include <functional>
#include <string_view>

#include "platform/Messages.h"

namespace ink {

inline constexpr const char* kErrorReadingDib = "Error reading DIB file.";
inline constexpr const char* kNoMemoryForPalette = "Not enough memory for palette.";
inline constexpr const char* kErrorCreatingPalette = "Error creating palette from DIB.";
inline constexpr const char* kErrorPaintingDib = "Error painting DIB";

// What a fatal picture error does to the program: the window layer hides the
// main window and everything it owns. Without a handler nothing happens.
using FatalPictureHandler = std::function<void()>;

// Shows a picture error under the application's name with an OK button, then
// runs the handler when the error is fatal.
void ShowPictureError(MessageService& messages, std::string_view text, MessageIcon icon,
                      const FatalPictureHandler& fatal);

}  // namespace ink
