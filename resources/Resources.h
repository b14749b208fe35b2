#pragma once

#include <QImage>
#include <vector>

#include "platform/ui/ResourceTypes.h"

namespace ink::res {

// The main frame's menu, accelerators, command strings and toolbars.
const std::vector<MenuSpec>& MainMenu();
const std::vector<AcceleratorSpec>& Accelerators();
const std::vector<CommandTextSpec>& CommandStrings();
const ToolBarSpec& CategoryBarSpec();
const ToolBarSpec& GuideBarSpec();
// Faces drawn here, left to right in slot order without separators.
QImage CategoryBarFaces();
QImage GuideBarFaces();

// Status bar panes 0 to 2; their first texts also fix their widths.
const std::vector<std::string>& StatusPaneTexts();

}  // namespace ink::res
