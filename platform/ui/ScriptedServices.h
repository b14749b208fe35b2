#pragma once

#include "platform/Announcements.h"
#include "platform/FixedClock.h"
#include "platform/Messages.h"
#include "platform/RecordingSound.h"
#include "platform/ScriptedRandom.h"
#include "platform/ScriptedSpeech.h"
#include "platform/ui/RecordingHelp.h"
#include "platform/ui/ScriptedFileDialogs.h"
#include "platform/ui/ScriptedPrinting.h"
#include "platform/ui/ScriptedTimers.h"
#include "platform/ui/Services.h"

namespace ink {

// The services for tests: each one scripted or recording, reachable by its
// own type to set answers and read what happened.
class ScriptedServices {
public:
    ScriptedServices();
    ScriptedServices(const ScriptedServices&) = delete;
    ScriptedServices& operator=(const ScriptedServices&) = delete;

    Services& Get() { return services_; }

    ScriptedMessages messages;
    ScriptedTimers timers;
    RecordingSound sound;
    ScriptedFileDialogs fileDialogs;
    ScriptedPrinting printing;
    RecordingHelp help;
    FixedClock clock;
    ScriptedRandom random;
    ScriptedFileStore fileStore;
    ScriptedSpeech speech;
    RecordingAnnouncements announcements;

private:
    Services services_;
};

}  // namespace ink
