/*
 * Plays the reward game through its dialog, with scripted services for the clock, timer, sound,
 * help and messages. Play runs the dialog modally while a ModalAnswerer deals with the windows
 * that come up: it records and closes the score tables, types the initials, and hands the game
 * window to the test's lambda. There HitWithTimer lays a word in the pencil's path, advances the
 * clock and fires the timer, so a hit goes through the dialog's own timer handling. The tables
 * seen pile up in the fixture across runs. The last test runs the initials dialog alone.
 */
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "pictures/PictureErrors.h"
#include "platform/ui/ScriptedServices.h"
#include "reward/CHighScoreDlg.h"
#include "reward/CRewardGameDlg.h"
#include "reward/CWordButton.h"
#include "reward/RewardSupport.h"
#include "reward/ScoreTable.h"
#include "support/TempDir.h"
#include "ui/UiTestSupport.h"

namespace ink {
namespace {

namespace fs = std::filesystem;

// What a high-score dialog showed when it came up.
struct TableSeen {
    // 0 is the table before the game, 1 the one after it; -1 means none was recorded.
    int mode = -1;
    std::string words;
    std::string initials;
    bool instructions = false;
    bool leftOk = false;
    bool centredOk = false;
    bool heading = false;
    // One pixel near the corner tells a painted picture from the plain face colour shown when the
    // bitmap fails to load.
    QColor pictureCorner;
};

// Gives each test its own folder with copies of the shipped pictures, so that a test can delete or
// cut them and write score.dat without touching the originals. No score.dat exists at first, and
// the opening table then reads None!.
class RewardDialogTest : public ::testing::Test {
protected:
    RewardDialogTest() : files(temp.Path()) {
        const fs::path shipped = fs::path(INKWARDEN_FIXTURES).parent_path().parent_path() / "Items";
        fs::create_directories(temp.Path() / "Items" / "GLF");
        for (const char* id : {"132", "133", "134", "137", "138"}) {
            fs::copy_file(shipped / "GLF" / (std::string(id) + ".dib"),
                          Glf(std::string(id) + ".dib"));
        }
        services.clock.SetTickCount(5000);
    }
    fs::path Glf(const std::string& name) const { return temp.Path() / "Items" / "GLF" / name; }

    // Runs a game: `play` once the game's window is up; every table and the
    // initials dialog are answered on the way, the initials with `typed`.
    int Play(const std::function<void(CRewardGameDlg&)>& play, const std::string& typed = "") {
        CRewardGameDlg dialog(test::NumberedWords(30), services.Get(), files, nullptr);
        test::ModalAnswerer answerer([&](QWidget* modal) {
            if (auto* table = qobject_cast<CHighScoreDlg*>(modal)) {
                TableSeen seen;
                seen.mode = table->mode;
                seen.words = table->ItemText(CHighScoreDlg::kWords);
                seen.initials = table->ItemText(CHighScoreDlg::kInitials);
                seen.instructions = table->Item(CHighScoreDlg::kInstructions)->isVisibleTo(table);
                seen.leftOk = table->Item(2)->isVisibleTo(table);
                seen.centredOk = table->Item(1)->isVisibleTo(table);
                seen.heading = table->Item(CHighScoreDlg::kWordsHeading)->isVisibleTo(table);
                seen.pictureCorner =
                    table->Item(CHighScoreDlg::kPicture)->grab().toImage().pixelColor(2, 2);
                tables.push_back(seen);
                // Each mode shows a different OK button, 2 on the left before the game and 1 in
                // the centre after it; the one clicked is the one in sight.
                table->Button(seen.mode == 0 ? 2 : 1)->click();
            } else if (auto* initials = qobject_cast<CInitialsDlg*>(modal)) {
                ++initialsAsked;
                QTest::keyClicks(initials->Edit(CInitialsDlg::kEdit),
                                 QString::fromStdString(typed));
                initials->Button(1)->click();
            } else if (modal == &dialog) {
                // The zero timer runs play from the event loop, after this callback has returned,
                // because play can itself bring up further modal windows such as the initials
                // dialog. The captured references stay valid, since RunWithSounds does not return
                // before the game has ended.
                QTimer::singleShot(0, &dialog, [&] {
                    play(dialog);
                    // Ends a game the test left running, since RunWithSounds would otherwise not
                    // return. A failed ASSERT in play leaves only that lambda, so this is reached
                    // then too.
                    if (!dialog.Ended()) {
                        dialog.End(-1);
                    }
                });
            }
        });
        return dialog.RunWithSounds(true);
    }

