/*
 * Binds the Services references to this object's own scripted and recording members.
 */
#include "platform/ui/ScriptedServices.h"

namespace ink {

ScriptedServices::ScriptedServices()
    : services_{messages, timers, sound,     fileDialogs, printing,     help,
                clock,    random, fileStore, speech,      announcements} {}

}  // namespace ink
