/*
 * Checks saving, opening and leaving a game through the main frame, with scripted answers in place
 * of message boxes and file dialogs. A typical test writes settings, begins a story, corrects
 * fields by the game's rules, saves, changes something and opens the save, then compares pictures
 * of the whole state taken before and after. Answers are used in the order they were queued, so
 * each has to be queued before the call that asks for it. Level, story folder, counters and field
 * lines have to agree after every load, and refused files must leave the running game as it was.
 */
#include "game/CGameStatsDlg.h"
#include "platform/ui/StatusBar.h"
#include "resources/CommandIds.h"
#include "shell/CSetupDialog.h"
#include "shell/RecordsTestSupport.h"
#include "ui/UiTestSupport.h"

namespace ink {
namespace {

using test::ReadBytes;
using test::RecordsFrameTest;
using test::WhenOpen;

// Adds settings, file dialog and state helpers to the story fixture. The story's fields lie in the
// order plain text, T3.1, plain text, T5.1, T2.1. The plain ones exist only with errorless fields
// on, and T2.1 is absent at Beginning.
class SavedGameFrameTest : public RecordsFrameTest {
protected:
    // Advanced: content errors and errorless fields.
    void BeginAdvanced() {
        // The fourth line turns errorless fields on and the fifth is the level. Three errors and
        // two stretches of plain text then make the five fields asserted below.
        Write("setup.dat", "off\r\noff\r\noff\r\non\r\n2\r\n");
        frame->LoadSettings();
        Begin();
        ASSERT_EQ(Story().Fields().size(), 5u);
    }
    // The settings as a new start would read them.
    void UseLevel(int32_t level) {
        // The errorless switch is derived from the level, so the two lines of the file cannot
        // contradict each other. Only the settings are loaded here; no story begins.
        const std::string errorless = LevelHasErrorless(level) ? "on" : "off";
        Write("setup.dat",
              "off\r\noff\r\noff\r\n" + errorless + "\r\n" + std::to_string(level) + "\r\n");
        frame->LoadSettings();
    }
    void Open(const std::filesystem::path& path) {
        // Queued first, because OpenGame asks for the file and uses the answer before it returns.
        services.fileDialogs.QueueAnswer(path);
        frame->OpenGame();
    }
    // One number per field in page order, 0 while it is uncorrected, which is also the order of
    // the field lines in a saved game.
    std::vector<int32_t> Fields() {
        std::vector<int32_t> corrected;
        for (const auto& f : Story().Fields()) {
            corrected.push_back(f->corrected);
        }
        return corrected;
    }
    void SaveAs(const std::filesystem::path& path) {
        services.fileDialogs.QueueAnswer(path);
        frame->SaveGame();
    }
    // What a restored game must bring back: counters, fields, caption, page and status bar. The
    // defaulted comparison covers every member, so one added here is compared without further
    // work, provided Take fills it.
    struct Snapshot {
        std::vector<int32_t> counters;
        std::vector<int32_t> fields;
        std::string caption, pagePath, pane0, pane1, pane2;
        bool operator==(const Snapshot&) const = default;
    };
    Snapshot Take() {
        Snapshot s;
        // Walks the table of saved counters, so a counter added to that table is compared too. The
        // total, the level and the errorless switch are appended after them.
        for (const SavedCounter& c : kSavedCounters) {
            s.counters.push_back(c.Of(frame->state));
        }
        s.counters.push_back(frame->state.totalErrors);
        s.counters.push_back(frame->state.level);
        s.counters.push_back(frame->state.errorlessFieldsOn);
        for (const auto& f : Story().Fields()) {
            s.fields.push_back(f->corrected);
        }
        s.caption = frame->storyWindow->Caption();
        s.pagePath = Story().PagePath();
        s.pane0 = frame->statusBar->PaneText(0);
        s.pane1 = frame->statusBar->PaneText(1);
        s.pane2 = frame->statusBar->PaneText(2);
        return s;
    }
};

TEST_F(SavedGameFrameTest, SaveThenRestoreGivesEverythingBack) {
    BeginAdvanced();
    Correct("T3.1");
    Correct("T0");  // an errorless field
    // Field 3 is T5.1, still uncorrected. The answer T9.9 does not fit it, so the incorrect button
    // count goes up to 1 and the field stays as it was.
    Story().SelectField(*Story().Fields()[3]);
    frame->Session().CheckAnswer("T9.9");  // an incorrect button
    frame->state.hintsTaken = 1;
    frame->Session().ShowCounters();
    const Snapshot before = Take();
    // Three errors less the one corrected. The errorless field has its own counter and does not
    // lower this number.
    EXPECT_EQ(before.caption, "A Short Tale: 2 Errors");

    SaveAs(Saved("tale.ikw"));
    ASSERT_EQ(services.fileDialogs.ShownDialogs().size(), 1u);
    const FileDialogRequest& asked = services.fileDialogs.ShownDialogs()[0].request;
    EXPECT_EQ(asked.filter, "IKW files (*.ikw)|*.ikw|");
    EXPECT_EQ(asked.defaultExtension, "ikw");
    EXPECT_EQ(asked.startFolder, temp.Path() / "Saved");
    EXPECT_TRUE(asked.confirmReplace);
    // Line by line: the stem, level 2, errorless on, 2 errors remaining, 1 errorless, then
    // content, punctuation and usage at 0, grammar 1, vocabulary and capitalization 0, 1 hint and
    // 1 incorrect button. The last five lines are the fields: the first plain text and T3.1
    // corrected, the rest not.
    EXPECT_EQ(ReadBytes(Saved("tale.ikw")),
              "tale.\r\n2\r\n1\r\n2\r\n1\r\n0\r\n0\r\n0\r\n1\r\n0\r\n0\r\n1\r\n1\r\n"
              "1\r\n1\r\n0\r\n0\r\n0\r\n");

    // A fresh start of the same story, then the saved game.
    ChooseStory();
    // Shows that the new start really cleared the state, so the equality after opening is the work
    // of the file.
    EXPECT_NE(Take(), before);
    services.fileDialogs.QueueAnswer(Saved("tale.ikw"));
    frame->OpenGame();
    EXPECT_TRUE(services.fileDialogs.ShownDialogs().back().request.mustExist);
    EXPECT_EQ(Take(), before);
    EXPECT_TRUE(frame->storyWindow->IsShown());
    EXPECT_TRUE(frame->illustrationWindow->IsShown());
    // The last correction is not part of a saved game, so there is nothing to compare right after
    // opening one.
    EXPECT_EQ(frame->state.lastCorrectionAvailable, 0);
    // Restoring twice never doubles the caption's count.
    services.fileDialogs.QueueAnswer(Saved("tale.ikw"));
    frame->OpenGame();
    EXPECT_EQ(Take(), before);
    // The streamed text is evaluated only if the assertion fails, and then the list has a first
    // message to show.
    ASSERT_TRUE(services.messages.Shown().empty()) << services.messages.Shown()[0].text;
}

TEST_F(SavedGameFrameTest, YesThenCancelSavesNothingAndNeverAsksAgain) {
    BeginAdvanced();
    // Asks nothing while no field has been corrected.
    frame->OfferSave();  // untouched: nothing to ask
    EXPECT_TRUE(services.messages.Shown().empty());
    ChooseStory();
    Correct("T3.1");
    // Without a "Saved" folder the dialog starts in the program folder.
    std::filesystem::remove(temp.Path() / "Saved");
    frame->OfferSave();  // Yes (the script's default), then Cancel in the file dialog
    // A single question and a single file dialog so far. Cancelling the dialog counts as an
    // answer, so the story is not asked about again.
    ASSERT_EQ(services.messages.Shown().size(), 1u);
    EXPECT_EQ(services.messages.Shown()[0].text, "Save your current game?");
    EXPECT_EQ(services.messages.Shown()[0].caption, "Save Game");
    EXPECT_EQ(services.messages.Shown()[0].buttons, MessageButtons::YesNo);
    ASSERT_EQ(services.fileDialogs.ShownDialogs().size(), 1u);
    EXPECT_EQ(services.fileDialogs.ShownDialogs()[0].request.startFolder, temp.Path());
    // The cancelled save must not bring the "Saved" folder back, so "Items" is the one entry left.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(temp.Path()), {}), 1);  // Items
    frame->OfferSave();
    services.messages.QueueAnswer(kResultNo);  // the quit question
    frame->ConfirmQuit();
    // The save question and the quit question. Neither the second OfferSave nor ConfirmQuit asked
    // about saving again.
    EXPECT_EQ(services.messages.Shown().size(), 2u);
    EXPECT_EQ(services.messages.Shown()[1].caption, "Quitting Inkwarden");
}

TEST_F(SavedGameFrameTest, AStemThatIsNoBareNameIsRefusedAndTheGameStays) {
    BeginAdvanced();
    Correct("T3.1");
    // With recording on and a user set, leaving the story would write a log. The check at the end
    // relies on this to show that a refused file never leaves it.
    frame->state.recordData = 1;
    frame->state.userId = "abc";
    const Snapshot before = Take();
    const std::string counters =
        "2\r\n1\r\n2\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n";
    int n = 0;
    // A path to the parent folder, an absolute path, a backslash, a name of 300 characters, and a
    // well-formed stem for which the program folder has no story.
    for (const std::string& stem :
         {std::string("../x"), std::string("/etc/passwd"), std::string("a\\b"),
          std::string(300, 'a'), std::string("gone.")}) {
        // The counter names the files and also counts the messages: bad0.ikw is written with n at
        // 0, and afterwards n is 1, the number of messages expected.
        const auto file = Saved("bad" + std::to_string(n++) + ".ikw");
        test::WriteBytes(file, std::string(stem).append("\r\n").append(counters));
        services.fileDialogs.QueueAnswer(file);
        frame->OpenGame();
        ASSERT_EQ(services.messages.Shown().size(), size_t(n)) << stem;
        const MessageRequest& m = services.messages.Shown().back();
        // Finding the text at position 0 means the message starts with it. A reason may follow, so
        // only the beginning is compared.
        EXPECT_EQ(m.text.rfind("Unable to load " + file.string(), 0), 0u) << m.text;
        EXPECT_EQ(m.caption, "File Error");
        EXPECT_EQ(Take(), before) << stem;
    }
    // A good stem in a file far too large to be a saved game.
    test::WriteBytes(Saved("huge.ikw"), "tale.\r\n" + std::string(kMaxSavedGameBytes, '1'));
    // The stem line adds seven bytes to a body that already fills kMaxSavedGameBytes, so the file
    // is over the limit although its stem names a real story.
    services.fileDialogs.QueueAnswer(Saved("huge.ikw"));
    frame->OpenGame();
    EXPECT_EQ(services.messages.Shown().back().text,
              "Unable to load " + Saved("huge.ikw").string() +
                  "\n\nThe file is larger than 1 MB, so it cannot be a saved game.");
    EXPECT_EQ(Take(), before);
    // A file that cannot be read: the message, and the game goes on.
    services.fileDialogs.QueueAnswer(Saved("missing.ikw"));
    frame->OpenGame();
    // Compared as a whole: for a file that cannot be read, no reason follows the name.
    EXPECT_EQ(services.messages.Shown().back().text,
              "Unable to load " + Saved("missing.ikw").string());
    EXPECT_EQ(Take(), before);
    EXPECT_TRUE(frame->isVisible());
    // Nothing was left, so nothing was recorded.
    EXPECT_FALSE(std::filesystem::exists(temp.Path() / "stats"));
}

TEST_F(SavedGameFrameTest, AFailedSaveKeepsTheEarlierFileByteForByte) {
    BeginAdvanced();
    Correct("T3.1");
    SaveAs(Saved("tale.ikw"));
    const std::string earlier = ReadBytes(Saved("tale.ikw"));
    // A second correction makes the new save differ from the old one, so a write that slipped
    // through would show in the bytes.
    Correct("T5.1");
    // Cleared just before the failing save, so the 0 at the end shows that the failure did not
    // mark the story as dealt with.
    Story().savePrompted = 0;
    services.fileStore.FailNextWrites(1);
    SaveAs(Saved("tale.ikw"));
    EXPECT_EQ(ReadBytes(Saved("tale.ikw")), earlier);
    ASSERT_EQ(services.messages.Shown().size(), 1u);
    EXPECT_EQ(services.messages.Shown()[0].text, "Unable to save " + Saved("tale.ikw").string());
    EXPECT_EQ(services.messages.Shown()[0].icon, MessageIcon::Exclamation);
    // Nothing was saved, so leaving the story still offers to save it.
    EXPECT_EQ(Story().savePrompted, 0);
}

TEST_F(SavedGameFrameTest, OpenSavedInTheStorySelectionRestoresAndABadOneLetsThePlayerChoose) {
    BeginAdvanced();
    Correct("T3.1");
    SaveAs(Saved("tale.ikw"));
    const Snapshot saved = Take();
    test::WriteBytes(Saved("bad.ikw"), "../x\r\n");
    ChooseStory();

    // Used in this order: the first "open saved" gets the bad file, the second the good one.
    services.fileDialogs.QueueAnswer(Saved("bad.ikw"));
    services.fileDialogs.QueueAnswer(Saved("tale.ikw"));
    auto openSaved = [](CStorySelectDlg& d) { d.Button(CStorySelectDlg::kOpenSaved)->click(); };
    // The second handler is armed inside the first, before the click, because StartGame shows the
    // selection again within the same call and gives the test no turn in between.
    WhenOpen<CStorySelectDlg>([openSaved](CStorySelectDlg& d) {
        // The refused file brings the choice back.
        WhenOpen<CStorySelectDlg>(openSaved);
        openSaved(d);
    });
    EXPECT_EQ(frame->StartGame(), 1);
    EXPECT_EQ(Take(), saved);
    // One message, for the refused file; the good one opens without any.
    ASSERT_EQ(services.messages.Shown().size(), 1u);
    const auto& dialogs = services.fileDialogs.ShownDialogs();
    EXPECT_EQ(dialogs.back().request.owner, nullptr);
    EXPECT_TRUE(dialogs.back().request.mustExist);
    EXPECT_FALSE(dialogs.back().save);
}

TEST_F(SavedGameFrameTest, RecordsAreWrittenWhenAStoryIsLeft) {
    BeginAdvanced();
    SaveAs(Saved("tale.ikw"));
    frame->state.recordData = 1;
    frame->state.userId = "xyz";
    const auto log = temp.Path() / "stats" / "xyz.txt";
    // Counts the records in the log by their "Started: " line, searching on from one character
    // past each find.
    auto records = [&] {
        const std::string text = ReadBytes(log);
        size_t count = 0;
        for (size_t at = text.find("Started: "); at != std::string::npos;
             at = text.find("Started: ", at + 1)) {
            ++count;
        }
        return count;
    };
    // An empty answer stands for Cancel. Neither a cancelled open nor a refused quit leaves the
    // story, so no log may exist after them.
    services.fileDialogs.QueueAnswer(std::nullopt);
    frame->OpenGame();  // cancelled
    services.messages.QueueAnswer(kResultNo);
    frame->ConfirmQuit();  // not confirmed
    EXPECT_FALSE(std::filesystem::exists(log));

    // New Game records first; the old story stays when the choice is cancelled.
    WhenOpen<CStorySelectDlg>([](CStorySelectDlg& d) { d.End(2); });
    frame->IssueCommand(cmd::kNewGame);
    // The record is written before the new story is chosen. Cancelling the choice does not take it
    // back, and the old page is still open.
    EXPECT_EQ(records(), 1u);
    EXPECT_EQ(Story().PagePath(), frame->state.basePath + "Items\\problems\\tale.htf");

    services.fileDialogs.QueueAnswer(Saved("tale.ikw"));
    frame->OpenGame();
    EXPECT_EQ(records(), 2u);

    services.messages.QueueAnswer(kResultYes);
    frame->ConfirmQuit();
    EXPECT_EQ(records(), 3u);
    // All 3 errors of the Advanced story are listed, although none was corrected.
    EXPECT_NE(ReadBytes(log).find("Difficulty level: Advanced\r\nErrors: 3\r\n"),
              std::string::npos);
    // Quitting takes the story window away, so Story() must not be used from here on.
    EXPECT_EQ(frame->storyWindow, nullptr);
}

// A saved game opens at the level it was saved at, from that level's folder,
// whatever the settings say: its field lines fall on the fields they were
// written for, and the log counts only the corrections made.
TEST_F(SavedGameFrameTest, ABeginningSaveOpenedAtAdvancedShowsOnlyItsCorrections) {
    UseLevel(kBeginning);
    Begin();
    // Two fields, grammar and punctuation: at this level the text has no content error and plain
    // text makes no fields.
    ASSERT_EQ(Fields(), (std::vector<int32_t>{0, 0}));
    Correct("T3.1");
    SaveAs(Saved("easy.ikw"));

    // The settings now name another level than the save, so the level found after opening has to
    // come from the file.
    UseLevel(kAdvanced);
    Open(Saved("easy.ikw"));
    EXPECT_EQ(Story().PagePath(), frame->state.basePath + "Items\\problem2\\tale.htf");
    EXPECT_EQ(frame->state.level, kBeginning);
    EXPECT_EQ(Fields(), (std::vector<int32_t>{1, 0}));
    EXPECT_EQ(frame->storyWindow->Caption(), "A Short Tale: 1 Errors");
    EXPECT_EQ(frame->statusBar->PaneText(2), "Beginning Level");

    frame->state.recordData = 1;
    frame->state.userId = "kim";
    // Answers in the order of the questions: first whether to save, then whether to quit.
    services.messages.QueueAnswer(kResultNo);   // no save
    services.messages.QueueAnswer(kResultYes);  // quit
    frame->ConfirmQuit();
    // The log follows the opened game: 2 errors as in the Beginning text, not the 3 of Advanced,
    // with 1 corrected and grammar at 1 of 1.
    EXPECT_NE(ReadBytes(temp.Path() / "stats" / "kim.txt")
                  .find("Difficulty level: Beginning\r\nErrors: 2\r\nErrors corrected: 1\r\n"
                        "Capitalization: 0/0\r\nFix Content: 0/0\r\nGrammar: 1/1\r\n"),
              std::string::npos)
        << ReadBytes(temp.Path() / "stats" / "kim.txt");
    ASSERT_EQ(services.messages.Shown().size(), 2u) << services.messages.Shown()[0].text;
}

// An Advanced save opened at Beginning keeps its fields, and the games after
// it keep the level and its folder together.
TEST_F(SavedGameFrameTest, AnAdvancedSaveOpenedAtBeginningKeepsItsLevelAndFolderTogether) {
    BeginAdvanced();
    Correct("T2.1");
    Correct("T0");
    // Here 1, 0, 0, 0, 1: T0 corrects the first plain text and T2.1 is the last field. The
    // Beginning text has only two fields, so these lines fit the Advanced text alone.
    const std::vector<int32_t> saved = Fields();
    SaveAs(Saved("hard.ikw"));

    UseLevel(kBeginning);
    Open(Saved("hard.ikw"));
    const std::string advancedText = frame->state.basePath + "Items\\problems\\tale.htf";
    EXPECT_EQ(Story().PagePath(), advancedText);
    EXPECT_EQ(Fields(), saved);
    EXPECT_EQ(frame->state.contentFixed(), 1);
    EXPECT_EQ(frame->storyWindow->Caption(), "A Short Tale: 2 Errors");

    // A story begun after the load keeps the level of the opened game, although the settings still
    // say Beginning.
    ChooseStory();
    EXPECT_EQ(frame->state.level, kAdvanced);
    EXPECT_EQ(frame->state.storyFolder, "Items\\problems\\");
    EXPECT_EQ(Story().PagePath(), advancedText);
    EXPECT_EQ(Story().Fields().size(), 5u);
    ASSERT_TRUE(services.messages.Shown().empty()) << services.messages.Shown()[0].text;
}

// Reward and Compare belong to the story they were earned in: a finished
// story left by any way that begins a story again or opens a saved game
// leaves both off.
TEST_F(SavedGameFrameTest, RewardAndCompareGoWhenAStoryBeginsAgainOrASaveOpens) {
    BeginAdvanced();
    // Saved with one error corrected, so opening it leaves 2 errors remaining and nothing earned.
    Correct("T3.1");
    SaveAs(Saved("half.ikw"));
    const std::vector<std::pair<const char*, std::function<void()>>> ways = {
        {"Open Game", [&] { Open(Saved("half.ikw")); }},
        {"Open Saved",
         [&] {
             services.fileDialogs.QueueAnswer(Saved("half.ikw"));
             WhenOpen<CStorySelectDlg>(
                 [](CStorySelectDlg& d) { d.Button(CStorySelectDlg::kOpenSaved)->click(); });
             // A failed assertion in this lambda returns from the lambda only, so the checks after
             // leave() still run.
             ASSERT_EQ(frame->StartGame(), 1);
         }},
        {"a level change",
         [&] {
             WhenOpen<CSetupDialog>([](CSetupDialog& d) {
                 // Index 1 is the second button of the group that starts at kBeginning, which is
                 // Intermediate, as asserted below.
                 d.SetRadioIndex(CSetupDialog::kBeginning, 1);
                 d.Button(1)->click();
             });
             frame->OnSetup();
             ASSERT_EQ(frame->state.level, kIntermediate);
         }},
    };
    for (const auto& [way, leave] : ways) {
        // Each way starts from a fresh story, so what the one before it left behind cannot decide
        // the result.
        ChooseStory();
        for (const char* code : {"T3.1", "T5.1", "T2.1"}) {
            Correct(code);
        }
        // Both commands must be on first; otherwise finding them off later would prove nothing.
        // The three corrections finish the story even with the plain text fields still open.
        ASSERT_TRUE(frame->QueryCommand(cmd::kReward).Enabled()) << way;
        ASSERT_TRUE(frame->QueryCommand(cmd::kLastCorrection).Enabled()) << way;
        leave();
        EXPECT_NE(frame->state.errorsRemaining, 0) << way;
        EXPECT_FALSE(frame->QueryCommand(cmd::kReward).Enabled()) << way;
        EXPECT_FALSE(frame->QueryCommand(cmd::kLastCorrection).Enabled()) << way;
    }
}

// The counts of a restored game follow its field lines, whatever the file's
// counts say, so the story can always be finished: at 0, and once.
TEST_F(SavedGameFrameTest, CountsThatDisagreeWithTheFieldLinesFollowTheFields) {
    struct Case {
        const char* name;
        const char* counts;  // errors remaining, errorless, content, punctuation, usage,
                             // grammar, vocabulary, capitalization, hints, incorrect buttons
        const char* fields;
        const char* caption;
        std::vector<int32_t> fixed;  // grammar, punctuation, content
    };
    // The story has three fields at this level: grammar, punctuation and content. In the first
    // case all are corrected, so 3 - 3 gives 0 and not 8. In the second, the oversized count is
    // set aside and one corrected field leaves 2. In the third, only the first three of the five
    // field lines have a field, so the content error alone is fixed.
    const Case cases[] = {
        {"every field corrected, a count of 8",
         "8\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n2\r\n1\r\n",
         "1\r\n1\r\n1\r\n",
         "A Short Tale: 0 Errors",
         {1, 1, 1}},
        {"a count beyond 32 bits",
         "99999999999999\r\n0\r\n0\r\n0\r\n0\r\n1\r\n0\r\n0\r\n2\r\n1\r\n",
         "1\r\n0\r\n0\r\n",
         "A Short Tale: 2 Errors",
         {1, 0, 0}},
        {"another story's counts and lines",
         "1\r\n0\r\n0\r\n0\r\n0\r\n4\r\n2\r\n0\r\n2\r\n1\r\n",
         "0\r\n0\r\n1\r\n1\r\n1\r\n",
         "A Short Tale: 2 Errors",
         {0, 0, 1}},
    };
    UseLevel(kIntermediate);
    Begin();
    for (const Case& c : cases) {
        // After the stem come level 1 and errorless off, matching the settings in use, so only the
        // counts and the field lines differ between the cases.
        test::WriteBytes(Saved("odd.ikw"),
                         std::string("tale.\r\n1\r\n0\r\n") + c.counts + c.fields);
        // Messages pile up over the cases, so each case counts from here.
        const size_t shown = services.messages.Shown().size();
        Open(Saved("odd.ikw"));
        const GameState& s = frame->state;
        EXPECT_EQ(frame->storyWindow->Caption(), c.caption) << c.name;
        EXPECT_EQ((std::vector<int32_t>{s.grammarFixed(), s.punctuationFixed(), s.contentFixed()}),
                  c.fixed)
            << c.name;
        // The third file claims 2 for vocabulary, but no corrected field has that kind, so it
        // becomes 0. Hints and incorrect buttons cannot be worked out from fields and are taken
        // from the file.
        EXPECT_EQ(s.vocabularyFixed(), 0) << c.name;
        EXPECT_EQ(s.hintsTaken, 2) << c.name;
        EXPECT_EQ(s.incorrectButtons, 1) << c.name;
        for (const char* code : {"T3.1", "T5.1", "T2.1"}) {
            // Correct fails when no uncorrected field has the code, so those restored as corrected
            // are passed over.
            if (std::any_of(Story().Fields().begin(), Story().Fields().end(),
                            [&](auto& f) { return f->code == code && !f->corrected; })) {
                Correct(code);
            }
        }
        EXPECT_EQ(s.errorsRemaining, 0) << c.name;
        // One message per case. In the first case nothing is left to correct, so the
        // congratulations have to come from opening the file itself.
        ASSERT_EQ(services.messages.Shown().size(), shown + 1) << c.name;
        EXPECT_EQ(services.messages.Shown().back().caption, "Congratulations!") << c.name;
        EXPECT_TRUE(frame->QueryCommand(cmd::kReward).Enabled()) << c.name;
    }
}

TEST_F(SavedGameFrameTest, StatisticsShowTheCountersWithTheirSign) {
    BeginAdvanced();
    Correct("T3.1");
    Correct("T0");
    frame->state.incorrectButtons = 1;
    frame->state.hintsTaken = 1;
    // Set below zero by hand to see the sign kept. Errors fixed is the sum over the kinds of
    // error: 1 for grammar and -2 for usage give -1, and the errorless correction is left out.
    frame->state.usageFixed() = -2;
    CGameStatsDlg dialog(frame->state, frame.get());
    test::RunModalWith(dialog, [&] {
        EXPECT_EQ(dialog.Caption(), "Game Statistics");
        EXPECT_EQ(dialog.ItemText(CGameStatsDlg::kErrorsFixed), "-1");
        EXPECT_EQ(dialog.ItemText(CGameStatsDlg::kGrammar), "1");
        EXPECT_EQ(dialog.ItemText(CGameStatsDlg::kUsage), "-2");
        EXPECT_EQ(dialog.ItemText(CGameStatsDlg::kIncorrectButtons), "1");
        EXPECT_EQ(dialog.ItemText(CGameStatsDlg::kHintsTaken), "1");
        EXPECT_EQ(dialog.ItemText(CGameStatsDlg::kErrorsRemaining), "2");
        EXPECT_EQ(dialog.ItemText(CGameStatsDlg::kErrorless), "1");
        // The errorless number is filled in but its item is hidden. This has to be asked while the
        // dialog is open, since in Qt the items of a closed dialog are never visible.
        EXPECT_FALSE(dialog.Item(CGameStatsDlg::kErrorless)->isVisible());
        // Ends the modal run; without it the test would wait in the dialog.
        dialog.Button(1)->click();
    });
}

}  // namespace
}  // namespace ink
