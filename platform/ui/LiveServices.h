/*
 * Owns one working implementation of each service and lends them out through Get as a single
 * bundle of references, so this object must outlive whatever holds that bundle.
 */
#pragma once

#include "platform/ClassicRandom.h"
#include "platform/FileLookup.h"
#include "platform/SystemClock.h"
#include "platform/ui/EventLoopTimers.h"
#include "platform/ui/FileChooser.h"
#include "platform/ui/HelpViewer.h"
#include "platform/ui/LiveAnnouncements.h"
#include "platform/ui/MessageBoxService.h"
#include "platform/ui/PrinterChooser.h"
#include "platform/ui/QtSpeech.h"
#include "platform/ui/Services.h"
#include "platform/ui/WavSound.h"

namespace ink {

// The services of the running program. `files` must outlive it.
class LiveServices {
public:
    explicit LiveServices(const FileLookup& files, QWidget* owner = nullptr);
    // A copied services_ would still refer to the members of the object it was copied from.
    LiveServices(const LiveServices&) = delete;
    LiveServices& operator=(const LiveServices&) = delete;

    // Message boxes without a running dialog belong to this window.
    void SetOwner(QWidget* owner) { messages.SetDefaultOwner(owner); }
    Services& Get() { return services_; }

    MessageBoxService messages;
    EventLoopTimers timers;
    WavSound sound;
    FileChooser fileDialogs;
    PrinterChooser printing;
    HelpViewer help;
    SystemClock clock;
    ClassicRandom random;
    DiskFileStore fileStore;
    QtSpeech speech;
    LiveAnnouncements announcements;

private:
    // Declared last: it refers to the members above, so it is built after them and destroyed
    // before them.
    Services services_;
};

}  // namespace ink
