/*
 * Plays through a short story with a real StoryPage, GuidePage and GameSession, and a fake frame
 * that records what the rules ask of the main window. LoadStory builds the page and sets the error
 * count; a test then selects a field and sends an answer, the errorless command or a hint request.
 * A right answer takes three calls in order: CheckAnswer judges it, CountCorrection counts it and
 * ScoreAnswer finishes the scoring. Results are read from the shared GameState, the selection, the
 * guide's page and the frame's records. The last test checks the spoken wording on its own,
 * without a session.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/GameSession.h"
#include "support/HtfText.h"
#include "support/TempDir.h"

namespace ink {
namespace {

using test::FieldRecord;
using test::Lines;
using test::TextRecord;

// The main window as the rules see it: one visibility for the guide, shared
// with the guide page's own window.
class FakeFrame : public FrameActions, public GuideHost {
public:
    void PlayCue(const std::string& cue) override { cues.push_back(cue); }
    void Announce(const std::string& text) override { told.push_back(text); }
    void SetStatusPane(int pane, const std::string& text) override { panes[pane] = text; }
    bool GuideVisible() const override { return visible; }
    bool ChartVisible() const override { return chartVisible; }
    // The guide is told to forget its page only when asked to, and only once the fixture has set
    // the pointer, which starts as null.
    void HideGuide(bool clearPage) override {
        visible = false;
        if (clearPage && guide) {
            guide->ForgetPagePath();
        }
    }
    void ShowGuideNormal() override { visible = true; }
    void ShowGuideBar() override { guideBarShown = true; }
    void SetStoryCaption(const std::string& c) override { storyCaption = c; }
    // Returns 1 so that the session takes the flash as done; the code is kept for the test to
    // compare.
    int FlashChartButton(const std::string& code) override {
        flashedChart = code;
        return 1;
    }

    // Not owned. The frame is built before the guide page, so the fixture fills this in from its
    // constructor body.
    GuidePage* guide = nullptr;
    std::vector<std::string> cues;
    std::vector<std::string> told;
    std::string panes[3];
    std::string storyCaption;
    std::string flashedChart;
    bool chartVisible = false;
    bool guideBarShown = false;
};

// The lines of one answer button in a guide page; the last one is the code that later appears in
// AnswerButtons().
std::string Button(const std::string& code) {
    return Lines({"", "11", "0", code});
}

// Gives each test a folder of its own with three guide pages: K3 for grammar, K9 for hints and K2
// for content. The story is not loaded here, because its fields depend on the level; tests that
// use fields call LoadStory first.
class GameSessionTest : public ::testing::Test {
protected:
    GameSessionTest()
        : root(temp.Path()),
          files(root),
          story(messages, files),
          guide(messages, files),
          session(state, story, guide, messages, frame) {
        // An output stream does not create folders, so this has to come before the first Write.
        std::filesystem::create_directories(root / "Items" / "data");
        Write("K3.htf", Lines({"Grammar"}) + Button("K3.1") + TextRecord("Verbs agree.", 1));
        Write("K9.htf", Lines({"Hints"}) + TextRecord("Look closely.", 1));
        Write("K2.htf", Lines({"Content"}) + Button("K2.1") + TextRecord("Facts fit.", 1));
        state.codePrefix = "K";
        // The link runs both ways: the guide reaches its window through the frame, and the frame
        // clears the guide's page path when it hides it.
        guide.SetGuideHost(&frame);
        frame.guide = &guide;
    }

    void Write(const std::string& name, const std::string& text) {
        std::ofstream(root / "Items" / "data" / name, std::ios::binary) << text;
    }
    // The error count is given by the caller and not taken from the text, so a test can place the
    // end of the game where it wants it. At level 2 the fields are 0: K3.1 grammar, 1: K2.1
    // content, 2: K0 errorless, 3: K3x.2 with a chart code. The function returns void because
    // ASSERT_EQ can only be used in such a function.
    void LoadStory(int level, int errors) {
        state.level = level;
        const std::string text =
            Lines({"Tale"}) + TextRecord("The cat ", 0) + FieldRecord("K3.1", "run", "ran", 0) +
            TextRecord(" off.", 1) + FieldRecord("K2.1", "Dogs fly.", "Dogs bark.", 1) +
            FieldRecord("K0", "All good.", "All good.", 1) + FieldRecord("K3x.2", "a", "an", 1);
        TextFileReader reader(text);
        ASSERT_EQ(story.LoadFromReader(reader, "tale.htf",
                                       {.leaveOut = StoryPage::LevelRule(level, "K")}),
                  1);
        state.totalErrors = state.errorsRemaining = errors;
        session.RetitleStory();
    }
    // The index is not checked, and the reference is to a field the story page holds, so it must
    // not be kept across another LoadStory.
    StoryField& Field(size_t i) { return *story.Fields()[i]; }

    // Members are built in this order: root needs temp, files needs root, and session refers to
    // the state, pages, messages and frame above it. Destruction runs backwards, so the folder
    // goes last.
    test::TempDir temp;
    std::filesystem::path root;
    ScriptedMessages messages;
    FileLookup files;
    GameState state;
    FakeFrame frame;
    StoryPage story;
    GuidePage guide;
    GameSession session;
};

TEST_F(GameSessionTest, WrongOrMissingSelectionCountsAnIncorrectButton) {
    LoadStory(1, 3);
    // Nothing is selected yet, and this still counts as an incorrect button; together with the
    // wrong rule below it makes 2.
    EXPECT_EQ(session.CheckAnswer("K3.1"), 0);
    story.SelectField(Field(0));
    EXPECT_EQ(session.CheckAnswer("K3.2"), 0);
    EXPECT_EQ(state.incorrectButtons, 2);
    EXPECT_EQ(frame.panes[1], "Incorrect Buttons Selected : 2");
    EXPECT_EQ(story.SelectedField(), &Field(0));  // a wrong answer keeps the selection
    EXPECT_EQ(frame.cues,
              (std::vector<std::string>{"items\\data\\134.wav", "items\\data\\134.wav"}));
}

TEST_F(GameSessionTest, RightAnswersCorrectCountAndFinish) {
    LoadStory(1, 2);
    EXPECT_EQ(frame.storyCaption, "Tale: 2 Errors");
    story.SelectField(Field(0));
    ASSERT_EQ(session.CheckAnswer("K3.1"), 1);
    session.CountCorrection();
    session.ScoreAnswer("K3.1");
    EXPECT_EQ(Field(0).corrected, 1);
    EXPECT_EQ(story.SelectedField(), nullptr);
    EXPECT_EQ(state.lastCorrectionAvailable, 1);
    EXPECT_EQ(state.lastUncorrected, "run");
    EXPECT_EQ(state.lastCorrected, "ran");
    EXPECT_EQ(state.grammarFixed(), 1);
    EXPECT_EQ(frame.storyCaption, "Tale: 1 Errors");
    // One error is left, 2 - 1, so no congratulation may appear yet; it comes when the second
    // correction brings the count to 0.
    EXPECT_TRUE(messages.Shown().empty());

    story.SelectField(Field(1));
    ASSERT_EQ(session.CheckAnswer("K2.1"), 1);
    session.CountCorrection();
    session.ScoreAnswer("K2.1");
    EXPECT_EQ(state.contentFixed(), 1);
    EXPECT_EQ(state.grammarFixed(), 1);
    EXPECT_EQ(frame.storyCaption, "Tale: 0 Errors");
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].caption, "Congratulations!");
    EXPECT_EQ(messages.Shown()[0].text, kCongratulation);
    EXPECT_EQ(state.rewardAvailable, 1);
}

TEST_F(GameSessionTest, ErrorlessCommand) {
    LoadStory(2, 3);
    session.OnErrorless();  // nothing selected: nothing happens
    EXPECT_EQ(state.incorrectButtons, 0);
    EXPECT_TRUE(frame.cues.empty());

    story.SelectField(Field(0));
    session.OnErrorless();
    EXPECT_EQ(state.incorrectButtons, 1);
    EXPECT_EQ(story.SelectedField(), &Field(0));

    story.SelectField(Field(2));
    session.OnErrorless();
    EXPECT_EQ(state.errorlessFound, 1);
    // Finding an errorless field raises errorlessFound only. The 3 errors remain, and there is no
    // last correction to look back at.
    EXPECT_EQ(state.errorsRemaining, 3);
    EXPECT_EQ(state.lastCorrectionAvailable, 0);
}

TEST_F(GameSessionTest, HintWithoutSelectionSelectsFirstError) {
    LoadStory(2, 3);
    // With field 0 already corrected, the first error left is field 1, which shows that the search
    // skips finished fields.
    Field(0).corrected = 1;
    frame.visible = true;
    session.SeeErrorRule();
    EXPECT_EQ(state.hintsTaken, 1);
    EXPECT_EQ(frame.panes[0], "Hints Taken : 1");
    EXPECT_FALSE(frame.visible);
    EXPECT_EQ(story.SelectedField(), &Field(1));  // the errorless field is never chosen
    EXPECT_EQ(frame.cues, std::vector<std::string>{"items\\data\\131.wav"});
}

TEST_F(GameSessionTest, HintEscalationByCategory) {
    LoadStory(2, 3);
    // Grammar, guide hidden: the category page, then the flashing answer.
    story.SelectField(Field(0));
    session.SeeErrorRule();
    EXPECT_EQ(guide.PagePath(), "Items\\data\\K3.htf");
    EXPECT_TRUE(frame.visible);
    session.SeeErrorRule();
    EXPECT_EQ(guide.blinking, 1);
    EXPECT_EQ(guide.AnswerButtons()[guide.blinkButton].answerCode, "K3.1");

    // Content: the hint page, the content page, then the flashing answer.
    story.SelectField(Field(1));
    session.SeeErrorRule();
    EXPECT_EQ(guide.PagePath(), "Items\\data\\K9.htf");
    session.SeeErrorRule();
    EXPECT_EQ(guide.PagePath(), "Items\\data\\K2.htf");
    session.SeeErrorRule();
    EXPECT_EQ(guide.blinking, 1);
    EXPECT_EQ(guide.AnswerButtons()[guide.blinkButton].answerCode, "K2.1");

    // Errorless: the hint page, then the advice to press Errorless.
    story.SelectField(Field(2));
    session.SeeErrorRule();
    EXPECT_EQ(guide.PagePath(), "Items\\data\\K9.htf");
    session.SeeErrorRule();
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].caption, "Hint...");
    EXPECT_EQ(messages.Shown()[0].text, "The selection is Errorless.\nPress the Errorless button.");
    // Two hints for grammar, three for content and two for errorless make 7; the advice in the
    // message box counts as a hint as well.
    EXPECT_EQ(state.hintsTaken, 7);

    // A chart code with the chart showing flashes the chart's button.
    story.SelectField(Field(3));
    frame.chartVisible = true;
    session.SeeErrorRule();
    EXPECT_EQ(frame.flashedChart, "K3x.2");
}

TEST_F(GameSessionTest, HintOnFinishedStoryCongratulatesWithoutCounting) {
    // The count is 0 and the loop marks the fields as corrected, so neither the number nor the
    // page has an error left to hint at.
    LoadStory(1, 0);
    for (const auto& f : story.Fields()) {
        f->corrected = 1;
    }
    session.SeeErrorRule();
    EXPECT_EQ(state.hintsTaken, 0);
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].caption, "Congratulations!");
}

TEST_F(GameSessionTest, TopicCommandsOpenFromTheProgramFolder) {
    // The trailing backslash is needed because paths are made by plain joining: base, then
    // "Items\data\", then the prefix K and the topic, so "3.htf" becomes K3.htf and "ind.htf"
    // becomes Kind.htf.
    state.basePath = root.string() + "\\";
    session.OpenTopic("3.htf");
    EXPECT_EQ(guide.PagePath(), state.basePath + "Items\\data\\K3.htf");
    EXPECT_TRUE(frame.visible);
    EXPECT_TRUE(frame.guideBarShown);
    // A scroll position other than the start acts as a marker: loading the page afresh would lose
    // it.
    guide.SetScrollPos(1);
    frame.visible = false;
    session.OpenTopic("3.htf");  // the same topic keeps its page and place
    EXPECT_EQ(guide.ScrollPos(), 1);
    EXPECT_TRUE(frame.visible);

    session.OpenTopic("ind.htf");  // missing: reported, and Back has no page
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text,
              "Unable to load " + state.basePath + "Items\\data\\Kind.htf");
    EXPECT_TRUE(guide.PagePath().empty());
    EXPECT_TRUE(guide.History().empty());
}

}  // namespace
}  // namespace ink

namespace ink {
namespace {

TEST_F(GameSessionTest, AListenerIsToldEveryAnswerHintAndTheEnd) {
    // Two errors are set although the page holds more, so the end is announced after "run" and
    // "Dogs fly." while K3x.2 is still open. The errorless field in between does not use up the
    // count. ScoreAnswer is not called, so the announcements cannot depend on it.
    LoadStory(2, 2);
    session.CheckAnswer("K3.1");  // nothing selected
    story.SelectField(Field(0));
    session.CheckAnswer("K3.2");
    session.CheckAnswer("K3.1");
    session.CountCorrection();
    session.SeeErrorRule();  // nothing selected: the first error left
    session.SeeErrorRule();  // the hint page
    story.SelectField(Field(2));
    session.OnErrorless();
    story.SelectField(Field(1));
    session.CheckAnswer("K2.1");
    session.CountCorrection();
    EXPECT_EQ(frame.told, (std::vector<std::string>{
                              "Not this rule",
                              "Not this rule",
                              "Correct: 'run' is now 'ran'",
                              "Hint: 'Dogs fly.' is selected",
                              "Hint: the page Rules is open",
                              "Correct: 'All good.' has no error",
                              "Correct: 'Dogs fly.' is now 'Dogs bark.'",
                              "You fixed all the errors!",
                          }));
}

TEST(RightAnswerAnnouncementTest, SpeaksTheWordsAsShown) {
    struct Case {
        std::vector<std::pair<std::string, std::string>> segments;
        bool errorless;
        std::string told;
    };
    const Case cases[] = {
        // The blank that lays a field out after a word is not spoken.
        {{{" and", ", and"}}, false, "Correct: 'and' is now ', and'"},
        // A field over two lines is one stretch of words.
        {{{"was  going", "was"}, {"to  go", "going to go"}},
         false,
         "Correct: 'was going to go' is now 'was going to go'"},
        {{{"Fine\tday.", "Fine\tday."}}, true, "Correct: 'Fine day.' has no error"},
    };
    for (const Case& c : cases) {
        StoryField field(0, 0);
        // The code stays K3.1 for the errorless case too; the flag passed in decides the wording,
        // not the code.
        field.SetCode("K3.1");
        field.segments.clear();
        // Each segment is one line's part of the field. Shown and corrected texts are joined
        // separately, with runs of white space made one blank: "was  going" and "to  go" give "was
        // going to go", and so do "was" and "going to go".
        for (const auto& [shown, corrected] : c.segments) {
            FieldSegment s;
            s.uncorrectedText = shown;
            s.correctedText = corrected;
            field.segments.push_back(s);
        }
        EXPECT_EQ(RightAnswerAnnouncement(field, c.errorless), c.told);
    }
}

}  // namespace
}  // namespace ink
