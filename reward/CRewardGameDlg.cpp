/*
 * Runs the reward game's window: it turns timer ticks, pointer moves, clicks and keys into calls
 * on the game object, and carries out what the game asks for through the RewardView methods.
 * OnInit shows the high scores, places the controls, hands their rectangles to the game and starts
 * the timer last. The score and corrected-word labels are more than display, since EndGame reads
 * them back for the score file and the closing table. Each way out stops the timer before anything
 * else, and winning or using the close box also goes through EndGame.
 */
#include "reward/CRewardGameDlg.h"

#include <QKeyEvent>
#include <QPushButton>

#include "platform/TextCodec.h"
#include "reward/CHighScoreDlg.h"
#include "reward/CWordButton.h"
#include "reward/RewardAccessible.h"
#include "reward/ScoreTable.h"

namespace ink {
namespace {

DialogTemplate RewardGameTemplate() {
    using namespace ControlStyle;
    DialogTemplate t;
    t.caption = "Glyphfall!";
    t.width = 243;
    t.height = 197;
    t.controls = {
        {ControlKind::Custom, CRewardGameDlg::kLauncher, "", 94, 147, 55, 32, 0},
        {ControlKind::Custom, CRewardGameDlg::kProjectile, "", 118, 109, 7, 38, 0},
    };
    const int wordPlaces[kFlyingWordCount][2] = {{4, 19}, {4, 35}, {3, 52}, {3, 69}, {3, 86}};
    for (int i = 0; i < kFlyingWordCount; ++i) {
        t.controls.push_back({ControlKind::OwnerDrawButton, CRewardGameDlg::kWordIds[i], "?",
                              wordPlaces[i][0], wordPlaces[i][1], 62, 14, kHidden});
    }
    t.controls.push_back(
        {ControlKind::StaticText, CRewardGameDlg::kCorrected, "", 3, 0, 236, 17, 0});
    // The slots run from right to left: index 0 stands at x 91, index 1 at 81 and index 9 at 1.
    for (int i = 0; i < kCorrectionsToWin; ++i) {
        t.controls.push_back(
            {ControlKind::Custom, CRewardGameDlg::kSlotIds[i], "", 91 - 10 * i, 184, 8, 7, 0});
    }
    t.controls.push_back({ControlKind::StaticText, kNoId, "Score :", 115, 185, 24, 8, kNoWrap});
    t.controls.push_back(
        {ControlKind::StaticText, CRewardGameDlg::kScore, "0", 141, 185, 25, 8, kNoWrap});
    t.controls.push_back({ControlKind::PushButton, CRewardGameDlg::kInstructions, "Instructions",
                          197, 182, 46, 14, 0});
    return t;
}

// Fire! keeps the keys while the game runs: Space fires, and Left and Right
// move the launcher instead of the focus.
class FireKeysButton : public QPushButton {
public:
    FireKeysButton(CRewardGameDlg& dialog, QWidget* parent)
        : QPushButton(QStringLiteral("Fire!"), parent), dialog_(dialog) {}

protected:
    void keyPressEvent(QKeyEvent* event) override {
        // Arrow keys can arrive with the keypad flag set, so that flag is ignored. With Ctrl,
        // Shift or Alt held, the arrows go to the ordinary button handling.
        const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        if (plain && (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right)) {
            dialog_.StepLauncher(event->key() == Qt::Key_Left ? -1 : 1);
            return;
        }
        QPushButton::keyPressEvent(event);
    }

private:
    CRewardGameDlg& dialog_;
};

Rect ToRect(const QRect& r) {
    // QRect::right() is one less than left plus width, so the edges are added up here. A QRect at
    // 10, 5 of size 20 by 8 becomes 10, 5, 30, 13, with right and bottom just outside.
    return Rect{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

}  // namespace

CLauncherWnd::CLauncherWnd(CRewardGameDlg& dialog, const FileLookup& files)
    : CBitmapWindow(files), dialog_(dialog) {
    // Presses and moves over the image go on to the dialog. Moves without a
    // button reach a widget only when it tracks the mouse; one dropped here
    // would leave the launcher behind and make it jump on the next move.
    SetTakesMouse(true);
    setMouseTracking(true);
}

void CLauncherWnd::CreateFireButton() {
    fire_ = new FireKeysButton(dialog_, this);
    fire_->setObjectName(QStringLiteral("fire"));
    // Uses the launcher's height and width at this moment, so the launcher must have its final
    // size before CreateFireButton() is called.
    fire_->setGeometry(0, height() - 20, width(), 20);
    // The button takes only the moves of its own press; the others go on
    // through the launcher to the dialog, which moves the launcher with them.
    fire_->setMouseTracking(true);
    fire_->show();
    connect(fire_, &QPushButton::clicked, this, [this] { dialog_.Fire(); });
}

// The words wait in pendingWords_ because the game needs the controls' rectangles to start, and
// those exist only in OnInit.
CRewardGameDlg::CRewardGameDlg(WordList words, Services& services, const FileLookup& files,
                               QWidget* owner)
    : Dialog(RewardGameTemplate(), owner),
      services_(services),
      files_(files),
      pendingWords_(std::move(words)),
      game_(services.random, services.sound, services.clock) {}

CRewardGameDlg::~CRewardGameDlg() {
    // Covers the case where the dialog is destroyed without passing through one of its closing
    // handlers; a later tick would reach a dead object.
    services_.timers.StopAll(*this);
}

int CRewardGameDlg::RunWithSounds(bool on) {
    // Set before the modal run, since the game starts inside it.
    game_.soundsOn = on;
    return RunModal();
}

void CRewardGameDlg::OnInit() {
    {
        // The table belongs to the parent window, as this dialog is still being set up. Show
        // returns only when the player closes it, and by then seventhScore holds the score to
        // beat.
        CHighScoreDlg table(services_, files_, parentWidget());
        table.Show("", 0);
        game_.highScoreThreshold = table.seventhScore;
    }
    for (int i = 0; i < kCorrectionsToWin; ++i) {
        slots_[i] = new CBitmapWindow(files_);
        InstallControl(kSlotIds[i], slots_[i]);
        slots_[i]->SetBitmap(kSlotBitmap);
    }
    RewardLayout layout;
    layout.clientWidth = width();
    // Buttons, layout rectangles and windows share one index, so entry i of each describes the
    // same flying word.
    std::array<WordWindow*, kFlyingWordCount> windows{};
    for (int i = 0; i < kFlyingWordCount; ++i) {
        wordButtons_[i] = new CWordButton;
        InstallControl(kWordIds[i], wordButtons_[i]);
        layout.words[i] = wordButtons_[i]->TemplateRect();
        windows[i] = wordButtons_[i];
    }
    launcher_ = new CLauncherWnd(*this, files_);
    InstallControl(kLauncher, launcher_);
    launcher_->SetBitmap(kLauncherBitmap);
    projectile_ = new CBitmapWindow(files_);
    InstallControl(kProjectile, projectile_);
    projectile_->SetBitmap(kProjectileBitmap);
    layout.launcher = ToRect(launcher_->geometry());
    layout.projectile = ToRect(projectile_->geometry());
    // The word list is moved out, so Start can be called only once per dialog. When it refuses,
    // the dialog ends with 2 before the timer exists, and there is nothing to stop.
    if (!game_.Start(std::move(pendingWords_), layout, game_.highScoreThreshold, this, windows)) {
        End(2);
        return;
    }
    for (int i = 0; i < kFlyingWordCount; ++i) {
        wordButtons_[i]->Attach(game_.flights[i]);
    }
    launcher_->CreateFireButton();
    launcher_->FireButton()->setFocus();
    std::vector<const CBitmapWindow*> bitmaps{launcher_, projectile_};
    bitmaps.insert(bitmaps.end(), slots_.begin(), slots_.end());
    ReportBitmapProblems(services_.messages, bitmaps);
    CenterOnOwner();
    // Started last, so that no tick reaches a half-built game or moves it on while bitmap problems
    // are being reported.
    services_.timers.Start(*this, kRewardTimerId, kRewardStepMs);
}

void CRewardGameDlg::OnTimer(int id) {
    if (id == kRewardTimerId) {
        game_.Step();
    }
}

void CRewardGameDlg::OnMousePress(const QPoint& point, Qt::MouseButton button) {
    if (button == Qt::LeftButton) {
        game_.MouseDown(point.x(), point.y());
    }
}

void CRewardGameDlg::OnMouseMove(const QPoint& point, Qt::MouseButtons) {
    // Passed on whether or not a button is held, so the launcher follows the bare pointer.
    game_.MouseMove(point.x(), point.y());
}

void CRewardGameDlg::OnControl(int id, ControlEvent event) {
    if (id == kInstructions && event == ControlEvent::Clicked) {
        services_.help.ShowTopic(kHelpFile, 5);
        // The help stays in front to be read; the keys go back to Fire!, so
        // that Space shoots rather than opening the help again.
        if (launcher_ && launcher_->FireButton()) {
            launcher_->FireButton()->setFocus();
        }
        return;
    }
    Dialog::OnControl(id, event);
}

void CRewardGameDlg::OnCancel() {
    // Cancelling skips EndGame, so neither the initials nor the closing table appears and no score
    // is saved.
    services_.timers.Stop(*this, kRewardTimerId);
    End(2);
}

void CRewardGameDlg::OnOk() {
    services_.timers.Stop(*this, kRewardTimerId);
    End(1);
}

void CRewardGameDlg::OnCloseBox() {
    // EndGame opens modal dialogs, whose event loops would go on delivering ticks to the game if
    // the timer still ran. Unlike OnCancel, this path keeps the score, though it also returns 2.
    services_.timers.Stop(*this, kRewardTimerId);
    EndGame();
    End(2);
}

void CRewardGameDlg::GameWon() {
    services_.timers.Stop(*this, kRewardTimerId);
    // Paints at once, so the final state is visible behind the dialogs that EndGame opens.
    repaint();
    EndGame();
    End(1);
}

void CRewardGameDlg::EndGame() {
    QWidget* owner = parentWidget();
    // The order matters: the initials are needed for the file, and the file must be written before
    // the table below loads it. Without a high score only the table is shown.
    if (game_.madeHighScores) {
        if (game_.soundsOn) {
            services_.sound.Play(rewardcue::kHighScore, SoundMode::Wait);
        }
        CInitialsDlg initials(owner);
        initials.score = game_.score;
        initials.RunModal();
        // The table below shows what the file holds, so a failed write shows as no new entry.
        (void)UpdateScoreFile(files_, initials.initials, ItemText(kScore));
    }
    CHighScoreDlg table(services_, files_, owner);
    // Mode 1 shows the corrected words, taken from the label that ShowCorrectedWords filled during
    // play.
    table.Show(ItemText(kCorrected), 1);
    if (game_.soundsOn) {
        services_.sound.Play(rewardcue::kGoodbye, SoundMode::Wait);
    }
}

void CRewardGameDlg::MoveLauncher(const Rect& rect) {
    launcher_->move(rect.left, rect.top);
    // Painted immediately rather than queued, so the image keeps up with quick moves. The
    // description after it gives accessibility the new position.
    launcher_->repaint();
    DescribeLauncher(*launcher_, rect.left, width());
}

void CRewardGameDlg::MoveProjectile(const Rect& rect, bool toBottom, bool repaintNow) {
    projectile_->move(rect.left, rect.top);
    if (toBottom) {
        // Puts the projectile behind its sibling controls, so it passes beneath any it overlaps.
        projectile_->lower();
    }
    // repaint() draws before returning, while update() only queues a paint that Qt may merge with
    // others.
    if (repaintNow) {
        projectile_->repaint();
    } else {
        projectile_->update();
    }
}

void CRewardGameDlg::InvalidateProjectile() {
    projectile_->update();
}

void CRewardGameDlg::ShowScore(int32_t score) {
    SetItemText(kScore, std::to_string(score));
}

void CRewardGameDlg::HideScoreSlot(int slot) {
    // Slots count from 1 and the array from 0, so slot 1 hides the rightmost picture. Numbers
    // outside the range are ignored.
    if (slot >= 1 && slot <= kCorrectionsToWin) {
        slots_[slot - 1]->hide();
    }
}

void CRewardGameDlg::ShowCorrectedWords(const std::string& text) {
    SetItemText(kCorrected, text);
}

}  // namespace ink
