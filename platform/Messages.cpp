/*
 * Records each request, then takes the oldest queued answer, or agrees when none is left.
 */
#include "platform/Messages.h"

namespace ink {

int ScriptedMessages::Show(const MessageRequest& request) {
    shown_.push_back(request);
    if (!answers_.empty()) {
        int result = answers_.front();
        answers_.pop_front();
        return result;
    }
    return request.buttons == MessageButtons::YesNo ? kResultYes : kResultOk;
}

}  // namespace ink
