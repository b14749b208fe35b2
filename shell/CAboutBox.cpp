/*
 * Builds a fixed dialog with an OK button and a picture control that loads its file in the
 * constructor; centring, topmost and the sound wait for OnInit.
 */
#include "shell/CAboutBox.h"

#include "pictures/CPictureControl.h"
#include "platform/SoundCues.h"

namespace ink {
namespace {

DialogTemplate AboutTemplate() {
    DialogTemplate t;
    t.caption = "About...";
    t.pointSize = 10;
    t.x = 34;
    t.y = 22;
    t.width = 295;
    t.height = 186;
    t.controls = {
        {ControlKind::DefaultPushButton, 1, "OK", 131, 170, 32, 14, 0},
        {ControlKind::Custom, CAboutBox::kPicture, "", 2, 3, 290, 161, 0},
    };
    return t;
}

}  // namespace

CAboutBox::CAboutBox(Services& services, const FileLookup& files, QWidget* owner)
    : Dialog(AboutTemplate(), owner), services_(services) {
    picture_ = new CPictureControl(services.messages, files);
    InstallControl(kPicture, picture_);
    picture_->Load(kPictureFile);
}

void CAboutBox::OnInit() {
    CenterOnOwner();
    SetTopmost(true);
    // Read here and not in the constructor, so the creator can set soundsOn before the box is run.
    if (soundsOn) {
        services_.sound.Play(cue::kAbout, SoundMode::Asynchronous);
    }
}

}  // namespace ink
