/*
 * Shows the message first and runs the handler after Show returns; calling an empty handler would
 * throw, hence the test.
 */
#include "pictures/PictureErrors.h"

#include <string>

namespace ink {

void ShowPictureError(MessageService& messages, std::string_view text, MessageIcon icon,
                      const FatalPictureHandler& fatal) {
    messages.Show({std::string(text), kApplicationName, icon, MessageButtons::Ok});
    if (fatal) {
        fatal();
    }
}

}  // namespace ink
