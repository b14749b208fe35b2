#pragma once

#include "game/ChartRows.h"

namespace ink::content {

// The chart rows' reader lives with the game, which names a chart's buttons
// by them; the tools use it by these names.
using ink::ChartRow;
using ink::kChartRowsExtension;
using ink::ReadChartRows;

}  // namespace ink::content