    // The pencil in flight meets word i on the game's next tick.
    void HitWithTimer(CRewardGameDlg& dialog, int i, bool showsCorrect) {
        RewardGame& game = dialog.Game();
        // Fire comes first because it puts the pencil back above the launcher; the word's
        // rectangle below is worked out from that place.
        game.Fire();
        // The others wait outside, the word hit last among them.
        for (WordFlight& f : game.flights) {
            // Respawn clears the mark of an earlier hit, without which a word used again would
            // count as hit twice. It also sets delay, so the long wait has to be written after it.
            f.Respawn();
            f.delay = -1000;
        }
        WordFlight& f = game.flights[i];
        f.delay = 0;
        f.dx = 0;
        f.showsCorrect = showsCorrect;
        // As wide as the pencil and 25 high, ending 5 above its tip. A step lifts the pencil by 6,
        // so with the tip at y = 100 the word ends at 95 and the tip reaches 94, just inside.
        f.wordRect = {game.projectileRect.left, game.projectileRect.top - 30,
                      game.projectileRect.right, game.projectileRect.top - 5};
        // The game ignores a step that comes before its time, so the clock has to move before the
        // timer fires.
        services.clock.Advance(kRewardStepMs);
        ASSERT_TRUE(services.timers.Fire(dialog, kRewardTimerId));
    }

    void WriteTable(int lastScore) {
        std::vector<ScoreEntry> entries;
        entries.reserve(7);
        for (int i = 0; i < 6; ++i) {
            // AAA 900, BBB 850 and so on down to FFF 650, so lastScore must be at most 650 for the
            // table to stay sorted.
            entries.push_back({std::string(3, char('A' + i)), std::to_string(900 - 50 * i)});
        }
        entries.push_back({"GGG", std::to_string(lastScore)});
        std::ofstream(Glf("score.dat"), std::ios::binary) << ScoreFileText(entries);
    }

