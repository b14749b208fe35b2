#pragma once

#include <filesystem>
#include <functional>

namespace ink {
class CStorySelectDlg;
}

namespace ink::bench {

// A program folder of the benchmark's own, holding a copy of the shipped
// content, so that nothing the game writes lands in the source tree.
std::filesystem::path ProgramFolder();

// Creates the frame with its bars, panes and child windows and runs the first
// story selection, which `answer` ends.
void StartToSelection(const std::function<void(CStorySelectDlg&)>& answer);

}  // namespace ink::bench
