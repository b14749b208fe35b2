#include "shell/CInkwardenApp.h"

#include "resources/CommandIds.h"
#include "shell/CMainFrame.h"

namespace ink {

CInkwardenApp::CInkwardenApp(CMainFrame& frame) {
    // Exit asks the frame to close, which runs the quit questions.
    Commands().On(cmd::kExit, [&frame] { frame.RequestClose(); });
    Commands().On(cmd::kAbout, [&frame] { frame.ShowAboutBox(); });
}

}  // namespace ink
