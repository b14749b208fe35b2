/*
 * Plays a tiny three-error story through the real main frame, by commands and clicks, by keys
 * alone and through the accessibility interfaces. The fixture writes the story, its rule pages and
 * a chart into a temporary folder, then starts the game, so each test begins with the story open
 * and nothing corrected. An error is fixed by selecting its field, opening a page or chart and
 * pressing the button whose code equals the field's. Scripted timers, messages and announcements
 * let the tests step the blinking by hand and read what the player was told.
 */
#include <gtest/gtest.h>
#include <QAccessible>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "game/CProblem.h"
#include "game/CRuleChart.h"
#include "game/CStorySelectDlg.h"
#include "hypertext/CGuide.h"
#include "pictures/CContent.h"
#include "platform/ui/AccessibleFactory.h"
#include "platform/ui/ScriptedServices.h"
#include "platform/ui/StatusBar.h"
#include "resources/CommandIds.h"
#include "reward/CHighScoreDlg.h"
#include "reward/CRewardGameDlg.h"
#include "reward/RewardSupport.h"
#include "shell/CMainFrame.h"
#include "support/HtfText.h"
#include "support/TempDir.h"

namespace ink {
namespace {

using test::FieldRecord;
using test::Lines;
using test::TextRecord;

// Builds an answer button followed by the text of its rule. The code is what ties it to the story:
// a button made with "T3.1" is the right answer for a field recorded with "T3.1" and a wrong one
// for the others.
std::string Button(const std::string& code, const std::string& rule) {
    return Lines({"", "11", "0", code}) + TextRecord(rule, 1);
}

// A small program folder: a story with a grammar, a content and a chart
// error, and the rule pages that answer them.
class PlayStoryTest : public ::testing::Test {
protected:
    // All files are written before the frame is made and the game started, because StartGame loads
    // the story from them. The level and story folder are also set first, so that the game opens
    // at Intermediate with content errors counted, which gives the three errors the tests rely on.
    PlayStoryTest() : files(temp.Path()) {
        const auto items = temp.Path() / "Items";
        const auto shipped =
            std::filesystem::path(INKWARDEN_FIXTURES).parent_path().parent_path() / "Items";
        for (const char* folder : {"data", "problems", "problem2"}) {
            std::filesystem::create_directories(items / folder);
        }
        Write("game.dat", "T\r\nDesk\r\nA Short Tale\r\ntale.\r\n");
        // Reads "The dog run home and Cats bark." Field 0 is the grammar error, field 1 the chart
        // error and field 2 the content error; the tests use these indexes throughout. The wrong
        // words come before the right ones in a field record.
        const std::string story = Lines({"A Short Tale"}) + TextRecord("The dog ", 0) +
                                  FieldRecord("T3.1", "run", "ran", 0) + TextRecord(" home", 0) +
                                  FieldRecord("T5x.1", " and", ", and", 1) +
                                  FieldRecord("T2.1", "Cats bark.", "Dogs bark.", 1);
        Write("problems/tale.htf", story);
        Write("problems/tale.dat", "3\n0\n1\n1\n0\n0\n1\n0\n");
        std::filesystem::copy_file(shipped / "problems" / "lighthouse.dib",
                                   items / "problems" / "tale.dib");
        std::filesystem::copy_file(shipped / "HeadLogo.dib", items / "HeadLogo.dib");
        Write("data/T3.htf", Lines({"Grammar"}) + Button("T3.1", "Verbs show the time."));
        Write("data/T2.htf", Lines({"Content"}) + Button("T2.1", "Facts must fit."));
        Write("data/T9.htf", Lines({"Hints"}) + TextRecord("Read it again.", 1));
        // The page's one link leads to a picture instead of another page, and following it opens
        // the rule chart.
        Write("data/T5.htf", Lines({"Punctuation", "Comma chart", "12", "1", "0", "0", "T5x.dib"}));
        std::filesystem::copy_file(shipped / "problems" / "lighthouse.dib",
                                   items / "data" / "T5x.dib");
        // Gives the chart two buttons. The first has the code of field 1, so pressing button 0 on
        // the chart corrects the comma.
        Write("data/T5x.btn", "T5x.1\n10\n10\nT5x.2\n10\n40\n");

        frame = std::make_unique<CMainFrame>(services.Get(), files);
        frame->state.level = kIntermediate;
        frame->state.storyFolder = "Items\\problems\\";
        frame->CreateBars();
        frame->PlaceOuter(QRect(0, 0, 740, 580));
        frame->show();
        frame->ArrangeWindows(true);
        // Queued ahead of StartGame, which stays in the modal dialog until this lambda picks the
        // story and presses the button.
        QTimer::singleShot(0, [] {
            auto* dialog = qobject_cast<CStorySelectDlg*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            dialog->SetListSelection(CStorySelectDlg::kList, 0);
            dialog->Button(1)->click();
        });
        // A constructor can hold EXPECT but not ASSERT, whose return statement the language
        // forbids here. A failed start is therefore recorded and the test body still runs.
        EXPECT_EQ(frame->StartGame(), 1);
    }

