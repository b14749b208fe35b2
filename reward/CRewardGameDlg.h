#pragma once

#include <array>
#include <memory>

#include "pictures/CBitmapWindow.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Services.h"
#include "reward/RewardGame.h"

class QPushButton;

namespace ink {

class CRewardGameDlg;
class CWordButton;

// The launcher at the bottom of the game, with the "Fire!" button across its
// bottom 20 pixels. The image, and Fire! but for its own press, let the
// pointer's moves through to the dialog.
class CLauncherWnd : public CBitmapWindow {
    Q_OBJECT
public:
    static constexpr int kFireButton = 121;

    CLauncherWnd(CRewardGameDlg& dialog, const FileLookup& files);
    void CreateFireButton();
    QPushButton* FireButton() const { return fire_; }

private:
    CRewardGameDlg& dialog_;
    QPushButton* fire_ = nullptr;
};

// "Glyphfall!": the reward game's dialog, a thin window over RewardGame.
class CRewardGameDlg : public Dialog, public RewardView {
    Q_OBJECT
public:
    static constexpr int kLauncher = 1001;
    static constexpr int kProjectile = 1006;
    static constexpr std::array<int, kFlyingWordCount> kWordIds{1000, 1002, 1007, 1017, 1018};
    static constexpr int kCorrected = 1003;
    static constexpr std::array<int, kCorrectionsToWin> kSlotIds{107,  1008, 1009, 1010, 1011,
                                                                 1012, 1013, 1014, 1015, 1016};
    static constexpr int kScore = 1005;
    static constexpr int kInstructions = 1004;
    static constexpr int kLauncherBitmap = 132;
    static constexpr int kProjectileBitmap = 133;
    static constexpr int kSlotBitmap = 134;

    // The word list is read by the caller, which refuses a list that is too
    // short before anything of the game shows.
    CRewardGameDlg(WordList words, Services& services, const FileLookup& files, QWidget* owner);
    ~CRewardGameDlg() override;

    int RunWithSounds(bool on);
    void Fire() { game_.Fire(); }
    void StepLauncher(int direction) { game_.StepLauncher(direction); }
    void Step() { game_.Step(); }
    void EndGame();

    RewardGame& Game() { return game_; }
    CLauncherWnd* Launcher() const { return launcher_; }
    CBitmapWindow* Projectile() const { return projectile_; }
    CWordButton* WordButton(int i) const { return wordButtons_[i]; }

    // RewardView.
    void MoveLauncher(const Rect& rect) override;
    void MoveProjectile(const Rect& rect, bool toBottom, bool repaintNow) override;
    void InvalidateProjectile() override;
    void ShowScore(int32_t score) override;
    void HideScoreSlot(int slot) override;
    void ShowCorrectedWords(const std::string& text) override;
    void GameWon() override;

protected:
    void OnInit() override;
    void OnControl(int id, ControlEvent event) override;
    void OnCancel() override;
    void OnOk() override;
    void OnCloseBox() override;
    void OnMousePress(const QPoint& point, Qt::MouseButton button) override;
    void OnMouseMove(const QPoint& point, Qt::MouseButtons buttons) override;
    void OnTimer(int id) override;

private:
    Services& services_;
    const FileLookup& files_;
    WordList pendingWords_;
    RewardGame game_;
    CLauncherWnd* launcher_ = nullptr;
    CBitmapWindow* projectile_ = nullptr;
    std::array<CWordButton*, kFlyingWordCount> wordButtons_{};
    std::array<CBitmapWindow*, kCorrectionsToWin> slots_{};
};

}  // namespace ink
