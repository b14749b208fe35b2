#pragma once

#include <array>
#include <string>

#include "platform/FileLookup.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Services.h"

namespace ink {

class CPictureControl;

// The choice of a story under the logo; "Open Saved" instead hands back the
// path of a saved game.
class CStorySelectDlg : public Dialog {
    Q_OBJECT
public:
    static constexpr int kResultOpenSaved = 6;
    static constexpr int kList = 1006;
    static constexpr int kOpenSaved = 1001;
    static constexpr int kLogo = 1025;

    CStorySelectDlg(Services& services, const FileLookup& files, QWidget* owner);

    // 1 and the stem when an entry was chosen, else 0.
    int ChosenStem(std::string& stem) const;
    const std::string& SavedGamePath() const { return savedGamePath_; }
    // Runs the open dialog of saved games; set by the saved-game code.
    std::function<std::string()> chooseSavedGame;

    int32_t selection = -1;
    std::array<std::string, 34> stems;

protected:
    void OnInit() override;
    void OnControl(int id, ControlEvent event) override;
    void OnOk() override;

private:
    Services& services_;
    const FileLookup& files_;
    CPictureControl* logo_ = nullptr;
    std::string savedGamePath_;
};

}  // namespace ink