    // Declared before files, because members are built in this order and files takes its path.
    test::TempDir temp;
    FileLookup files;
    ScriptedServices services;
    std::vector<TableSeen> tables;
    int initialsAsked = 0;
};

TEST_F(RewardDialogTest, TheCloseBoxAfterFourCorrectionsShowsThemAndRecordsNoScore) {
    std::string corrected;
    Play([&](CRewardGameDlg& dialog) {
        EXPECT_TRUE(services.timers.IsRunning(dialog, kRewardTimerId));
        for (int k = 0; k < 4; ++k) {
            HitWithTimer(dialog, k, false);
        }
        corrected = dialog.ItemText(CRewardGameDlg::kCorrected);
        // The first shot is free at a score of 0, the others cost 5: 10, then 5 + 20 = 25, 20 + 30
        // = 50 and 45 + 40 = 85.
        EXPECT_EQ(dialog.ItemText(CRewardGameDlg::kScore), "85");
        for (int slot = 0; slot < kCorrectionsToWin; ++slot) {
            EXPECT_EQ(dialog.Item(CRewardGameDlg::kSlotIds[slot])->isHidden(), slot < 4) << slot;
        }
        dialog.close();
    });
    ASSERT_EQ(tables.size(), 2u);
    EXPECT_EQ(tables[0].mode, 0);
    EXPECT_TRUE(tables[0].instructions && tables[0].leftOk);
    EXPECT_FALSE(tables[0].centredOk || tables[0].heading);
    EXPECT_EQ(tables[0].initials, "None!");
    EXPECT_EQ(tables[1].mode, 1);
    EXPECT_TRUE(tables[1].centredOk && tables[1].heading);
    EXPECT_FALSE(tables[1].instructions || tables[1].leftOk);
    EXPECT_EQ(tables[1].words, corrected);
    EXPECT_EQ(std::count(corrected.begin(), corrected.end(), ','), 3);
    EXPECT_EQ(initialsAsked, 0);
    // A game closed before the tenth correction does not enter the table, so no score file comes
    // into being.
    EXPECT_FALSE(fs::exists(Glf("score.dat")));
    EXPECT_EQ(services.sound.PlayedSounds().back(),
              (RecordingSound::Played{rewardcue::kGoodbye, SoundMode::Wait}));
}

TEST_F(RewardDialogTest, AScoreFileTooLargeToBeATableIsReportedNotShown) {
    // Begins with a valid entry, so reading the file in spite of its size would show AAA instead
    // of None!.
    std::ofstream(Glf("score.dat"), std::ios::binary) << "AAA\r\n300\r\n";
    // 2 << 30 does not fit a signed 32-bit int, hence the 64-bit constant.
    fs::resize_file(Glf("score.dat"), uint64_t{2} << 30);
    Play([&](CRewardGameDlg& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); });
    ASSERT_EQ(tables.size(), 1u);
    EXPECT_EQ(tables[0].initials, "None!");
    ASSERT_EQ(services.messages.Shown().size(), 1u);
    EXPECT_EQ(services.messages.Shown()[0].text, kScoreFileTooLargeText);
}

TEST_F(RewardDialogTest, EscapeEndsTheGameAtOnceWithoutTheClosingTable) {
    const int result = Play([&](CRewardGameDlg& dialog) {
        HitWithTimer(dialog, 0, false);
        QTest::keyClick(&dialog, Qt::Key_Escape);
        // Checked inside the lambda: the timer must stop with the key press itself, not when the
        // dialog goes away.
        EXPECT_FALSE(services.timers.IsRunning(dialog, kRewardTimerId));
    });
    // 2 comes from Escape; had the game still been running, Play would have ended it with -1.
    EXPECT_EQ(result, 2);
    EXPECT_EQ(tables.size(), 1u);
}

TEST_F(RewardDialogTest, TheTenthCorrectionAsksInitialsOnlyWhenTheScoreReachesTheSeventh) {
    // A perfect game ends at 505: awards of 550 less nine paid shots. With 506 in seventh place it
    // falls one short; with 505 it ties, and a tie is enough.
    for (int last : {506, 505}) {
        SCOPED_TRACE(last);
        tables.clear();
        initialsAsked = 0;
        services.sound.Clear();
        WriteTable(last);
        const int result = Play(
            [&](CRewardGameDlg& dialog) {
                for (int k = 0; k < kCorrectionsToWin && !dialog.Ended(); ++k) {
                    // Ten corrections need more words than fly at once, so the index wraps and
                    // words are used again.
                    HitWithTimer(dialog, k % kFlyingWordCount, false);
                }
                EXPECT_EQ(dialog.ItemText(CRewardGameDlg::kScore), "505");
                EXPECT_FALSE(services.timers.IsRunning(dialog, kRewardTimerId));
            },
            "jo");
        EXPECT_EQ(result, 1);
        ASSERT_EQ(tables.size(), 2u);
        const ScoreTable table = *LoadScoreTable(Glf("score.dat"));
        ASSERT_EQ(table.entries.size(), 7u);
        if (last == 506) {
            EXPECT_EQ(initialsAsked, 0);
            EXPECT_EQ(table.entries[6], (ScoreEntry{"GGG", "506"}));
        } else {
            // The table keeps seven entries, so JO going in above GGG pushes GGG off the end.
            EXPECT_EQ(initialsAsked, 1);
            // Typed in lower case, stored in capitals, above the equal score.
            EXPECT_EQ(table.entries[6], (ScoreEntry{"JO", "505"}));
            EXPECT_NE(tables[1].initials.find("JO\n"), std::string::npos);
            EXPECT_EQ(services.sound.PlayedSounds().at(services.sound.PlayedSounds().size() - 2),
                      (RecordingSound::Played{rewardcue::kHighScore, SoundMode::Wait}));
        }
    }
}

// A listener hears each flying word with whether it is spelled right, and
// where the launcher stands.
TEST_F(RewardDialogTest, FlyingWordsAndTheLauncherAreToldToAScreenReader) {
    Play([&](CRewardGameDlg& dialog) {
        RewardGame& game = dialog.Game();
        for (int i = 0; i < kFlyingWordCount; ++i) {
            WordFlight& f = game.flights[size_t(i)];
            // The words as the game starts, then new ones of either kind.
            for (const int respawn : {0, 1, 2}) {
                if (respawn > 0) {
                    f.Respawn();
                }
                QAccessibleInterface* word =
                    QAccessible::queryAccessibleInterface(dialog.WordButton(i));
                ASSERT_NE(word, nullptr);
                const std::string shown = word->text(QAccessible::Name).toStdString();
                EXPECT_EQ(shown, f.showsCorrect ? f.correctText : f.misspelledText);
                EXPECT_EQ(word->text(QAccessible::Description).toStdString(),
                          f.showsCorrect ? "spelled right" : "misspelled")
                    << shown;
            }
        }
        // The percentage runs over the launcher's travel, which is the dialog's width less its own
        // 83 pixels: left edge 0 gives 0%, left edge width - 83 gives 100%.
        dialog.MoveLauncher({0, 100, 83, 134});
        QAccessibleInterface* launcher = QAccessible::queryAccessibleInterface(dialog.Launcher());
        EXPECT_EQ(launcher->text(QAccessible::Name), "Launcher");
        EXPECT_EQ(launcher->text(QAccessible::Description), "0% across");
        dialog.MoveLauncher({dialog.width() - 83, 100, dialog.width(), 134});
        EXPECT_EQ(launcher->text(QAccessible::Description), "100% across");
    });
}

TEST_F(RewardDialogTest, FireAndInstructionsWorkFromTheirButtons) {
    Play([&](CRewardGameDlg& dialog) {
        CLauncherWnd* launcher = dialog.Launcher();
        ASSERT_NE(launcher->FireButton(), nullptr);
        // The controls take their bitmaps' sizes; Fire! is the bottom 20 rows.
        EXPECT_EQ(launcher->size(), QSize(83, 34));
        EXPECT_EQ(dialog.Projectile()->size(), QSize(11, 61));
        EXPECT_EQ(launcher->FireButton()->geometry(), QRect(0, 14, 83, 20));
        launcher->FireButton()->click();
        EXPECT_FALSE(dialog.Game().projectileReady);
        EXPECT_EQ(services.sound.PlayedSounds().back().name, rewardcue::kLaunch);
        dialog.Button(CRewardGameDlg::kInstructions)->click();
        ASSERT_EQ(services.help.Requests().size(), 1u);
        EXPECT_EQ(services.help.Requests()[0], (RecordingHelp::Request{"Items\\IKW.hlp", 5}));
        // A drag that starts on the launcher image moves it.
        const QPoint grab = launcher->geometry().topLeft() + QPoint(10, 5);
        QTest::mousePress(&dialog, Qt::LeftButton, {}, grab);
        // The release must not end the drag; the move below carries no button and still has to
        // move the launcher.
        QTest::mouseRelease(&dialog, Qt::LeftButton, {}, grab);
        EXPECT_TRUE(dialog.Game().dragging);
        QMouseEvent move(QEvent::MouseMove, QPointF(grab - QPoint(30, 0)),
                         QPointF(dialog.mapToGlobal(grab - QPoint(30, 0))), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&dialog, &move);
        EXPECT_EQ(launcher->x(), dialog.Game().launcherRect.left);
        // The pointer stays 10 pixels from the launcher's left edge, so moving it 30 to the left
        // takes the launcher 30 to the left.
        EXPECT_EQ(dialog.Game().launcherRect.left, grab.x() - 10 - 30);
    });
}

TEST_F(RewardDialogTest, AMissingOrCutPictureShowsTheFaceAndIsReportedOnce) {
    fs::remove(Glf("132.dib"));
    // The file is still there but cut short, a different way for a picture to fail than the
    // missing one above.
    fs::resize_file(Glf("137.dib"), 20);
    QColor launcherCorner;
    Play([&](CRewardGameDlg& dialog) {
        launcherCorner = dialog.Launcher()->grab().toImage().pixelColor(2, 2);
        dialog.close();
    });
    ASSERT_EQ(tables.size(), 2u);
    const QColor face(192, 192, 192);
    EXPECT_EQ(tables[0].pictureCorner, face);
    EXPECT_NE(tables[1].pictureCorner, face);
    EXPECT_EQ(launcherCorner, face);
    // The table before the game, then the game: the end's table has its own.
    const auto& shown = services.messages.Shown();
    // Grabbing the launcher paints it once more, yet a picture that fails is reported a single
    // time, so two messages are all.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].text, kErrorPaintingDib);
    EXPECT_EQ(shown[1].text, kErrorReadingDib);
}

TEST_F(RewardDialogTest, AfterTheInstructionsSpaceFires) {
    Play([&](CRewardGameDlg& dialog) {
        QTest::mouseClick(dialog.Button(CRewardGameDlg::kInstructions), Qt::LeftButton);
        ASSERT_EQ(services.help.Requests().size(), 1u);
        // Without the focus going back to Fire!, Space would press Instructions again and open the
        // help a second time.
        ASSERT_EQ(dialog.focusWidget(), dialog.Launcher()->FireButton());
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Space);
        EXPECT_FALSE(dialog.Game().projectileReady);
        EXPECT_EQ(services.help.Requests().size(), 1u);
    });
}