    void Write(const std::string& name, const std::string& text) {
        // Binary mode keeps the line ends exactly as given, which differ from file to file. An
        // existing file is replaced, which the reward test uses to swap its word list; the folder
        // must already exist.
        std::ofstream(temp.Path() / "Items" / name, std::ios::binary) << text;
    }
    StoryPage& Story() { return frame->storyWindow->Story(); }
    void Click(size_t field) {
        // Uses the rectangle in force, as a corrected field may lie elsewhere than its uncorrected
        // one. The scroll position is taken off to get from document to window coordinates, and
        // the 2 moves the point off the edge.
        const Rect r = Story().Fields()[field]->RectInForce(Story().Fields()[field]->segments[0]);
        Story().HitTest(r.left + 2, r.top + 2 - Story().VisibleTop());
    }
    void Press(int command) {
        // Demands that the command is enabled, as a player could not choose it otherwise. A
        // failure returns from Press alone: the command is not issued, but the calling test goes
        // on. PressGuideButton stops in the same way.
        ASSERT_TRUE(frame->QueryCommand(command).Enabled()) << command;
        frame->IssueCommand(command);
    }
    void PressGuideButton(size_t i) {
        QPushButton* b = frame->guideWindow->AnswerButtonWidget(i);
        ASSERT_NE(b, nullptr);
        b->click();
    }

