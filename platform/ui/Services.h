#pragma once

#include "platform/Announcements.h"
#include "platform/Clock.h"
#include "platform/FileStore.h"
#include "platform/Messages.h"
#include "platform/RandomService.h"
#include "platform/SoundService.h"
#include "platform/SpeechService.h"
#include "platform/ui/FileDialogService.h"
#include "platform/ui/HelpService.h"
#include "platform/ui/PrintService.h"
#include "platform/ui/TimerService.h"

namespace ink {

// Every effect the game has outside its own windows. The game passes this
// around; LiveServices fills it for the screen, ScriptedServices for tests.
struct Services {
    MessageService& messages;
    TimerService& timers;
    SoundService& sound;
    FileDialogService& fileDialogs;
    PrintService& printing;
    HelpService& help;
    Clock& clock;
    RandomService& random;
    // Writes of the player's files: settings, saved games, logs, scores.
    FileStore& fileStore;
    // Read Aloud.
    SpeechService& speech;
    // What a screen reader is told.
    AnnouncementService& announcements;
};

}  // namespace ink