TEST_F(RewardDialogTest, LeftAndRightMoveTheLauncherAndSpaceFires) {
    Play([&](CRewardGameDlg& dialog) {
        const int start = dialog.Launcher()->x();
        ASSERT_EQ(dialog.focusWidget(), dialog.Launcher()->FireButton());
        // A Qt push button normally uses the arrow keys to pass the focus to a neighbouring
        // button. Here they must move the launcher instead, which is why the focus is checked
        // again before Space.
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Left);
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Left);
        EXPECT_EQ(dialog.Launcher()->x(), start - 2 * RewardGame::kLauncherKeyStep);
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Right);
        EXPECT_EQ(dialog.Launcher()->x(), start - RewardGame::kLauncherKeyStep);
        // The keys stayed with Fire!, where Space shoots.
        ASSERT_EQ(dialog.focusWidget(), dialog.Launcher()->FireButton());
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Space);
        EXPECT_FALSE(dialog.Game().projectileReady);
    });
}

TEST_F(RewardDialogTest, TheInstructionsAreReachedByTabAndTheKeysComeBackToFire) {
    Play([&](CRewardGameDlg& dialog) {
        // Tab moves the focus within the active window, so the dialog is made active first.
        QApplication::setActiveWindow(&dialog);
        dialog.Launcher()->FireButton()->setFocus();
        // Ten tabs are the limit, so a button outside the tab order fails the check below instead
        // of looping for ever.
        for (int i = 0;
             i < 10 && dialog.focusWidget() != dialog.Button(CRewardGameDlg::kInstructions); ++i) {
            QTest::keyClick(dialog.focusWidget(), Qt::Key_Tab);
        }
        ASSERT_EQ(dialog.focusWidget(), dialog.Button(CRewardGameDlg::kInstructions));
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Space);
        EXPECT_EQ(services.help.Requests().size(), 1u);
        EXPECT_EQ(dialog.focusWidget(), dialog.Launcher()->FireButton());
    });
}

