#pragma once

#include <cstdint>

#include "platform/FileLookup.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Services.h"

namespace ink {

class CPictureControl;

// The opening screen: the title picture, with the opening sound, in front of
// every other window until it is closed.
class CAboutBox : public Dialog {
    Q_OBJECT
public:
    static constexpr int kPicture = 1036;
    static constexpr const char* kPictureFile = "Items\\about.dib";

    CAboutBox(Services& services, const FileLookup& files, QWidget* owner);

    int32_t soundsOn = 1;
    CPictureControl* Picture() const { return picture_; }

protected:
    void OnInit() override;

private:
    Services& services_;
    CPictureControl* picture_ = nullptr;
};

}  // namespace ink
