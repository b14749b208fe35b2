/*
 * Checks how settings travel between setup.dat, GameState and the setup dialog, and what a changed
 * setting does to a running story. The first tests parse and format text in memory, while the
 * RecordsFrameTest ones drive a frame against files in a test folder and look at the messages and
 * sounds it recorded. Where a story is begun, the settings are loaded first, since the level read
 * there picks the story folder. Modal dialogs are answered by WhenOpen callbacks, which have to be
 * registered before the call that opens the dialog.
 */
#include <QCheckBox>
#include <QLineEdit>

#include "pictures/CPictureControl.h"
#include "platform/ui/StatusBar.h"
#include "resources/CommandIds.h"
#include "shell/CAboutBox.h"
#include "shell/CSetupDialog.h"
#include "shell/CUserIdDialog.h"
#include "shell/RecordsTestSupport.h"
#include "shell/Settings.h"
#include "ui/UiTestSupport.h"

namespace ink {
namespace {

using test::ReadBytes;
using test::RecordsFrameTest;
using test::WhenOpen;

struct SettingsCase {
    const char* name;
    std::string bytes;
    // Expected values of the second to fifth lines of the text, in file order.
    int32_t playSounds, recordData, errorlessFieldsOn, level;
};

// A switch is 1 when its line is exactly "on": "On" and "on " give 0. A missing line also counts
// as 0, so the empty text clears playSounds, which a new GameState has at 1. The level has to be
// one digit with its line end; "12" and an unterminated "1" both fall back to 0.
TEST(SettingsFile, ReadAsTheGameReadsIt) {
    // The split case in steps: "off" is line one, "abcdefgh" fills the second read and gives
    // playSounds 0, the left-over "on" becomes the third line and gives recordData 1, "off" gives
    // errorlessFieldsOn 0, and "1" is the level.
    const SettingsCase cases[] = {
        {"written by the game", "off\r\non\r\noff\r\non\r\n2\r\n", 1, 0, 1, 2},
        {"only \"on\" exactly", "on\nOn\non \non\n1\n", 0, 0, 1, 1},
        {"three lines", "off\non\non\n", 1, 1, 0, 0},
        {"advanced without errorless fields", "off\noff\noff\noff\n2\n", 0, 0, 0, 2},
        {"a level that is no level", "off\non\non\non\n12\n", 1, 1, 1, 0},
        {"a level without its line end", "off\non\non\non\n1", 1, 1, 1, 0},
        // Eight characters a read: the rest of a long line is the next line.
        {"long line split", "off\nabcdefghon\noff\n1\n", 0, 1, 0, 1},
        {"empty", "", 0, 0, 0, 0},
    };
    for (const SettingsCase& c : cases) {
        GameState state;
        TextFileReader reader(c.bytes);
        ReadSettings(state, reader);
        EXPECT_EQ(state.playSounds, c.playSounds) << c.name;
        EXPECT_EQ(state.recordData, c.recordData) << c.name;
        EXPECT_EQ(state.errorlessFieldsOn, c.errorlessFieldsOn) << c.name;
        EXPECT_EQ(state.level, c.level) << c.name;
    }
    // The other direction: recordData was left alone and gives "off" on the third line, and the
    // sixth line is "on" because readAloud starts at 1.
    GameState state;
    state.playSounds = 1;
    state.errorlessFieldsOn = 1;
    state.level = 2;
    EXPECT_EQ(SettingsText(state), "off\r\non\r\noff\r\non\r\n2\r\non\r\n");
}

// This switch works the other way round from the earlier ones: it is 1 unless the sixth line is
// exactly "off", so a five-line file and "Off" both leave it on. Unlike the level, the word counts
// even without a line end. A bad level such as "12" still uses up one line, so the sixth line
// stays the sixth.
TEST(SettingsFile, ReadAloudIsTheSixthLineAndOffOnlyWhenItSaysSo) {
    const std::pair<std::string, int32_t> cases[] = {
        {"off\r\non\r\noff\r\non\r\n2\r\n", 1},                 // written before the line
        {"off\r\non\r\noff\r\non\r\n2\r\noff\r\n", 0},          //
        {"off\r\non\r\noff\r\non\r\n2\r\non\r\n", 1},           //
        {"off\non\noff\non\n2\nOff\n", 1},                      // not exactly "off"
        {"off\non\noff\non\n2\noff", 0},                        // without its line end
        {"off\non\noff\non\n12\noff\n", 0},                     // a bad level shifts nothing
        {"off\non\noff\non\n2\noff\r\non\r\nwhatever\r\n", 0},  // lines after it
        {"off\non\noff\non\n2\non\r\noff\r\n", 1},
    };
    for (const auto& [bytes, readAloud] : cases) {
        GameState state;
        TextFileReader reader(bytes);
        ReadSettings(state, reader);
        EXPECT_EQ(state.readAloud, readAloud) << bytes;
    }
    GameState state;
    state.readAloud = 0;
    EXPECT_EQ(SettingsText(state), "off\r\non\r\noff\r\noff\r\n0\r\noff\r\n");
}

// The ID becomes a file name, such as stats/abc.txt. Characters that Windows reserves in paths are
// therefore refused, and so are its device names in either case, as CON and nul show. Digits,
// dashes and dots pass as well as letters.
TEST(UserId, ThreeCharactersThatCanNameAFile) {
    for (const char* good : {"abc", "123", "A-b", "j.k", "..."}) {
        EXPECT_TRUE(IsUsableUserId(good)) << good;
    }
    const std::pair<std::string, const char*> bad[] = {
        {"", "Three letters are needed."},     {"ab", "Three letters are needed."},
        {"abcd", "Three letters are needed."}, {"a c", "No Spaces Please."},
        {"ab ", "No Spaces Please."},
    };
    for (const auto& [id, message] : bad) {
        EXPECT_EQ(CheckUserId(id).text, message) << id;
        EXPECT_EQ(CheckUserId(id).caption, "Before you can contine...");
    }
    for (const char* id : {"a/b", "a\\b", "a:b", "a*b", "a?b", "a\"b", "a<b", "a>b", "a|b", "a\tb",
                           "a\nb", "CON", "nul"}) {
        const UserIdProblem p = CheckUserId(id);
        EXPECT_NE(p.text.find("cannot use"), std::string::npos) << id;
    }
}

TEST_F(RecordsFrameTest, AMissingSettingsFileIsWrittenWithTheDefaults) {
    // Set to advanced first, to show that LoadSettings also puts the state back to the defaults
    // and does not save the level it finds there.
    frame->state.level = kAdvanced;
    frame->LoadSettings();
    EXPECT_EQ(ReadBytes(SettingsFile()), "off\r\non\r\noff\r\noff\r\n0\r\non\r\n");
    EXPECT_EQ(frame->state.level, kBeginning);
    EXPECT_EQ(frame->state.storyFolder, "Items\\problem2\\");
    EXPECT_EQ(frame->statusBar->PaneText(2), "Beginning Level");

    Write("setup.dat", "off\r\noff\r\non\r\non\r\n1\r\n");
    frame->LoadSettings();
    EXPECT_EQ(frame->state.playSounds, 0);
    EXPECT_EQ(frame->state.recordData, 1);
    // The level decides the folder: beginning takes its stories from problem2, intermediate from
    // problems.
    EXPECT_EQ(frame->state.storyFolder, "Items\\problems\\");
    EXPECT_EQ(frame->statusBar->PaneText(2), "Intermediate Level");
}

TEST_F(RecordsFrameTest, ASettingsFileTooLargeToBeOneIsReplacedWithAMessage) {
    // Two gigabytes of holes: refused unread rather than read at every start.
    Write("setup.dat", "off\r\non\r\non\r\non\r\n2\r\n");
    std::filesystem::resize_file(SettingsFile(), uint64_t{2} << 30);
    // The oversized file still begins with valid text for level 2, and the state holds advanced
    // too. Ending at kBeginning shows that neither was used.
    frame->state.level = kAdvanced;
    frame->LoadSettings();
    ASSERT_EQ(services.messages.Shown().size(), 1u);
    EXPECT_EQ(services.messages.Shown()[0].text, kSettingsTooLargeText);
    EXPECT_EQ(services.messages.Shown()[0].caption, "File Error");
    EXPECT_EQ(frame->state.level, kBeginning);
    EXPECT_EQ(ReadBytes(SettingsFile()), "off\r\non\r\noff\r\noff\r\n0\r\non\r\n");
    // The largest file that could be one is still read.
    Write("setup.dat",
          "off\r\noff\r\non\r\non\r\n1\r\n" + std::string(kMaxSettingsBytes - 21, ' '));
    // The settings text is 5 + 5 + 4 + 4 + 3 = 21 bytes, so the padding brings the file to exactly
    // kMaxSettingsBytes. The message count below stays at the one from the earlier load.
    frame->LoadSettings();
    EXPECT_EQ(frame->state.level, kIntermediate);
    EXPECT_EQ(services.messages.Shown().size(), 1u);
}

TEST_F(RecordsFrameTest, AFailedSettingsWriteKeepsTheOldFile) {
    // Five lines, where a save writes six: comparing the bytes notices a write even though no
    // setting has changed.
    const std::string old = "off\r\non\r\non\r\non\r\n2\r\n";
    Write("setup.dat", old);
    frame->LoadSettings();
    // Armed after LoadSettings, so that the save is what meets the failure.
    services.fileStore.FailNextWrites(1);
    EXPECT_FALSE(frame->SaveSettings());
    EXPECT_EQ(ReadBytes(SettingsFile()), old);
    ASSERT_EQ(services.messages.Shown().size(), 1u);
    EXPECT_EQ(services.messages.Shown()[0].text, "Unable to save setup.dat file.");
    EXPECT_EQ(services.messages.Shown()[0].caption, "File Error");
    EXPECT_EQ(services.messages.Shown()[0].icon, MessageIcon::Exclamation);
}

TEST_F(RecordsFrameTest, ALevelChangeRestartsTheStoryFromTheOtherFolder) {
    frame->LoadSettings();
    Begin();
    EXPECT_EQ(Story().PagePath(), frame->state.basePath + "Items\\problem2\\tale.htf");
    EXPECT_EQ(frame->state.totalErrors, 2);
    Correct("T3.1");
    // Leftovers of play for the restart to clear. Without values other than 0 here, the zeros
    // checked below would prove nothing.
    frame->state.hintsTaken = 2;
    frame->state.incorrectButtons = 1;

    // The radio group is addressed by the ID of its first button, and the index equals the level:
    // 0 is beginning, 2 is advanced. Button 1 is OK.
    WhenOpen<CSetupDialog>([](CSetupDialog& d) {
        EXPECT_TRUE(d.IsChecked(CSetupDialog::kPlaySounds));
        EXPECT_FALSE(d.Item(CSetupDialog::kColorErrors)->isVisible());
        EXPECT_EQ(d.RadioIndex(CSetupDialog::kBeginning), 0);
        d.SetRadioIndex(CSetupDialog::kBeginning, 2);
        d.Button(1)->click();
    });
    frame->OnSetup();

    const GameState& s = frame->state;
    EXPECT_EQ(s.level, kAdvanced);
    // The callback did not touch this switch: choosing the advanced level turned it on, and the
    // fourth line of the saved file records it.
    EXPECT_EQ(s.errorlessFieldsOn, 1);
    EXPECT_EQ(s.storyFolder, "Items\\problems\\");
    EXPECT_EQ(Story().PagePath(), s.basePath + "Items\\problems\\tale.htf");
    // Content errors and errorless fields take part; every counter is 0.
    ASSERT_EQ(Story().Fields().size(), 5u);
    // The size check above makes index 4 valid. The five fields are the 3 errors and 2 errorless
    // fields that the counters below report.
    EXPECT_EQ(Story().Fields()[4]->code, "T2.1");
    EXPECT_EQ(Story().Fields()[4]->active, 1);
    for (const auto& f : Story().Fields()) {
        EXPECT_EQ(f->corrected, 0) << f->code;
    }
    EXPECT_EQ(s.grammarFixed, 0);
    EXPECT_EQ(s.hintsTaken, 0);
    EXPECT_EQ(s.incorrectButtons, 0);
    EXPECT_EQ(s.totalErrors, 3);
    EXPECT_EQ(s.errorsRemaining, 3);
    EXPECT_EQ(s.errorlessFieldCount, 2);
    EXPECT_EQ(frame->storyWindow->Caption(), "A Short Tale: 3 Errors");
    EXPECT_EQ(frame->statusBar->PaneText(0), "Hints Taken : 0");
    EXPECT_EQ(frame->statusBar->PaneText(2), "Advanced Level");
    EXPECT_EQ(ReadBytes(SettingsFile()), "off\r\non\r\noff\r\non\r\n2\r\non\r\n");
    EXPECT_TRUE(frame->QueryCommand(cmd::kErrorless).Enabled());
}

TEST_F(RecordsFrameTest, TheSameLevelWritesTheFileWithoutARestartAndCancelWritesNothing) {
    frame->LoadSettings();
    Begin();
    Correct("T3.1");
    // Deleted so that the file's mere presence tells whether the dialog wrote it.
    std::filesystem::remove(SettingsFile());

    WhenOpen<CSetupDialog>([](CSetupDialog& d) { d.Button(2)->click(); });
    frame->OnSetup();
    EXPECT_FALSE(std::filesystem::exists(SettingsFile()));

    // OK with the level unchanged: the new switch is saved, but the story goes on and the
    // correction made earlier still counts.
    WhenOpen<CSetupDialog>([](CSetupDialog& d) {
        d.SetChecked(CSetupDialog::kPlaySounds, false);
        d.Button(1)->click();
    });
    frame->OnSetup();
    EXPECT_EQ(ReadBytes(SettingsFile()), "off\r\noff\r\noff\r\noff\r\n0\r\non\r\n");
    EXPECT_EQ(frame->state.playSounds, 0);
    EXPECT_EQ(frame->state.grammarFixed, 1);
    EXPECT_EQ(Story().Fields()[0]->corrected, 1);
}

// What decides about a record is whether the game being left was played with recording on, not the
// setting that OK has just stored.
TEST_F(RecordsFrameTest, RecordingSwitchedOnWritesNoRecordAndSwitchedOffWritesOne) {
    frame->LoadSettings();
    Begin();
    const std::filesystem::path log = temp.Path() / "stats" / "abc.txt";

    // Recording on and a new level: the user ID first (asked until OK), no
    // record for a game played unrecorded.
    WhenOpen<CSetupDialog>([](CSetupDialog& d) {
        d.SetChecked(CSetupDialog::kRecordData, true);
        d.SetRadioIndex(CSetupDialog::kBeginning, 1);
        // Each callback registers the next one before it ends its own dialog, because the
        // following dialog opens within the same OnSetup call. Ending the first user ID dialog
        // with 2 cancels it, and here that brings it up again.
        WhenOpen<CUserIdDialog>([](CUserIdDialog& id) {
            WhenOpen<CUserIdDialog>([](CUserIdDialog& again) {
                again.Edit(CUserIdDialog::kId)->setText("abc");
                again.Button(1)->click();
            });
            id.End(2);
        });
        d.Button(1)->click();
    });
    frame->OnSetup();
    EXPECT_EQ(frame->state.userId, "abc");
    EXPECT_EQ(frame->state.recordData, 1);
    EXPECT_EQ(frame->state.level, kIntermediate);
    EXPECT_FALSE(std::filesystem::exists(log));

    // Recording off and a new level: the game left was recorded.
    Correct("T2.1");
    WhenOpen<CSetupDialog>([](CSetupDialog& d) {
        d.SetChecked(CSetupDialog::kRecordData, false);
        d.SetRadioIndex(CSetupDialog::kBeginning, 2);
        d.Button(1)->click();
    });
    frame->OnSetup();
    // The one correction, T2.1, appears twice in the record: in the total of corrected errors and
    // as 1/1 under Fix Content.
    const std::string text = ReadBytes(log);
    EXPECT_NE(text.find("Story: A Short Tale\r\nDifficulty level: Intermediate\r\nErrors: 3\r\n"
                        "Errors corrected: 1\r\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("Fix Content: 1/1\r\n"), std::string::npos);
    EXPECT_EQ(frame->state.recordData, 0);
}

TEST_F(RecordsFrameTest, UserIdDialogKeepsAskingUntilTheIdCanNameAFile) {
    CUserIdDialog dialog(services.messages, frame.get());
    const int result = test::RunModalWith(dialog, [&] {
        QLineEdit* edit = dialog.Edit(CUserIdDialog::kId);
        // The field itself stops at three characters, so an ID that is too long cannot be typed.
        EXPECT_EQ(edit->maxLength(), 3);
        // Each refused ID gives one message and leaves the dialog open, so the three messages
        // below come in the order typed. The fourth ID is taken with its case kept.
        for (const char* typed : {"ab", "a b", "a/b"}) {
            edit->setText(typed);
            dialog.Button(1)->click();
            EXPECT_FALSE(dialog.Ended()) << typed;
        }
        edit->setText("Ab3");
        dialog.Button(1)->click();
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(dialog.enteredId, "Ab3");
    ASSERT_EQ(services.messages.Shown().size(), 3u);
    EXPECT_EQ(services.messages.Shown()[0].text, "Three letters are needed.");
    EXPECT_EQ(services.messages.Shown()[1].text, "No Spaces Please.");
    EXPECT_EQ(services.messages.Shown()[2].icon, MessageIcon::None);
}

TEST_F(RecordsFrameTest, AboutBoxShowsItsPictureAndPlaysOnlyWithSounds) {
    for (int32_t sounds : {1, 0}) {
        // Without this the silent second round would still count the sound of the first.
        services.sound.Clear();
        CAboutBox about(services.Get(), files, frame.get());
        about.soundsOn = sounds;
        test::RunModalWith(about, [&] {
            EXPECT_EQ(about.Caption(), "About...");
            EXPECT_TRUE(about.windowFlags() & Qt::WindowStaysOnTopHint);
            about.Button(1)->click();
        });
        EXPECT_NE(about.Picture()->Picture().dib, nullptr);
        EXPECT_EQ(services.sound.PlayedSounds().size(), sounds ? 1u : 0u);
        if (sounds) {
            EXPECT_EQ(services.sound.PlayedSounds()[0].name, "items\\data\\128.wav");
        }
    }
    EXPECT_TRUE(services.messages.Shown().empty());
}

// The "on" in the third line switches recording on. StartUp shows the about box first and then
// asks for the ID. Cancelling that makes it return false, whereas the setup dialog asks again.
TEST_F(RecordsFrameTest, StartUpAsksForTheUserIdOnlyWhileRecording) {
    Write("setup.dat", "off\r\noff\r\non\r\noff\r\n0\r\n");
    frame->LoadSettings();
    WhenOpen<CAboutBox>([](CAboutBox& a) {
        WhenOpen<CUserIdDialog>([](CUserIdDialog& d) { d.End(2); });
        a.Button(1)->click();
    });
    EXPECT_FALSE(frame->StartUp());
}

}  // namespace
}  // namespace ink
