#pragma once

#include "platform/ui/CommandTarget.h"

namespace ink {

class CMainFrame;

// The application object: the last stop of every command route.
class CInkwardenApp : public CommandTarget {
public:
    explicit CInkwardenApp(CMainFrame& frame);
};

}  // namespace ink
