#pragma once

namespace ink {

class CContent;

// A picture window as a graphic: named by the picture's title (the
// window's caption when its picture has no description) and described by
// the line of what it shows. A chart's answer buttons are its children.
void MakePictureAccessible(CContent& window);

}  // namespace ink
