#pragma once

#include <cstdint>

#include "platform/ui/Dialog.h"

namespace ink {

// "Inkwarden Setup": sounds, recording, Read Aloud and the level; the colour setting of
// the story window rides along in a box the player never sees.
class CSetupDialog : public Dialog {
    Q_OBJECT
public:
    static constexpr int kPlaySounds = 1002;
    static constexpr int kRecordData = 1003;
    static constexpr int kReadAloud = 1004;
    static constexpr int kColorErrors = 1008;
    static constexpr int kBeginning = 1009;
    static constexpr int kIntermediate = 1010;
    static constexpr int kAdvanced = 1011;

    explicit CSetupDialog(QWidget* owner);

    // Filled by the caller before the run, read back on OK.
    int32_t colorErrors = 0;
    int32_t level = 0;
    int32_t playSounds = 0;
    int32_t recordData = 0;
    int32_t readAloud = 0;

protected:
    void OnInit() override;
    void OnOk() override;
};

}  // namespace ink
