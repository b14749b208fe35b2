#pragma once

#include <cstdint>
#include <string>

#include "platform/FileLookup.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Services.h"

namespace ink {

class CBitmapWindow;

// The table of the seven best scores: before a game with an Instructions
// button, after it with the words the player corrected.
class CHighScoreDlg : public Dialog {
    Q_OBJECT
public:
    static constexpr int kPicture = 1024;
    static constexpr int kInitials = 1022;
    static constexpr int kScores = 1023;
    static constexpr int kWordsHeading = 1028;
    static constexpr int kWords = 1007;
    static constexpr int kInstructions = 3;
    static constexpr int kBeforeBitmap = 137;
    static constexpr int kAfterBitmap = 138;

    CHighScoreDlg(Services& services, const FileLookup& files, QWidget* owner);

    // Mode 0 before a game, 1 after it; afterwards seventhScore holds the
    // seventh entry's score.
    int Show(const std::string& words, int showMode);

    int mode = 0;
    std::string wordsText;
    int32_t seventhScore = 0;

protected:
    void OnInit() override;
    void OnControl(int id, ControlEvent event) override;
    void OnOk() override { End(1); }
    void OnCancel() override { End(1); }

private:
    Services& services_;
    const FileLookup& files_;
    CBitmapWindow* picture_ = nullptr;
};

// "Congratulations": asks the initials of a player who made the table.
class CInitialsDlg : public Dialog {
    Q_OBJECT
public:
    static constexpr int kScore = 1005;
    static constexpr int kEdit = 1022;

    explicit CInitialsDlg(QWidget* owner);

    int32_t score = 0;
    // Never empty once the dialog has run.
    std::string initials = "???";

protected:
    void OnInit() override;
    void OnOk() override;
    void OnCancel() override;
};

}  // namespace ink