    // Declared so that the frame, last in the list, is destroyed first, while the services, lookup
    // and folder still exist.
    test::TempDir temp;
    FileLookup files;
    ScriptedServices services;
    std::unique_ptr<CMainFrame> frame;
};

TEST_F(PlayStoryTest, FromSelectionToCongratulation) {
    EXPECT_EQ(frame->storyWindow->Caption(), "A Short Tale: 3 Errors");

    // A wrong answer counts and keeps the selection.
    Click(1);
    Press(cmd::kGrammar);
    EXPECT_TRUE(frame->guideWindow->IsShown());
    EXPECT_EQ(frame->guideWindow->Guide().PagePath(),
              frame->state.basePath + "Items\\data\\T3.htf");
    PressGuideButton(0);
    EXPECT_EQ(frame->state.incorrectButtons, 1);
    EXPECT_EQ(frame->statusBar->PaneText(1), "Incorrect Buttons Selected : 1");
    EXPECT_EQ(Story().SelectedField(), Story().Fields()[1].get());

    // A right answer corrects, recounts and hides the guide.
    Click(0);
    PressGuideButton(0);
    EXPECT_EQ(Story().Fields()[0]->corrected, 1);
    EXPECT_EQ(frame->storyWindow->Caption(), "A Short Tale: 2 Errors");
    EXPECT_FALSE(frame->guideWindow->IsShown());
    EXPECT_EQ(frame->state.grammarFixed(), 1);
    EXPECT_TRUE(frame->QueryCommand(cmd::kLastCorrection).Enabled());

    // The content error through the hints: hint page, content page, the flashing answer.
    Click(2);
    Press(cmd::kSeeErrorRule);
    // Pages reached by hints or links have a path that starts at "Items", whereas a page opened
    // from its own command, as above, carries basePath in front.
    EXPECT_EQ(frame->guideWindow->Guide().PagePath(), "Items\\data\\T9.htf");
    Press(cmd::kSeeErrorRule);
    EXPECT_EQ(frame->guideWindow->Guide().PagePath(), "Items\\data\\T2.htf");
    Press(cmd::kSeeErrorRule);
    EXPECT_EQ(frame->guideWindow->Guide().blinking, 1);
    EXPECT_EQ(frame->state.hintsTaken, 3);
    EXPECT_EQ(frame->statusBar->PaneText(0), "Hints Taken : 3");
    // Blinking is driven by the scripted timers, so nothing changes on the button until they are
    // fired; one round puts it in the pressed phase.
    services.timers.FireAll();
    EXPECT_TRUE(frame->guideWindow->AnswerButtonWidget(0)->isDown());
    PressGuideButton(0);
    EXPECT_EQ(frame->state.contentFixed(), 1);

    // The chart error: a link from the punctuation page opens the chart.
    Click(1);
    Press(cmd::kPunctuation);
    const HtfLink link = frame->guideWindow->Guide().Links().at(0);
    frame->guideWindow->Guide().OnLinkClick(link);
    ASSERT_TRUE(frame->ruleChart->IsShown());
    ASSERT_EQ(frame->ruleChart->Chart().buttons.size(), 2u);
    // Has to hold before the last answer, since the congratulation is later expected to be the
    // single message. The text is printed only if the check fails, so indexing the list is sound.
    ASSERT_TRUE(services.messages.Shown().empty()) << services.messages.Shown()[0].text;
    frame->ruleChart->ButtonWidget(0)->click();

    EXPECT_EQ(frame->state.errorsRemaining, 0);
    EXPECT_EQ(frame->state.punctuationFixed(), 1);
    EXPECT_EQ(frame->storyWindow->Caption(), "A Short Tale: 0 Errors");
    // The third correction brings the count to zero, and that same click raises the congratulation
    // and makes the reward available.
    ASSERT_EQ(services.messages.Shown().size(), 1u);
    EXPECT_EQ(services.messages.Shown()[0].caption, "Congratulations!");
    EXPECT_EQ(frame->state.rewardAvailable, 1);
    EXPECT_FALSE(frame->QueryCommand(cmd::kSeeErrorRule).Enabled());
}

TEST_F(PlayStoryTest, BackReturnsThroughFollowedLinks) {
    Press(cmd::kPunctuation);
    GuidePage& guide = frame->guideWindow->Guide();
    Write("data/T3a.htf", Lines({"More"}));
    // A link made by hand, as the punctuation page has none to another page; its target is all
    // that is set.
    HtfLink link;
    link.target = "T3.htf";
    guide.OnLinkClick(link);
    EXPECT_EQ(guide.PagePath(), "Items\\data\\T3.htf");
    EXPECT_TRUE(frame->QueryCommand(cmd::kBack).Enabled());
    Press(cmd::kBack);
    // Back restores the path as the command first gave it, basePath included.
    EXPECT_EQ(guide.PagePath(), frame->state.basePath + "Items\\data\\T5.htf");
}

// A right answer pressed in the orange phase of its blink leaves the button
// drawn plain, on guide pages and on the rule chart: the next hint on the same
// page must not show a second, stale orange button.
TEST_F(PlayStoryTest, ARightAnswerPressedWhileOrangeLeavesNoButtonOrange) {
    // A button counts as orange when it has a style sheet of its own; a missing button counts as
    // plain.
    auto orange = [](const QPushButton* b) { return b && !b->styleSheet().isEmpty(); };

    Click(2);
    // The third hint starts the blink, and firing the timers once brings its orange phase, so the
    // click lands exactly there.
    for (int hint = 0; hint < 3; ++hint) {
        Press(cmd::kSeeErrorRule);
    }
    services.timers.FireAll();
    QPushButton* onPage = frame->guideWindow->AnswerButtonWidget(0);
    ASSERT_TRUE(orange(onPage));
    onPage->click();
    EXPECT_EQ(frame->state.contentFixed(), 1);
    // Reads the same widget after the right answer has hidden the guide, so the button must
    // outlive the click for this check to work.
    EXPECT_FALSE(orange(onPage));

    Click(1);
    Press(cmd::kPunctuation);
    frame->guideWindow->Guide().OnLinkClick(frame->guideWindow->Guide().Links().at(0));
    // Starts the chart's blink directly by button name instead of through the hints, and must find
    // the button for the orange phase to follow.
    ASSERT_EQ(frame->ruleChart->Chart().FlashButton("T5x.1"), 1);
    services.timers.FireAll();
    QPushButton* onChart = frame->ruleChart->ButtonWidget(0);
    ASSERT_TRUE(orange(onChart));
    onChart->click();
    EXPECT_EQ(frame->state.punctuationFixed(), 1);
    EXPECT_FALSE(orange(onChart));
}

// The reward after a finished story: the table, the game, and the story
// selection, whose Cancel starts the finished story again from nothing.
TEST_F(PlayStoryTest, RewardPlaysThenCancelledSelectionRestartsTheStory) {
    const auto shipped =
        std::filesystem::path(INKWARDEN_FIXTURES).parent_path().parent_path() / "Items" / "GLF";
    std::filesystem::create_directories(temp.Path() / "Items" / "GLF");
    Write("GLF/reward.dat", test::NumberedWordFile(12));
    // Sets up a finished story by hand instead of playing it. The corrected and incorrect counts
    // are not zero, so that the restart at the end can be seen to clear them.
    frame->state.rewardAvailable = 1;
    frame->state.errorsRemaining = 0;
    frame->state.grammarFixed() = 1;
    frame->state.incorrectButtons = 4;

    // Too short a list: a message, and the reward stays.
    Press(cmd::kReward);
    ASSERT_EQ(services.messages.Shown().size(), 1u);
    EXPECT_EQ(services.messages.Shown()[0].text,
              "Glyphfall! needs at least 21 words in its word list, Items\\GLF\\reward.dat, but "
              "finds only 12.");
    EXPECT_EQ(frame->state.rewardAvailable, 1);
    EXPECT_TRUE(frame->storyWindow->IsShown());

    // Thirty words pass the limit of 21, so the second press goes on to the game, which gets its
    // pictures in the loop below.
    Write("GLF/reward.dat", test::NumberedWordFile(30));
    for (const char* id : {"132", "133", "134", "137", "138"}) {
        std::filesystem::copy_file(shipped / (std::string(id) + ".dib"),
                                   temp.Path() / "Items" / "GLF" / (std::string(id) + ".dib"));
    }
    // Declared before the answerer, whose lambda refers to it, so that it is still alive whenever
    // a dialog is answered.
    std::vector<std::string> seen;
    test::ModalAnswerer answerer([&](QWidget* modal) {
        if (auto* table = qobject_cast<CHighScoreDlg*>(modal)) {
            seen.push_back("table " + std::to_string(table->mode));
            table->End(1);
        } else if (auto* game = qobject_cast<CRewardGameDlg*>(modal)) {
            seen.push_back("game");
            // With the game open, the story and its picture are already hidden and the reward is
            // already spent, so closing the game at once does not give it back.
            EXPECT_FALSE(frame->storyWindow->IsShown());
            EXPECT_FALSE(frame->illustrationWindow->IsShown());
            EXPECT_EQ(frame->state.rewardAvailable, 0);
            // The close is queued to run once the game's own event loop turns. With the game as
            // context, the call is dropped if the dialog has gone by then.
            QTimer::singleShot(0, game, [game] { game->close(); });
        } else if (auto* select = qobject_cast<CStorySelectDlg*>(modal)) {
            seen.push_back("select");
            select->Button(2)->click();
        }
    });
    Press(cmd::kReward);
    // The table comes up twice, before the game in mode 0 and after it in mode 1, and the story
    // selection is last.
    EXPECT_EQ(seen, (std::vector<std::string>{"table 0", "game", "table 1", "select"}));
    EXPECT_EQ(frame->state.rewardAvailable, 0);
    EXPECT_EQ(frame->state.lastCorrectionAvailable, 0);
    EXPECT_FALSE(frame->QueryCommand(cmd::kReward).Enabled());
    // The cancel reloads the finished story, so all three errors are back and every count set
    // above is zero again.
    EXPECT_EQ(frame->state.errorsRemaining, 3);
    EXPECT_EQ(frame->state.grammarFixed(), 0);
    EXPECT_EQ(frame->state.incorrectButtons, 0);
    EXPECT_EQ(frame->storyWindow->Caption(), "A Short Tale: 3 Errors");
    EXPECT_TRUE(frame->storyWindow->IsShown());
    EXPECT_EQ(Story().Fields()[0]->corrected, 0);
}

// The whole story by key events alone, sent where the keyboard focus is: the
// story, the guide and the rule chart each take the keys in turn.
TEST_F(PlayStoryTest, KeysAloneFinishTheStory) {
    // Looks up the focus afresh for each key, so a window that fails to take or hand back the
    // focus makes the following keys go wrong and the test fail.
    auto key = [](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        QTest::keyClick(focused, k, m);
    };
    auto focusedField = [this]() -> StoryField* { return Story().FocusedField(); };
    // Qt reports a focus widget only inside the active window, so the frame is made active before
    // the story takes the focus.
    QApplication::setActiveWindow(frame.get());
    frame->storyWindow->TakeFocus();

    // The grammar error: select it, open its rules, press its button.
    key(Qt::Key_Tab);
    ASSERT_EQ(focusedField(), Story().Fields()[0].get());
    EXPECT_TRUE(Story().FocusRingShown());
    key(Qt::Key_Return);
    EXPECT_EQ(Story().SelectedField(), Story().Fields()[0].get());
    // Ctrl+G opens the grammar page and moves the focus to the guide, where Tab reaches its button
    // and Return presses it. The right answer hands the focus back to the story.
    key(Qt::Key_G, Qt::ControlModifier);
    ASSERT_TRUE(frame->guideWindow->HasFocus());
    key(Qt::Key_Tab);
    key(Qt::Key_Return);
    EXPECT_EQ(Story().Fields()[0]->corrected, 1);
    ASSERT_TRUE(frame->storyWindow->HasFocus());

    // The chart error: the arrows reach it, the guide's link opens the chart.
    key(Qt::Key_Right);
    ASSERT_EQ(focusedField(), Story().Fields()[1].get());
    key(Qt::Key_Space);
    // The same Tab and Return are used twice: first in the guide, where they follow the link to
    // the chart, then in the chart, where they press its first button.
    key(Qt::Key_P, Qt::ControlModifier);
    key(Qt::Key_Tab);
    key(Qt::Key_Return);
    ASSERT_TRUE(frame->ruleChart->IsShown());
    ASSERT_TRUE(frame->ruleChart->HasFocus());
    key(Qt::Key_Tab);
    key(Qt::Key_Return);
    EXPECT_EQ(frame->state.punctuationFixed(), 1);
    ASSERT_TRUE(frame->storyWindow->HasFocus());

    // The content error, walked to backwards.
    key(Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(focusedField(), Story().Fields()[2].get());
    key(Qt::Key_Return);
    key(Qt::Key_F, Qt::ControlModifier);
    key(Qt::Key_Tab);
    key(Qt::Key_Return);

    EXPECT_EQ(frame->state.errorsRemaining, 0);
    ASSERT_EQ(services.messages.Shown().size(), 1u);
    EXPECT_EQ(services.messages.Shown()[0].caption, "Congratulations!");
}

// What a screen reader is handed while the player works: every event the
// windows raise, kept with the name of the object it is about.
std::vector<std::pair<QAccessible::Event, QString>>& Heard() {
    // The observer is a plain function and can carry no state of its own, so the record is shared
    // through this static. It lasts for the whole run and has to be cleared before a test listens.
    static std::vector<std::pair<QAccessible::Event, QString>> heard;
    return heard;
}
void Hear(QAccessibleEvent& event) {
    // The name is read when the event arrives, so a name change is kept under the new name. An
    // event with no interface is kept with an empty name.
    QAccessibleInterface* about = event.accessibleInterface();
    Heard().emplace_back(event.type(), about ? about->text(QAccessible::Name) : QString());
}

QAccessibleInterface* ChildNamed(QAccessibleInterface* parent, const QString& name) {
    // Searches direct children alone and returns the first match, or null when there is none; the
    // parent must not be null.
    for (int i = 0; i < parent->childCount(); ++i) {
        if (QAccessibleInterface* c = parent->child(i); c && c->text(QAccessible::Name) == name) {
            return c;
        }
    }
    return nullptr;
}

// The story's picture is told by the description beside it; Items made
// before descriptions existed still show it, named by the window's caption.
TEST_F(PlayStoryTest, TheStoryPictureIsDescribedWhenItsDescriptionIsThere) {
    CContent& window = *frame->illustrationWindow;
    QAccessibleInterface* picture = QAccessible::queryAccessibleInterface(window.Client());
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->role(), QAccessible::Graphic);
    EXPECT_EQ(picture->text(QAccessible::Name).toStdString(), window.Caption());
    EXPECT_EQ(picture->text(QAccessible::Description), "");

    Write("problems/tale.pic", "A Short Tale\r\nA lighthouse with red stripes.\r\n");
    // Loading the same path again picks up the description written a moment ago: its first line
    // becomes the name and the second the description. The interface obtained earlier must follow
    // the change.
    ASSERT_TRUE(window.LoadPicture(window.Path(), true));
    EXPECT_EQ(picture->text(QAccessible::Name), "A Short Tale");
    EXPECT_EQ(picture->text(QAccessible::Description), "A lighthouse with red stripes.");
}

TEST_F(PlayStoryTest, AScreenReaderReadsAndPlaysTheStory) {
    // Detaches the observer in its destructor, so that an ASSERT that leaves the test early does
    // not keep it listening in later tests. It starts after the fixture is built, so the events of
    // opening the story are not in the record.
    struct Listening {
        Listening() {
            Heard().clear();
            ObserveAccessibleEvents(&Hear);
        }
        ~Listening() { ObserveAccessibleEvents(nullptr); }
    } listening;
    QAccessibleInterface* story =
        QAccessible::queryAccessibleInterface(frame->storyWindow->Client());
    ASSERT_NE(story, nullptr);
    EXPECT_EQ(story->text(QAccessible::Name), "A Short Tale: 3 Errors");
    ASSERT_NE(story->textInterface(), nullptr);
    EXPECT_EQ(story->textInterface()->text(0, -1), "The dog run home and Cats bark.");
    std::vector<QString> names;
    for (int i = 0; i < story->childCount(); ++i) {
        names.push_back(story->child(i)->text(QAccessible::Name));
        EXPECT_EQ(story->indexOfChild(story->child(i)), i);
    }
    // The second field's words are " and" in the story; as a name they lose the leading space,
    // while the full text above keeps it.
    EXPECT_EQ(names, (std::vector<QString>{"run", "and", "Cats bark."}));

    // Pressed, a field is selected as by a click, and takes the focus.
    QAccessibleInterface* run = story->child(0);
    ASSERT_NE(run->actionInterface(), nullptr);
    run->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(Story().SelectedField(), Story().Fields()[0].get());
    EXPECT_TRUE(run->state().selected);
    EXPECT_TRUE(run->state().focused);
    EXPECT_EQ(story->focusChild(), run);
    int start = 0;
    int end = 0;
    // Asks for the bounds of the first selection and reads the text between them, tying the
    // reported selection to the words of the pressed field.
    story->textInterface()->selection(0, &start, &end);
    EXPECT_EQ(story->textInterface()->text(start, end), "run");
    const auto heard = [](QAccessible::Event type, const QString& name) {
        return std::count(Heard().begin(), Heard().end(), std::make_pair(type, name));
    };
    // Exactly one event of each kind: a repeat would make a screen reader say the field twice.
    EXPECT_EQ(heard(QAccessible::Focus, "run"), 1);
    EXPECT_EQ(heard(QAccessible::Selection, "run"), 1);

    // The guide's buttons carry their rules' names; answers are told.
    Press(cmd::kGrammar);
    QAccessibleInterface* page =
        QAccessible::queryAccessibleInterface(frame->guideWindow->Client());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->role(), QAccessible::Document);
    // The name joins the button's code, T3.1, and the rule's text without its full stop.
    QAccessibleInterface* rule = ChildNamed(page, "Rule 3.1: Verbs show the time");
    ASSERT_NE(rule, nullptr);
    EXPECT_EQ(rule->object(), frame->guideWindow->AnswerButtonWidget(0));
    // The grammar page stays open for both answers: its button is wrong for field 1 and right for
    // field 0, which gives the two announcements in this order.
    Click(1);
    PressGuideButton(0);
    Click(0);
    PressGuideButton(0);
    EXPECT_EQ(services.announcements.said,
              (std::vector<std::string>{"Not this rule", "Correct: 'run' is now 'ran'"}));

    // The corrected field shows its new words, checked and no longer selectable.
    QAccessibleInterface* ran = story->child(0);
    // The child is fetched again after the correction. A corrected field offers no press action,
    // so the interface for actions is null rather than empty.
    EXPECT_EQ(ran->text(QAccessible::Name), "ran");
    EXPECT_TRUE(ran->state().checked);
    EXPECT_FALSE(ran->state().selectable);
    EXPECT_EQ(ran->actionInterface(), nullptr);
    EXPECT_EQ(heard(QAccessible::NameChanged, "ran"), 1);
    EXPECT_EQ(story->textInterface()->text(0, -1), "The dog ran home and Cats bark.");

    // A link that opens no page says where it leads.
    Press(cmd::kPunctuation);
    // The guide now shows another page, so its child is looked up by name again; the interface of
    // the page itself is the one taken earlier.
    QAccessibleInterface* chart = ChildNamed(page, "Comma chart");
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->role(), QAccessible::Link);
    EXPECT_EQ(chart->text(QAccessible::Description), "opens a chart");
}

}  // namespace
}  // namespace ink
