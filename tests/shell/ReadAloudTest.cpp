/*
 * Checks reading aloud at three levels: how a page is split into words with their rectangles,
 * which words form the sentence around a field, and how the main frame starts, marks, stops and
 * disables a reading. The frame tests load a small story through the fixture and then drive a
 * scripted speech engine by hand. The command starts a run, WordHeard moves the mark one word on
 * and HearAll finishes the run. Expected marks come from PageWords on the same page, so a word's
 * place in the run plus the run's first word gives its index on the page.
 */
#include <QAction>
#include <QCheckBox>
#include <QTest>

#include "hypertext/HtfTestSupport.h"
#include "platform/ui/Snapshot.h"
#include "platform/ui/ToolBar.h"
#include "resources/CommandIds.h"
#include "shell/CSetupDialog.h"
#include "shell/ReadAloud.h"
#include "shell/RecordsTestSupport.h"
#include "shell/Settings.h"

namespace ink {
namespace {

using test::FieldRecord;
using test::Lines;
using test::ReadBytes;
using test::RecordsFrameTest;
using test::TextRecord;
using test::WhenOpen;

// The end of the range is held to the list's size, so a range reaching too far yields the words
// there are, and an empty range yields an empty list.
std::vector<std::string> Texts(const std::vector<ReadingWord>& words, WordRange range) {
    std::vector<std::string> out;
    for (size_t i = range.first; i < range.end && i < words.size(); ++i) {
        out.push_back(words[i].text);
    }
    return out;
}

using ReadAloudWords = htftest::HtfPageTest;

TEST_F(ReadAloudWords, PiecesThatMeetOnALineAreOneWordAndRowsNeverJoin) {
    // "cat" and "s" in two fonts make one word; "nap" ends the row and "Next"
    // starts the next one at the margin, where nothing ends.
    ASSERT_EQ(Load(htftest::Lines({"Title"}) + htftest::Record("The cat", 13, 0) +
                   htftest::Record("s nap", 5, 1) + htftest::Record("Next\trow", 13, 1)),
              1);
    const std::vector<ReadingWord> words = PageWords(page);
    ASSERT_EQ(Texts(words, {0, words.size()}),
              (std::vector<std::string>{"The", "cats", "nap", "Next", "row"}));
    // One rectangle for each font piece of "cats". The first ends exactly where the second begins,
    // and that touching edge is what makes them one word.
    ASSERT_EQ(words[1].rects.size(), 2u);
    EXPECT_EQ(words[1].rects[0].right, words[1].rects[1].left);
    // The row starts at the left margin of 5, so a word's left edge is 5 plus the width of the
    // text before it, the space included for the second word.
    EXPECT_EQ(words[0].rects[0].left, 5);
    EXPECT_EQ(words[0].rects[0].right, 5 + Body("The"));
    EXPECT_EQ(words[1].rects[0].left, 5 + Body("The "));
    // Equal words on different rows are told apart by height alone here: "Next" lies lower than
    // "nap", so its top is larger.
    EXPECT_GT(words[3].rects[0].top, words[2].rects[0].top);
    // The walk leaves the page's layout as it was.
    const std::vector<HtfRow> rows = page.Rows();
    PageWords(page);
    ASSERT_EQ(page.Rows().size(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(page.Rows()[i].height, rows[i].height);
    }
}

TEST(ReadAloudSentence, TheSentenceAroundTheFieldIsRead) {
    struct Case {
        const char* text;
        size_t fieldFirst, fieldLast;  // the words the field covers
        const char* said;
    };
    // The word numbers count from 0. A field over words 3 and 4 of the first text touches "four."
    // and "Five.", so both sentences are read whole. In the quoted text the full stop is followed
    // by a closing quotation mark and still ends the sentence, so word 3 begins a new one. A text
    // without any end mark is one sentence from its first word to its last.
    const Case cases[] = {
        {"One. Two three four. Five.", 2, 2, "Two three four."},
        {"One. Two three four. Five.", 0, 0, "One."},
        {"One. Two three four. Five.", 4, 4, "Five."},
        {"One. Two three four. Five.", 3, 4, "Two three four. Five."},
        {"He said \"Stop.\" Then he ran.", 3, 3, "Then he ran."},
        {"Why? Because! Yes.", 1, 1, "Because!"},
        {"no mark at all", 1, 1, "no mark at all"},
    };
    for (const Case& c : cases) {
        std::vector<ReadingWord> words;
        std::string text = c.text;
        // Splits at single spaces. After the last word find returns npos, which min turns into the
        // text's length; pos then passes the end and the loop stops.
        for (size_t pos = 0; pos < text.size();) {
            const size_t end = std::min(text.find(' ', pos), text.size());
            const auto left = static_cast<int32_t>(words.size() * 20);
            // Word i covers x from 20 * i to 20 * i + 15, leaving a gap of 5 before the next one,
            // all on one row from y 5 to 17.
            words.push_back({text.substr(pos, end - pos), {{left, 5, left + 15, 17}}});
            pos = end + 1;
        }
        StoryField field(0, 0);
        field.SetCode("T3.1");
        // The field starts one unit left of its first word, well inside the gap, so it meets no
        // neighbour. For word 2 it spans 39 to 55, while word 1 ends at 35 and word 3 starts at
        // 60.
        field.segments[0].uncorrectedRect = {static_cast<int32_t>(c.fieldFirst * 20) - 1, 5,
                                             static_cast<int32_t>(c.fieldLast * 20 + 15), 17};
        std::string said;
        for (const std::string& w : Texts(words, SentenceAround(words, field))) {
            said += (said.empty() ? "" : " ") + w;
        }
        EXPECT_EQ(said, c.said) << c.text << " at " << c.fieldFirst;
    }
    StoryField elsewhere(0, 0);
    elsewhere.SetCode("T3.1");
    // This field shares x positions with the word but lies far below it, 100 against a bottom of
    // 17, so only the vertical test can keep them apart. No word is met, and the result is the
    // empty default range.
    elsewhere.segments[0].uncorrectedRect = {0, 100, 10, 110};
    const std::vector<ReadingWord> words = {{"One.", {{0, 5, 15, 17}}}};
    EXPECT_EQ(SentenceAround(words, elsewhere), WordRange{});
}

// The tale with sentences: "Sam woke up. The dog [run] home[ and] fed it!
// He sat."
class ReadAloudFrame : public RecordsFrameTest {
protected:
    ReadAloudFrame() {
        // The base constructor has already written a shorter text under this name. It has to be
        // replaced before Begin, which loads the story from disk.
        Write("problem2/tale.htf",
              Lines({"A Short Tale"}) + TextRecord("Sam woke up. The dog ", 0) +
                  FieldRecord("T3.1", "run", "ran", 0) + TextRecord(" home", 0) +
                  FieldRecord("T5.1", " and", ", and", 0) + TextRecord(" fed it! He sat.", 1));
        frame->LoadSettings();
        Begin();
    }
    // Gives the first field with the code. A reference cannot say "none", so a code missing from
    // the story throws and fails the test at once.
    StoryField& Field(const std::string& code) {
        for (auto& f : Story().Fields()) {
            if (f->code == code) {
                return *f;
            }
        }
        throw std::runtime_error("no field " + code);
    }
    bool Enabled() { return frame->QueryCommand(cmd::kReadAloud).Enabled(); }
    std::string Prompt() {
        // Tests change the state and the speech engine directly, so the command states are
        // refreshed before the prompt is read.
        frame->UpdateCommandStates();
        return frame->Texts().Prompt(cmd::kReadAloud);
    }
    ScriptedSpeech& speech = services.speech;
};

TEST_F(ReadAloudFrame, TheSelectedFieldsSentenceIsReadWithEachWordUnderlined) {
    Story().SelectField(Field("T3.1"));
    // Taken after the field is selected, so the selection is in both pictures and cannot count as
    // a difference.
    const QImage before = GrabWidget(*frame->storyWindow->Client());
    ASSERT_TRUE(Enabled());
    ASSERT_TRUE(frame->IssueCommand(cmd::kReadAloud));
    ASSERT_EQ(speech.Runs().size(), 1u);
    EXPECT_EQ(speech.Runs()[0],
              (std::vector<std::string>{"The", "dog", "run", "home", "and", "fed", "it!"}));
    const std::vector<ReadingWord> words = PageWords(Story());
    // The mark is on the first word of the run as soon as reading starts. "The" is word 3 of the
    // page, after "Sam woke up.", and two heard words bring the mark to word 5, "run".
    EXPECT_EQ(frame->storyWindow->ReadingMark(), words[3].rects);
    speech.WordHeard();
    speech.WordHeard();
    EXPECT_EQ(frame->storyWindow->ReadingMark(), words[5].rects);

    // The mark is drawn over the page: only the pixels at the foot of the
    // word change.
    const QImage during = GrabWidget(*frame->storyWindow->Client());
    ASSERT_EQ(during.size(), before.size());
    int changed = 0;
    int outside = 0;
    const Rect word = words[5].rects[0];
    const int32_t top = Story().VisibleTop();
    for (int y = 0; y < before.height(); ++y) {
        for (int x = 0; x < before.width(); ++x) {
            if (before.pixel(x, y) == during.pixel(x, y)) {
                continue;
            }
            ++changed;
            // Picture pixels become page positions: the device pixel ratio is divided out, and the
            // scroll offset is added to y because word rectangles count from the top of the page.
            const int px = int(x / before.devicePixelRatio());
            const int py = int(y / before.devicePixelRatio()) + top;
            // Changes may fall only within the word's width and on two rows, bottom - 1 and
            // bottom. With a bottom of 17 those are rows 16 and 17.
            if (px < word.left || px >= word.right || py < word.bottom - 1 || py > word.bottom) {
                ++outside;
            }
        }
    }
    // Without this check a mark that is never drawn would pass, since nothing would lie outside
    // either.
    EXPECT_GT(changed, 0);
    EXPECT_EQ(outside, 0);

    speech.HearAll();
    EXPECT_FALSE(frame->Reader().Reading());
    EXPECT_TRUE(frame->storyWindow->ReadingMark().empty());
}

TEST_F(ReadAloudFrame, WithoutASelectionTheStoryIsReadAndASecondPressStops) {
    Story().SetSelectedField(nullptr);
    QTest::keyClick(frame.get(), Qt::Key_F5);
    ASSERT_EQ(speech.Runs().size(), 1u);
    EXPECT_EQ(speech.Runs()[0].front(), "Sam");
    EXPECT_EQ(speech.Runs()[0].back(), "sat.");
    // All the words of the story are counted, "Sam" to "sat."; the title line is not among them.
    EXPECT_EQ(speech.Runs()[0].size(), 12u);
    ASSERT_TRUE(speech.Speaking());

    frame->IssueCommand(cmd::kReadAloud);
    EXPECT_FALSE(speech.Speaking());
    EXPECT_TRUE(frame->storyWindow->ReadingMark().empty());
    // Still one run: the second press ended the first reading and did not begin another.
    EXPECT_EQ(speech.Runs().size(), 1u);
}

TEST_F(ReadAloudFrame, WithoutASelectionTheStoryIsReadFromTheKeyboardFocus) {
    Story().SetSelectedField(nullptr);
    const auto& fields = Story().Fields();
    // The focus names a field by its index in the page's list, so the field's code is turned into
    // an index first.
    const size_t run = size_t(
        std::find_if(fields.begin(), fields.end(), [](auto& f) { return f->code == "T3.1"; }) -
        fields.begin());
    Story().SetFocus({FocusStop::Kind::Field, run});
    QTest::keyClick(frame.get(), Qt::Key_F5);
    ASSERT_EQ(speech.Runs().size(), 1u);
    // Reading begins at the focused field itself, not at "The", where its sentence starts. A
    // selected field, in contrast, gives its whole sentence.
    EXPECT_EQ(speech.Runs()[0].front(), "run");
    EXPECT_EQ(speech.Runs()[0].back(), "sat.");
}

TEST_F(ReadAloudFrame, TheWordBeingHeardIsScrolledIntoView) {
    std::string text = Lines({"A Short Tale"}) + TextRecord("The dog ", 0) +
                       FieldRecord("T3.1", "run", "ran", 0) + TextRecord(" home", 0) +
                       FieldRecord("T5.1", " and", ", and", 1);
    for (int row = 0; row < 60; ++row) {
        text += TextRecord("Row " + std::to_string(row) + ".", 1);
    }
    Write("problem2/tale.htf", text);
    // The story opened by the fixture is the old text, so it is chosen again to load the longer
    // one.
    ChooseStory();
    Story().SetSelectedField(nullptr);
    frame->IssueCommand(cmd::kReadAloud);
    ASSERT_EQ(Story().VisibleTop(), 0);
    const size_t words = speech.Runs().back().size();
    // The mark starts on the first word, so one call fewer than there are words puts it on the
    // last. The 5 opening words and 60 rows of 2 make 125 words and 124 calls.
    for (size_t i = 1; i < words; ++i) {
        speech.WordHeard();
    }
    ASSERT_EQ(speech.Runs().back().back(), "59.");
    // The mark is in page positions, so it is visible when it lies between the scroll offset and
    // that offset plus the client height.
    const Rect mark = frame->storyWindow->ReadingMark().at(0);
    EXPECT_GT(Story().VisibleTop(), 0);
    EXPECT_GE(mark.top, Story().VisibleTop());
    EXPECT_LE(mark.bottom, Story().VisibleTop() + frame->storyWindow->ClientHeight());
}

TEST_F(ReadAloudFrame, AnotherPageInTheWindowEndsTheReading) {
    frame->IssueCommand(cmd::kReadAloud);
    ASSERT_TRUE(speech.Speaking());
    // Stands in for the window turning to another page. The outcome is checked once the next word
    // has been heard.
    Story().ForgetPagePath();
    speech.WordHeard();
    EXPECT_FALSE(speech.Speaking());
    EXPECT_TRUE(frame->storyWindow->ReadingMark().empty());
}

TEST_F(ReadAloudFrame, TheCommandIsDisabledWithItsReasonInThePrompt) {
    const std::string normal = "Read the selected sentence, the story or the rule page aloud";
    EXPECT_TRUE(Enabled());
    EXPECT_EQ(Prompt(), normal);
    EXPECT_EQ(frame->Texts().ToolTip(cmd::kReadAloud), "Read Aloud");

    // A text in unavailable both disables the command and becomes its prompt, word for word.
    speech.unavailable = "Read Aloud needs a speech engine, and this computer has none installed.";
    EXPECT_FALSE(Enabled());
    EXPECT_EQ(Prompt(), speech.unavailable);
    EXPECT_EQ(frame->ActionFor(cmd::kReadAloud)->statusTip().toStdString(), speech.unavailable);
    EXPECT_FALSE(frame->IssueCommand(cmd::kReadAloud));
    EXPECT_TRUE(speech.Runs().empty());

    // The engine's reason is removed first, so the Setup switch is the one thing left that can
    // disable the command.
    speech.unavailable.clear();
    frame->state.readAloud = 0;
    EXPECT_FALSE(Enabled());
    EXPECT_EQ(Prompt(), "Read aloud is turned off in Setup.");

    frame->state.readAloud = 1;
    frame->storyWindow->Hide();
    EXPECT_FALSE(Enabled());
    // A hidden story window disables the command too, but gives no reason of its own: the prompt
    // stays the usual one.
    EXPECT_EQ(Prompt(), normal);
}

TEST_F(ReadAloudFrame, TheMenuTheKeyAndTheGuideBarGiveTheCommand) {
    QAction* action = frame->ActionFor(cmd::kReadAloud);
    EXPECT_EQ(action->text().toStdString(), "&Read Aloud\tF5");
    // The guide bar holds the very action the frame keeps for the command, so both share one text
    // and one enabled state.
    EXPECT_TRUE(frame->guideBar->actions().contains(action));
}

TEST_F(ReadAloudFrame, TheSetupCheckBoxTurnsReadingOffAndIsSaved) {
    frame->IssueCommand(cmd::kReadAloud);
    ASSERT_TRUE(speech.Speaking());
    // Armed before OnSetup, which does not return until the dialog closes. Button 1 accepts the
    // dialog, and the change takes effect with it.
    WhenOpen<CSetupDialog>([](CSetupDialog& d) {
        EXPECT_TRUE(d.IsChecked(CSetupDialog::kReadAloud));
        d.SetChecked(CSetupDialog::kReadAloud, false);
        d.Button(1)->click();
    });
    frame->OnSetup();
    EXPECT_FALSE(speech.Speaking());
    EXPECT_EQ(frame->state.readAloud, 0);
    EXPECT_EQ(ReadBytes(SettingsFile()), "off\r\non\r\noff\r\noff\r\n0\r\noff\r\noff\r\n");
    EXPECT_FALSE(Enabled());

    // Set back by hand, so the 0 found after loading can only have come from the settings file.
    frame->state.readAloud = 1;
    frame->LoadSettings();
    EXPECT_EQ(frame->state.readAloud, 0);
}

}  // namespace
}  // namespace ink
