#pragma once

#include <filesystem>
#include <functional>

class QMainWindow;
class QWidget;

namespace ink {
class CStorySelectDlg;
}

namespace ink::bench {

// A program folder of the benchmark's own, holding a copy of the shipped
// content, so that nothing the game writes lands in the source tree.
std::filesystem::path ProgramFolder();

// Shows a window and waits until the screen shows it: at once on the offscreen
// platform, once the server has mapped it on a real one.
void ShowUntilExposed(QWidget& window);

// The peer of the start-up figures: a main window holding an MDI area, at the
// frame's size, shown until exposed. What the window holds besides is the
// caller's.
void ShowBareWindow(QMainWindow& window);

// Creates the frame with its bars, panes and child windows and runs the first
// story selection, which `answer` ends once the selection is on the screen.
void StartToSelection(const std::function<void(CStorySelectDlg&)>& answer);

}  // namespace ink::bench