// A move without a button, delivered as the window delivers it: to the
// control under the pointer, going on to the dialog unless it is taken.
void MoveOver(QWidget& dialog, const QPoint& at) {
    // childAt gives the innermost control at the point, or null over the bare dialog. The position
    // must then be translated into that control's own coordinates.
    QWidget* under = dialog.childAt(at);
    QWidget* receiver = under ? under : &dialog;
    QMouseEvent move(QEvent::MouseMove, QPointF(receiver->mapFrom(&dialog, at)),
                     QPointF(dialog.mapToGlobal(at)), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    // Qt passes an unaccepted mouse event up to the parent, but drops a move without a button for
    // a widget that does not track the mouse.
    QApplication::sendEvent(receiver, &move);
}

TEST_F(RewardDialogTest, AfterTheReleaseEveryMoveOverTheLauncherMovesIt) {
    Play([&](CRewardGameDlg& dialog) {
        CLauncherWnd* launcher = dialog.Launcher();
        QPoint at = launcher->geometry().topLeft() + QPoint(40, 5);
        ASSERT_EQ(dialog.childAt(at), launcher);
        QTest::mousePress(&dialog, Qt::LeftButton, {}, at);
        QTest::mouseRelease(&dialog, Qt::LeftButton, {}, at);
        // Over the picture, then over Fire!, then over the dialog itself:
        // the launcher keeps up with each move, so the pointer stays on it.
        const struct {
            // dy counts from row 5 of the launcher: 0 stays on the picture, 20 gives row 25,
            // inside Fire!, and -30 lies 25 above the launcher. dx is the pointer's step from its
            // last place.
            int dy, dx;
            const char* over;
        } moves[] = {{0, -3, "picture"}, {0, 7, "picture"},   {20, -5, "Fire!"},
                     {20, 9, "Fire!"},   {-30, -4, "dialog"}, {-30, 6, "dialog"}};
        for (const auto& m : moves) {
            SCOPED_TRACE(m.over);
            const int left = launcher->x();
            // x carries on from the last position while y is taken afresh from the launcher, so
            // the dy of one move does not add to the next.
            at = QPoint(at.x() + m.dx, launcher->y() + 5 + m.dy);
            MoveOver(dialog, at);
            EXPECT_EQ(launcher->x(), left + m.dx);
        }
    });
}

TEST_F(RewardDialogTest, InitialsAreCapitalsAtMostThreeAndNeverEmpty) {
    const struct {
        const char* typed;
        bool cancel;
        const char* stored;
    } cases[] = {{"abcd", false, "ABC"},
                 {"", false, "???"},
                 {"  ", false, "???"},
                 {"Zq", false, "ZQ"},
                 {"ab", true, "???"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        CInitialsDlg dialog(nullptr);
        // A negative score must keep its sign in the dialog.
        dialog.score = -15;
        test::RunModalWith(dialog, [&] {
            EXPECT_EQ(dialog.ItemText(CInitialsDlg::kScore), "-15");
            QTest::keyClicks(dialog.Edit(CInitialsDlg::kEdit), c.typed);
            if (c.cancel) {
                QTest::keyClick(&dialog, Qt::Key_Escape);
            } else {
                dialog.Button(1)->click();
            }
        });
        EXPECT_EQ(dialog.initials, c.stored);
    }
}

}  // namespace
}  // namespace ink
