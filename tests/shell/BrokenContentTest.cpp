// The program facing content that is missing, cut short, wrong or hostile:
// after every failure it still shows a window or has ended, and every story
// that starts can be finished.

#include <gtest/gtest.h>
#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "game/CProblem.h"
#include "game/CRuleChart.h"
#include "game/CStorySelectDlg.h"
#include "hypertext/CGuide.h"
#include "pictures/CContent.h"
#include "platform/Surface.h"
#include "platform/ui/ScriptedServices.h"
#include "resources/CommandIds.h"
#include "shell/CMainFrame.h"
#include "support/HtfText.h"
#include "support/SelectionScript.h"
#include "support/ShippedItems.h"
#include "support/TempDir.h"

namespace ink {
namespace {

namespace fs = std::filesystem;
using test::FieldRecord;
using test::Lines;
using test::TextRecord;

using test::ShippedItems;

// An answer button of a rule page, followed by its rule text. The code ties it to the story fields
// that carry the same one, such as T3.1.
std::string Button(const std::string& code, const std::string& rule) {
    return Lines({"", "11", "0", code}) + TextRecord(rule, 1);
}

using test::SelectionScript;

// A program folder with two small stories, "tale." (a grammar, a content and
// a chart error) and "fable." (two grammar errors), and the rule pages that
// answer them. The folder lies one level down, so that a file beside it is
// outside the program folder.
class BrokenContentTest : public ::testing::Test {
protected:
    BrokenContentTest() : root(temp.Path() / "prog"), files(root) {
        for (const char* folder : {"data", "problems", "problem2"}) {
            fs::create_directories(root / "Items" / folder);
        }
        // After two heading lines come pairs of title and stem. The stem keeps its final dot
        // because the extension is added straight to it, as in "tale." and "htf". The order fixes
        // the choices: 0 is the tale, 1 the fable.
        Write("game.dat", "T\r\nDesk\r\nA Short Tale\r\ntale.\r\nA Fable\r\nfable.\r\n");
        Write("problems/tale.htf", TaleText());
        // The first number is the story's error count and has to equal the number of fields in the
        // text, three here. A difference brings up a message, which would upset the tests that
        // count messages.
        Write("problems/tale.dat", "3\n0\n1\n1\n0\n0\n1\n0\n");
        Write("problems/fable.htf", Lines({"A Fable"}) + FieldRecord("T3.1", "run", "ran", 1) +
                                        TextRecord("and ", 0) +
                                        FieldRecord("T3.1", "sing", "sang", 1));
        Write("problems/fable.dat", "2\n0\n2\n0\n0\n0\n0\n0\n");
        // Each story needs its picture, since a missing one ends the program.
        for (const char* stem : {"tale", "fable"}) {
            fs::copy_file(ShippedItems() / "problems" / "lighthouse.dib",
                          root / "Items" / "problems" / (std::string(stem) + ".dib"));
        }
        fs::copy_file(ShippedItems() / "HeadLogo.dib", root / "Items" / "HeadLogo.dib");
        Write("data/T3.htf", Lines({"Grammar"}) + Button("T3.1", "Verbs show the time."));
        Write("data/T2.htf", Lines({"Content"}) + Button("T2.1", "Facts must fit."));
        Write("data/T9.htf", Lines({"Hints"}) + TextRecord("Read it again.", 1));
        Write("data/T5.htf", Lines({"Punctuation", "Comma chart", "12", "1", "0", "0", "T5x.dib"}));
        fs::copy_file(ShippedItems() / "problems" / "lighthouse.dib",
                      root / "Items" / "data" / "T5x.dib");
        // The code must be the one in the tale's second field, or the chart would have no answer
        // for it.
        Write("data/T5x.btn", "T5x.1\n10\n10\n");
        // Title and text both carry the word SECRET, so a search for it notices either one being
        // shown.
        std::ofstream(temp.Path() / "secret.htf") << "SECRET-TITLE\nSECRET-TEXT\n13\n1\n";

        frame = std::make_unique<CMainFrame>(services.Get(), files);
        frame->state.level = kIntermediate;
        frame->state.storyFolder = "Items\\problems\\";
        frame->CreateBars();
        frame->PlaceOuter(QRect(0, 0, 740, 580));
        frame->show();
        frame->ArrangeWindows(true);
    }

