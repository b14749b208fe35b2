#pragma once

#include <QImage>
#include <vector>

#include "platform/ui/ResourceTypes.h"

namespace ink::res {

// The main frame's menu, accelerators, command strings and toolbars.
const std::vector<MenuTable>& MainMenu();
const std::vector<AcceleratorEntry>& Accelerators();
const std::vector<CommandText>& CommandStrings();
const ToolBarLayout& CategoryBarLayout();
const ToolBarLayout& GuideBarLayout();
// Faces drawn here, left to right in slot order without separators.
QImage CategoryBarFaces();
QImage GuideBarFaces();

// Status bar panes 0 to 2; their first texts also fix their widths.
const std::vector<std::string>& StatusPaneTexts();

}  // namespace ink::res
