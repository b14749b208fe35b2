#pragma once

#include <string_view>

#include "pictures/DialogPicture.h"
#include "platform/ui/PaintedControl.h"

namespace ink {

// A dialog's picture: drawn at its natural size from the control's top left.
class CPictureControl : public PaintedControl {
    Q_OBJECT
public:
    CPictureControl(MessageService& messages, const FileLookup& files, QWidget* parent = nullptr);

    bool Load(std::string_view path) { return picture_.Load(path); }
    DialogPicture& Picture() { return picture_; }

protected:
    void OnPaint(QPainter& painter) override;

private:
    DialogPicture picture_;
};

}  // namespace ink