    // The order of the fields matters to the tests: field 0 is the grammar error, field 1 the
    // chart error and field 2 the content error.
    static std::string TaleText() {
        return Lines({"A Short Tale"}) + TextRecord("The dog ", 0) +
               FieldRecord("T3.1", "run", "ran", 0) + TextRecord(" home", 0) +
               FieldRecord("T5x.1", " and", ", and", 1) +
               FieldRecord("T2.1", "Cats bark.", "Dogs bark.", 1);
    }
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(root / "Items" / name, std::ios::binary) << text;
    }
    // Starts a game while the script answers the selection dialog. Each choice is a row for one
    // showing of the dialog, and -1 cancels, so {1, -1} picks the fable and then gives up when
    // asked again. The result is 1 if a story started and 0 if not.
    int Start(std::initializer_list<SelectionScript::Choice> choices) {
        SelectionScript script(choices);
        return frame->StartGame();
    }
    // Looks the page up through the frame at each call, so it follows the frame's current story
    // window.
    StoryPage& Story() { return frame->storyWindow->Story(); }
    // The program is still there for the player, or it has ended.
    void ExpectShownOrEnded() {
        EXPECT_TRUE(frame->Ended() || frame->isVisible());
        if (frame->Ended()) {
            EXPECT_FALSE(frame->isVisible());
        }
    }
    // Compares whole captions, while Shown looks for a part of the message text. Both go through
    // everything logged since the last Clear, so a test that repeats its steps clears the log
    // first.
    size_t Count(const std::string& caption) const {
        size_t n = 0;
        for (const MessageRequest& m : services.messages.Shown()) {
            n += m.caption == caption ? 1 : 0;
        }
        return n;
    }
    bool Shown(const std::string& text) const {
        for (const MessageRequest& m : services.messages.Shown()) {
            if (m.text.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
    // Corrects every error by the hints, as a player stuck on each would.
    void PlayByHints() {
        // One error can take several hints, as the first may just open the right page. The limit
        // of 60 steps keeps a story that cannot be finished from looping forever; the caller's own
        // checks then fail.
        for (int step = 0; step < 60 && !frame->Ended(); ++step) {
            if (Story().UncorrectedErrors() == 0) {
                return;
            }
            frame->IssueCommand(cmd::kSeeErrorRule);
            GuidePage& guide = frame->guideWindow->Guide();
            // The answer blinks either on a page of the guide or on the rule chart, depending on
            // the kind of error. If neither shows one yet, the next round asks for another hint.
            if (guide.blinking) {
                frame->guideWindow->AnswerButtonWidget(size_t(guide.blinkButton))->click();
            } else if (frame->ruleChart->IsShown() && frame->ruleChart->Chart().flashing) {
                frame->ruleChart->ButtonWidget(size_t(frame->ruleChart->Chart().flashIndex))
                    ->click();
            }
            ExpectShownOrEnded();
        }
    }

    // The order of these members matters: files is built from root, and root from temp. The frame
    // comes last so that it is destroyed first, while the services and the folder it works with
    // still exist.
    test::TempDir temp;
    fs::path root;
    FileLookup files;
    ScriptedServices services;
    std::unique_ptr<CMainFrame> frame;
};

TEST_F(BrokenContentTest, AMissingStoryPictureEndsTheProgramAfterItsMessage) {
    fs::remove(root / "Items" / "problems" / "tale.dib");
    EXPECT_EQ(Start({0}), 0);
    EXPECT_TRUE(Shown("Error creating palette from DIB."));
    EXPECT_TRUE(frame->Ended());
    ExpectShownOrEnded();
    // Nothing more is asked of a program that has ended.
    EXPECT_EQ(frame->StartGame(), 0);
}

TEST_F(BrokenContentTest, AMissingGuidePictureEndsTheProgramToo) {
    ASSERT_EQ(Start({0}), 1);
    frame->IssueCommand(cmd::kGrammar);
    HtfLink link;
    // The link is made by hand, so no rule page has to contain a broken one.
    link.target = "nothing.dib";
    link.opensPicture = 1;
    frame->guideWindow->Guide().OnLinkClick(link);
    EXPECT_TRUE(Shown("Error creating palette from DIB."));
    EXPECT_TRUE(frame->Ended());
    ExpectShownOrEnded();
    frame->IssueCommand(cmd::kGrammar);
    // One message in all: the command after the end adds none, and with nothing corrected there is
    // no offer to save either.
    EXPECT_EQ(services.messages.Shown().size(), 1u);
}

TEST_F(BrokenContentTest, AFatalPictureErrorOffersToSaveTheGameInProgressFirst) {
    ASSERT_EQ(Start({0}), 1);
    // One correction, so that there is something worth saving.
    GuidePage& guide = frame->guideWindow->Guide();
    // Asks for up to six hints and stops at the first correction, when the remaining count drops
    // below the total.
    for (int step = 0; step < 6 && frame->state.errorsRemaining == frame->state.totalErrors;
         ++step) {
        frame->IssueCommand(cmd::kSeeErrorRule);
        if (guide.blinking) {
            frame->guideWindow->AnswerButtonWidget(size_t(guide.blinkButton))->click();
        }
    }
    ASSERT_LT(frame->state.errorsRemaining, frame->state.totalErrors);
    // Errors must be left over too, or the story would be finished instead of in progress.
    ASSERT_GT(frame->state.errorsRemaining, 0);

    const fs::path saved = root / "Saved" / "before.ikw";
    fs::create_directories(saved.parent_path());
    services.messages.Clear();
    // The answers are used in the order the messages come up, and all are queued beforehand
    // because the messages appear inside OnLinkClick.
    services.messages.QueueAnswer(kResultOk);   // the picture's error
    services.messages.QueueAnswer(kResultYes);  // "Save your current game?"
    services.fileDialogs.QueueAnswer(saved);
    HtfLink link;
    link.target = "nothing.dib";
    link.opensPicture = 1;
    guide.OnLinkClick(link);
    EXPECT_TRUE(frame->Ended());
    EXPECT_TRUE(Shown("Save your current game?"));
    EXPECT_TRUE(fs::exists(saved));
    ExpectShownOrEnded();
}

TEST_F(BrokenContentTest, TheGuideOutOfMemoryOnlyHidesTheGuide) {
    ASSERT_EQ(Start({0}), 1);
    frame->IssueCommand(cmd::kGrammar);
    // The pointer is kept to show afterwards that the frame still holds the same guide and has not
    // replaced it.
    CGuide* guide = frame->guideWindow;
    services.messages.QueueAnswer(kResultOk);
    services.messages.QueueAnswer(kResultNo);  // not quitting after all
    guide->Guide().MemoryFailure();
    // Gives events posted during the failure their turn, so that the checks see the state after
    // them.
    QApplication::processEvents();
    EXPECT_EQ(frame->guideWindow, guide);
    EXPECT_FALSE(guide->IsShown());
    EXPECT_EQ(Count("Out of Memory!"), 1u);
    EXPECT_EQ(Count("Quitting Inkwarden"), 1u);
    ExpectShownOrEnded();
    EXPECT_FALSE(frame->Ended());
    // The next topic command uses the same, living guide.
    frame->IssueCommand(cmd::kContent);
    EXPECT_TRUE(frame->guideWindow->IsShown());
}

TEST_F(BrokenContentTest, AFirstStoryWithoutItsTextOffersTheChoiceAgain) {
    fs::remove(root / "Items" / "problems" / "tale.htf");
    // The script is made here and not through Start, because its count of opened dialogs is read
    // afterwards.
    SelectionScript script({0, 1});
    EXPECT_EQ(frame->StartGame(), 1);
    EXPECT_EQ(script.opened, 2);
    EXPECT_TRUE(Shown("Unable to load " + frame->state.basePath + "Items\\problems\\tale.htf"));
    // A missing text must be reported as such and not be taken for a lack of memory.
    EXPECT_EQ(Count("Out of Memory!"), 0u);
    EXPECT_EQ(frame->state.storyName, "fable.");
    EXPECT_EQ(frame->storyWindow->Caption(), "A Fable: 2 Errors");
    ExpectShownOrEnded();
}

// A story too tall for its page picture: the out-of-memory rule closes the
// program from inside the start of the story, which then stops.
TEST_F(BrokenContentTest, RunningOutOfMemoryWhileAStoryStartsEndsTheProgramCleanly) {
    std::string field = Lines({"", "14", "1", "T3.1", "start"});
    // Each round adds one pair of lines to a single field, so the page grows very tall while the
    // story holds just one error.
    for (int i = 0; i < 12000; ++i) {
        field += Lines({"0", "0", "a", "0", "0", "b"});
    }
    Write("problems/fable.htf", Lines({"Tall"}) + field + Lines({"end"}));
    EXPECT_EQ(Start({1}), 0);
    EXPECT_EQ(Count("Out of Memory!"), 1u);
    EXPECT_TRUE(frame->Ended());
    ExpectShownOrEnded();
    // Events still waiting when the program ended are delivered here, while the frame object
    // exists.
    QApplication::processEvents();
}

TEST_F(BrokenContentTest, AStoryThatCannotStartLeavesThePreviousGameWhole) {
    ASSERT_EQ(Start({0}), 1);
    // Corrects the grammar error by hand, which takes the count from three to two. The reward flag
    // is then set directly, so that losing either one would show.
    Story().SelectField(*Story().Fields()[0]);
    frame->IssueCommand(cmd::kGrammar);
    frame->guideWindow->AnswerButtonWidget(0)->click();
    frame->state.rewardAvailable = 1;
    ASSERT_EQ(frame->state.errorsRemaining, 2);
    const std::string caption = frame->storyWindow->Caption();

    // Both ways of failing must leave the old game alone, so a new story has to prove loadable
    // before anything of the running one is given up. The second round starts from what the first
    // left behind, which checks that too.
    for (const char* broken : {"missing", "empty"}) {
        SCOPED_TRACE(broken);
        services.messages.Clear();
        if (std::string(broken) == "missing") {
            fs::remove(root / "Items" / "problems" / "fable.htf");
        } else {
            Write("problems/fable.htf", "");
        }
        // The broken fable is chosen first, then the dialog that comes back is cancelled.
        EXPECT_EQ(Start({1, -1}), 0);
        ASSERT_EQ(services.messages.Shown().size(), 1u);
        EXPECT_NE(services.messages.Shown()[0].text.find("fable.htf"), std::string::npos);
        EXPECT_EQ(frame->state.storyName, "tale.");
        EXPECT_EQ(frame->state.errorsRemaining, 2);
        EXPECT_EQ(frame->state.grammarFixed(), 1);
        EXPECT_EQ(frame->state.rewardAvailable, 1);
        EXPECT_EQ(frame->storyWindow->Caption(), caption);
        EXPECT_EQ(Story().Fields()[0]->corrected, 1);
        EXPECT_TRUE(frame->storyWindow->IsShown());
        ExpectShownOrEnded();
    }
}

TEST_F(BrokenContentTest, CancellingNewGameAfterAFinishedStoryKeepsTheReward) {
    ASSERT_EQ(Start({1}), 1);
    PlayByHints();
    ASSERT_EQ(frame->state.rewardAvailable, 1);
    // Opening the selection must not touch the reward, because the player can still cancel it.
    EXPECT_EQ(Start({-1}), 0);
    EXPECT_EQ(frame->state.rewardAvailable, 1);
    // A story that does start takes it away.
    EXPECT_EQ(Start({1}), 1);
    EXPECT_EQ(frame->state.rewardAvailable, 0);
}

// An error list that is missing, empty, cut short or counts too many: the
// file is named, and the story still ends at its last error, once.
TEST_F(BrokenContentTest, AStoryEndsAtItsLastErrorWhateverItsErrorListSays) {
    struct Case {
        const char* name;
        const char* list;  // nullptr: no file
        const char* message;
    } const cases[] = {
        {"missing", nullptr, "Unable to find "},
        {"empty", "", "counts 0 errors, but the story"},
        {"cut short", "1\n", "counts 1 errors, but the story"},
        {"too many", "5\n0\n2\n0\n0\n0\n0\n0\n", "counts 5 errors, but the story"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the list written by the round before, so that the case without a list really has
        // none.
        fs::remove(root / "Items" / "problems" / "fable.dat");
        if (c.list) {
            Write("problems/fable.dat", c.list);
        }
        services.messages.Clear();
        ASSERT_EQ(Start({1}), 1);
        EXPECT_TRUE(Shown(c.message));
        EXPECT_TRUE(Shown("fable.dat"));
        // Hints must work even where the list counts no errors, or PlayByHints could not move at
        // all.
        EXPECT_TRUE(frame->QueryCommand(cmd::kSeeErrorRule).Enabled());
        PlayByHints();
        EXPECT_EQ(Story().UncorrectedErrors(), 0);
        // The end has to follow the fields of the story, not the count in the list. With a list of
        // 1, the count is used up at the first correction while one field is still wrong; with 5,
        // three would remain after both are corrected.
        EXPECT_EQ(Count("Congratulations!"), 1u);
        EXPECT_EQ(frame->state.rewardAvailable, 1);
        ExpectShownOrEnded();
    }
}

TEST_F(BrokenContentTest, AStoryCutShortIsNamedAndCanBeFinished) {
    const std::string text = TaleText();
    // The cut falls inside the second field's record, so just the grammar field before it is read
    // whole.
    Write("problems/tale.htf", text.substr(0, text.find("T5x.1")));
    ASSERT_EQ(Start({0}), 1);
    EXPECT_TRUE(Shown("counts 3 errors, but the story " + frame->state.basePath +
                      "Items\\problems\\tale.htf holds 1"));
    PlayByHints();
    EXPECT_EQ(Count("Congratulations!"), 1u);
    // The count began at the list's three and dropped by one. The story ends all the same, as its
    // one field is corrected.
    EXPECT_EQ(frame->state.errorsRemaining, 2);
}

TEST_F(BrokenContentTest, AHintAfterTheCategoryButtonGoesOnToTheAnswer) {
    ASSERT_EQ(Start({0}), 1);
    Story().SelectField(*Story().Fields()[2]);  // the content error
    frame->IssueCommand(cmd::kContent);
    ASSERT_TRUE(frame->guideWindow->IsShown());
    // Opening the right topic by its button does the work of the first hint, so this single hint
    // already reaches the blinking answer and is the only one counted.
    frame->IssueCommand(cmd::kSeeErrorRule);
    EXPECT_EQ(frame->guideWindow->Guide().blinking, 1);
    EXPECT_EQ(frame->state.hintsTaken, 1);
}

TEST_F(BrokenContentTest, QuittingClosesTheHelpWindowToo) {
    ASSERT_EQ(Start({0}), 1);
    frame->IssueCommand(cmd::kInstructions);
    frame->ConfirmQuit();
    // The help window is closed by its own request to the help service, and exactly one is
    // expected.
    EXPECT_EQ(services.help.Closes(), 1);
    EXPECT_TRUE(frame->Ended());
    ExpectShownOrEnded();
}

TEST_F(BrokenContentTest, PrintingLeavesTheAnswerButtonsShown) {
    ASSERT_EQ(Start({0}), 1);
    frame->IssueCommand(cmd::kGrammar);
    QPushButton* button = frame->guideWindow->AnswerButtonWidget(0);
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isVisible());
    frame->guideWindow->Print();
    // Makes sure that something was printed, since otherwise the button's staying visible would
    // prove nothing.
    ASSERT_FALSE(services.printing.Pages().empty());
    EXPECT_TRUE(button->isVisible());
}

TEST_F(BrokenContentTest, TheHighlightedStoryIsTheOneOKTakes) {
    CStorySelectDlg dialog(services.Get(), files, frame.get());
    // Must be set before RunModal, which does not return until the dialog closes; the timer fires
    // from inside it.
    QTimer::singleShot(0, [&dialog] {
        // What the list's focus does: a current row, not yet selected.
        dialog.List(CStorySelectDlg::kList)->setCurrentRow(0, QItemSelectionModel::NoUpdate);
        dialog.Button(1)->click();
    });
    EXPECT_EQ(dialog.RunModal(), 1);
    std::string stem;
    ASSERT_EQ(dialog.ChosenStem(stem), 1);
    EXPECT_EQ(stem, "tale.");
}

TEST_F(BrokenContentTest, TheSelectionShowsItsLogoWhole) {
    CStorySelectDlg dialog(services.Get(), files, frame.get());
    int logoHeight = 0;
    QTimer::singleShot(0, [&] {
        // The height is read while the dialog is up and laid out, and End then lets RunModal
        // return.
        logoHeight = dialog.Item(CStorySelectDlg::kLogo)->height();
        dialog.End(2);
    });
    dialog.RunModal();
    // The shipped logo is 107 pixels high.
    EXPECT_GE(logoHeight, 107);
}

// A story scrolled to its end still shows its last rows, and every scroll
// position starts at the top of a row.
TEST_F(BrokenContentTest, AStoryScrollsByItsRows) {
    std::string text = Lines({"Long"});
    // Each text makes one row with two fields, so 40 rows carry the 80 errors that the list below
    // counts.
    for (int i = 0; i < 40; ++i) {
        text += TextRecord("Row " + std::to_string(i) + " ", 0) +
                FieldRecord("T3.1", "run", "ran", 0) + TextRecord(" and ", 0) +
                FieldRecord("T3.1", "sing", "sang", 0) + TextRecord(" end.", 1);
    }
    Write("problems/fable.htf", text);
    Write("problems/fable.dat", "80\n0\n80\n0\n0\n0\n0\n0\n");
    ASSERT_EQ(Start({1}), 1);
    StoryPage& story = Story();
    ASSERT_EQ(story.Rows().size(), 40u);
    frame->storyWindow->Story().Scroll(HtfPage::ScrollRequest::Bottom);
    // The bottom position is the last row's index, 39 of 0 to 39, which puts that row at the top
    // of the window.
    EXPECT_EQ(story.ScrollPos(), 39);
    auto client = Surface::Create(300, 200);
    story.Paint(*client);
    bool ink = false;
    // Looks for one dark pixel in the top 40 lines, where the last row should be. The search stops
    // at the first one found.
    for (int y = 0; y < 40 && !ink; ++y) {
        for (int x = 0; x < 300 && !ink; ++x) {
            ink = qGray(client->Image().pixel(x, y)) < 128;
        }
    }
    EXPECT_TRUE(ink) << "the last row is not in view";
    // Each row is one body line high and starts 5 pixels down.
    for (int32_t pos : {1, 7, 39}) {
        story.SetScrollPos(pos);
        EXPECT_EQ(story.VisibleTop(), 5 + pos * story.Metrics().bodyHeight);
    }
    // A hint that scrolls to an error lands on a row as well.
    story.Fields()[30]->corrected = 0;
    // The fields are marked directly, without playing, so field 30 becomes the first error. With
    // two fields to a row it opens the sixteenth row.
    for (size_t i = 0; i < 30; ++i) {
        story.Fields()[i]->corrected = 1;
    }
    story.SelectFirstError();
    // The page stops three rows before the error, so the player sees some text above it.
    EXPECT_EQ(story.ScrollPos(), story.Fields()[30]->lineIndex - 3);
    EXPECT_EQ(story.VisibleTop(), 5 + story.ScrollPos() * story.Metrics().bodyHeight);
}

// The last step of a hint: the right button blinks between two plainly
// different faces.
TEST_F(BrokenContentTest, TheBlinkingButtonIsPlainToSee) {
    ASSERT_EQ(Start({0}), 1);
    Story().SelectField(*Story().Fields()[0]);
    // The first hint opens the rule page and the second sets its answer blinking.
    frame->IssueCommand(cmd::kSeeErrorRule);
    frame->IssueCommand(cmd::kSeeErrorRule);
    ASSERT_EQ(frame->guideWindow->Guide().blinking, 1);
    QPushButton* button = frame->guideWindow->AnswerButtonWidget(0);
    // The average gray of the button as drawn, so the test judges what a player sees and not just
    // the button's state.
    auto brightness = [button] {
        const QImage face = button->grab().toImage();
        double sum = 0;
        for (int y = 0; y < face.height(); ++y) {
            for (int x = 0; x < face.width(); ++x) {
                sum += qGray(face.pixel(x, y));
            }
        }
        return sum / (face.width() * face.height());
    };
    const double normal = brightness();
    // The blink moves only when the scripted timers are fired: once presses the button, once more
    // releases it.
    services.timers.FireAll();
    ASSERT_TRUE(button->isDown());
    const double pushed = brightness();
    // The change is measured against the normal face: with a normal average of 200, the pressed
    // one must differ by more than 40.
    EXPECT_GT(std::abs(normal - pushed) / normal, 0.2) << normal << " " << pushed;
    services.timers.FireAll();
    EXPECT_FALSE(button->isDown());
    EXPECT_NEAR(brightness(), normal, normal * 0.03);
}

// Names from content that point outside the program folder find nothing:
// the player sees the message of a missing file and no byte of the file.
TEST_F(BrokenContentTest, ContentNamesCannotReachOutsideTheProgramFolder) {
    const std::string outside = (temp.Path() / "secret.htf").string();
    // Three steps up from Items/problems lead to the folder of secret.htf. The absolute name drops
    // its last three letters because the game adds the extension. The last name hides its path
    // behind a NUL and takes one step more, to undo the part before it.
    const std::string names[] = {"..\\..\\..\\secret.", "../../../secret.",
                                 outside.substr(0, outside.size() - 3),
                                 std::string("tale.htf\0", 9) + "/../../../../secret."};
    for (const std::string& stem : names) {
        SCOPED_TRACE(stem);
        Write("game.dat", "T\r\nDesk\r\nEscape\r\n" + stem + "\r\n");
        services.messages.Clear();
        // The only story fails to load, so the selection comes back and is cancelled.
        EXPECT_EQ(Start({0, -1}), 0);
        EXPECT_TRUE(Shown("Unable to load "));
        EXPECT_FALSE(Shown("SECRET"));
        EXPECT_EQ(frame->storyWindow->Caption().find("SECRET"), std::string::npos);
        ExpectShownOrEnded();
    }
    // A link of a rule page.
    Write("game.dat", "T\r\nDesk\r\nA Short Tale\r\ntale.\r\n");
    ASSERT_EQ(Start({0}), 1);
    frame->IssueCommand(cmd::kGrammar);
    GuidePage& guide = frame->guideWindow->Guide();
    // Links carry full names, extension included, because nothing is added to them. The length 30
    // takes in the NUL and everything after it.
    for (const std::string& target : {std::string("..\\..\\..\\secret.htf"), outside,
                                      std::string("T3.htf\0/../../../../secret.htf", 30)}) {
        HtfLink link;
        link.target = target;
        guide.OnLinkClick(link);
        EXPECT_NE(guide.Caption().find("Rules"), std::string::npos);
        // The caption alone is not enough, so the text of every element on the page is searched as
        // well.
        for (const HtfElement& e : guide.Elements()) {
            EXPECT_EQ(e.text.find("SECRET"), std::string::npos);
        }
    }
    EXPECT_FALSE(Shown("SECRET"));
    ExpectShownOrEnded();
}

}  // namespace
}  // namespace ink
