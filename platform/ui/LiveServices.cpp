/*
 * Builds the program's real services and ties them into one Services bundle of references.
 */
#include "platform/ui/LiveServices.h"

namespace ink {

// Members are set up in declaration order, so messages exists before help takes it, and services_
// follows the order of the fields in Services.
LiveServices::LiveServices(const FileLookup& files, QWidget* owner)
    : messages(owner), sound(files), help(files, messages), services_{messages,     timers,
                                                                      sound,        fileDialogs,
                                                                      printing,     help,
                                                                      clock,        random,
                                                                      fileStore,    speech,
                                                                      announcements} {}

}  // namespace ink
