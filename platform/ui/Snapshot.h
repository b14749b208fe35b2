#pragma once

#include <QImage>
#include <filesystem>

class QWidget;

namespace ink {

// A picture of a window or widget as it is drawn now, children included;
// works on the offscreen platform, so tests and tools can look at windows.
QImage GrabWidget(QWidget& widget);
bool SaveWidgetPng(QWidget& widget, const std::filesystem::path& path);

}  // namespace ink
