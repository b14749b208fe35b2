/*
 * Checks how the guide moves between rule pages, charts and pictures, and how its answer buttons
 * are judged. The fixture writes small pages into a temporary folder and opens them in a guide
 * whose host and judge are one recording object; a test acts on the guide and then reads what
 * reached that object. Following a link to a page puts the page left behind on the history, and
 * GoBack takes it off again. ShowRule derives the page name from the code, so tests of the
 * blinking button first make the guide take 31.htf for A3.htf.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "hypertext/GuidePage.h"
#include "support/HtfText.h"
#include "support/TempDir.h"

namespace ink {
namespace {

using test::Lines;
using test::TextRecord;

// Plays both the window and the judge. The lists keep calls in the order they arrive, and a test
// sets the other members to choose the replies.
class RecordingGuideHost : public GuideHost, public AnswerJudge {
public:
    int LoadChart(const std::string& path) override {
        charts.push_back(path);
        return chartLoads;
    }
    int FlashChartButton(const std::string& code) override {
        flashed.push_back(code);
        return 1;
    }
    void PlaySound(const std::string& cue) override { sounds.push_back(cue); }
    void ShowPicture(const std::string& path) override { pictures.push_back(path); }
    int CheckAnswer(const std::string& code) override {
        // The code is noted before it is judged, so wrong answers are in the list as well.
        answers.push_back(code);
        return code == rightCode ? 1 : 0;
    }
    void CountCorrection() override { ++corrections; }
    void ScoreAnswer(const std::string& code) override {}
    int32_t ClientHeight() const override { return clientHeight; }

    std::vector<std::string> charts, flashed, sounds, pictures, answers;
    std::string rightCode;
    int chartLoads = 1;
    int corrections = 0;
    int32_t clientHeight = 398;
};

// Type 11 makes an answer button. The record has no text of its own; with rowEnd 0 the rule text
// of the next record stands on the same row.
std::string ButtonRecord(const std::string& code, int rowEnd) {
    return Lines({"", "11", std::to_string(rowEnd), code});
}

// Type 12 serves for links to pages and charts, and 19 for the link to a picture.
std::string LinkRecord(const std::string& text, const std::string& target, int type = 12) {
    return Lines({text, std::to_string(type), "1", "0", "0", target});
}

// A guide that can be told it shows a page under another name.
class TestGuide : public GuidePage {
public:
    using GuidePage::GuidePage;
    // Changes the name only: text, links and buttons stay those of the page that was loaded.
    void ActAsIfShowing(std::string path) { pagePath = std::move(path); }
};

class GuidePageTest : public ::testing::Test {
protected:
    // temp is declared before root and files, so the folder is there when they are built from its
    // path.
    GuidePageTest() : root(temp.Path()), files(root), guide(messages, files) {
        std::filesystem::create_directories(root / "Items" / "data");
        // No file is written for missing.htf, which makes that link fail to load. 3x.htf has none
        // either, because a chart is handed to the host by name.
        Write("3.htf", Lines({"Grammar"}) + LinkRecord("Verbs", "31.htf") +
                           LinkRecord("Chart", "3x.htf") + LinkRecord("Map", "map.dib", 19) +
                           LinkRecord("Gone", "missing.htf"));
        std::string rules = Lines({"Verb rules"});
        // Forty rows push the two buttons below a low view, so that tests can see the page scroll
        // to them.
        for (int i = 0; i < 40; ++i) {
            rules += TextRecord("Rule text " + std::to_string(i), 1);
        }
        rules += ButtonRecord("A3.1", 0) + TextRecord("Verbs agree.", 1);
        rules += ButtonRecord("A3.2", 0) + TextRecord("Tense stays.", 1);
        Write("31.htf", rules);
        guide.SetGuideHost(&host);
        guide.SetJudge(&host);
    }

    void Write(const std::string& name, const std::string& text) {
        // Binary mode keeps the line ends just as Lines made them. The tests name these files with
        // backslashes, and FileLookup has to find them under root.
        std::ofstream(root / "Items" / "data" / name, std::ios::binary) << text;
    }
    // The reference points into the guide's own list of links, so look a link up again once
    // another page has opened. A target that is not on the page throws, which fails the test.
    const HtfLink& LinkNamed(const std::string& target) const {
        for (const HtfLink& l : guide.Links()) {
            if (l.target == target) {
                return l;
            }
        }
        throw std::runtime_error("no link " + target);
    }

    test::TempDir temp;
    std::filesystem::path root;
    ScriptedMessages messages;
    FileLookup files;
    RecordingGuideHost host;
    TestGuide guide;
};

TEST_F(GuidePageTest, OpenPageShowsRulesAndDoesNotReloadTheSamePage) {
    ASSERT_EQ(guide.OpenPage("Items\\data\\3.htf", 0, 1), 1);
    EXPECT_EQ(guide.Caption(), "Rules");
    EXPECT_TRUE(host.IsVisible());
    EXPECT_TRUE(guide.History().empty());
    // Moved off the top, so that finding 2 again after the second call shows that the page was
    // kept.
    guide.SetScrollPos(2);
    ASSERT_EQ(guide.OpenPage("Items\\data\\3.htf", 0, 1), 1);
    EXPECT_EQ(guide.ScrollPos(), 2);
}

TEST_F(GuidePageTest, PagesNamedWithXAreChartsWithPicturesBeside) {
    EXPECT_EQ(guide.OpenPage("Items\\data\\K5x.htf", 0, 1), 1);
    ASSERT_EQ(host.charts.size(), 1u);
    // OpenPage asks the host for the name with .dib in place of .htf, and since no page was loaded
    // the page path stays empty. A chart reached through a link keeps its .htf name, as with
    // 3x.htf below.
    EXPECT_EQ(host.charts[0], "Items\\data\\K5x.dib");
    EXPECT_TRUE(guide.PagePath().empty());
}

TEST_F(GuidePageTest, LinksOpenPagesChartsAndPicturesAndBackReturns) {
    guide.OpenPage("Items\\data\\3.htf", 0, 1);
    // Pictures and charts leave the current page in place, so the links of 3.htf can still be
    // looked up and the history stays empty.
    guide.OnLinkClick(LinkNamed("map.dib"));
    guide.OnLinkClick(LinkNamed("3x.htf"));
    EXPECT_EQ(host.pictures, std::vector<std::string>{"Items\\data\\map.dib"});
    EXPECT_EQ(host.charts, std::vector<std::string>{"Items\\data\\3x.htf"});
    EXPECT_TRUE(guide.History().empty());

    guide.OnLinkClick(LinkNamed("31.htf"));
    EXPECT_EQ(guide.PagePath(), "Items\\data\\31.htf");
    ASSERT_EQ(guide.History().size(), 1u);
    guide.GoBack();
    EXPECT_EQ(guide.PagePath(), "Items\\data\\3.htf");
    EXPECT_TRUE(guide.History().empty());
    guide.GoBack();  // an empty history changes nothing
    EXPECT_EQ(guide.PagePath(), "Items\\data\\3.htf");
}

TEST_F(GuidePageTest, LinkToMissingPageLeavesAnEntryThatBackRemoves) {
    guide.OpenPage("Items\\data\\3.htf", 0, 1);
    guide.OnLinkClick(LinkNamed("missing.htf"));
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text, "Unable to load Items\\data\\missing.htf");
    EXPECT_EQ(guide.PagePath(), "Items\\data\\3.htf");
    // The entry is there although the load failed, so the first GoBack only returns to the page
    // already shown.
    ASSERT_EQ(guide.History().size(), 1u);
    guide.GoBack();
    EXPECT_TRUE(guide.History().empty());
    EXPECT_EQ(guide.PagePath(), "Items\\data\\3.htf");
}

TEST_F(GuidePageTest, GeneralRuleWalkShortensTheName) {
    Write("312.htf", Lines({"Deep"}));
    guide.OpenPage("Items\\data\\312.htf", 0, 1);
    // 31.htf exists as well, so landing on 3.htf proves that the walk did not stop there.
    guide.ShowGeneralRule();  // two trailing digits go at once
    EXPECT_EQ(guide.PagePath(), "Items\\data\\3.htf");
    ASSERT_EQ(guide.History().size(), 1u);
    EXPECT_EQ(guide.History()[0].pagePath, "Items\\data\\312.htf");

    Write("7.htf", Lines({"Seven"}));
    guide.OpenPage("Items\\data\\7.htf", 0, 1);
    // The name 7 is a single digit and cannot be shortened, so the page stays and a sound is
    // played instead.
    guide.ShowGeneralRule();
    EXPECT_EQ(guide.PagePath(), "Items\\data\\7.htf");
    EXPECT_EQ(host.sounds, std::vector<std::string>{"items\\data\\134.wav"});
    EXPECT_EQ(messages.Shown().size(), 0u);  // the walk reports no missing page
}

TEST_F(GuidePageTest, ShowRuleOpensScrollsAndBlinks) {
    host.clientHeight = 100;
    // The code's page is tried; the result says only that it was tried.
    ASSERT_EQ(guide.ShowRule("A3.2"), 1);
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text, "Unable to load Items\\data\\A3.htf");
    guide.OpenPage("Items\\data\\31.htf", 0, 1);
    guide.ActAsIfShowing("Items\\data\\A3.htf");  // the same rule page under its code's name
    // The name now fits the code, so nothing is loaded and the second button, index 1, is found on
    // the page at hand.
    ASSERT_EQ(guide.ShowRule("A3.2"), 1);
    EXPECT_EQ(guide.blinking, 1);
    EXPECT_EQ(guide.blinkButton, 1);
    EXPECT_EQ(guide.ScrollPos(), guide.AnswerButtons()[1].scrollLine);

    // The first tick pushes the blinking button in and the second lets it out again.
    guide.OnTimer();
    EXPECT_TRUE(guide.ButtonPushed(1));
    guide.OnTimer();
    EXPECT_FALSE(guide.ButtonPushed(1));

    EXPECT_EQ(guide.ShowRule("A3.9"), 0);  // not on the page
    // An x before the point marks a chart: the host flashes the button, and no rule page is
    // searched.
    EXPECT_EQ(guide.ShowRule("A3x.4"), 1);
    EXPECT_EQ(host.flashed, std::vector<std::string>{"A3x.4"});
}

TEST_F(GuidePageTest, AnswerButtonsJudgeScoreAndHide) {
    guide.OpenPage("Items\\data\\31.htf", 0, 1);
    host.rightCode = "A3.2";
    // Number 104 is the first button and 105 the second. A3.1 is the wrong answer, so nothing is
    // counted and the window stays open.
    EXPECT_TRUE(guide.OnAnswerButton(104));
    EXPECT_EQ(host.corrections, 0);
    EXPECT_TRUE(host.IsVisible());
    EXPECT_TRUE(guide.OnAnswerButton(105));
    EXPECT_EQ(host.corrections, 1);
    EXPECT_FALSE(host.IsVisible());
    // 119 still belongs to the button numbers and is accepted without effect, while 120 lies
    // outside them and is refused. Neither reaches the judge.
    EXPECT_TRUE(guide.OnAnswerButton(119));  // no such button: nothing
    EXPECT_FALSE(guide.OnAnswerButton(120));
    EXPECT_EQ(host.answers, (std::vector<std::string>{"A3.1", "A3.2"}));
}

// Links and answer buttons mixed on one page, in the order the file has them.
TEST_F(GuidePageTest, TabWalksLinksAndButtonsInPageOrder) {
    Write("both.htf", Lines({"Both"}) + LinkRecord("Verbs", "31.htf") + ButtonRecord("A3.1", 0) +
                          TextRecord("Verbs agree.", 1) + LinkRecord("Chart", "3x.htf") +
                          ButtonRecord("A3.2", 0) + TextRecord("Tense stays.", 1));
    ASSERT_EQ(guide.OpenPage("Items\\data\\both.htf", 0, 1), 1);
    using K = FocusStop::Kind;
    std::vector<FocusStop> walk;
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(guide.MoveFocus(1));
        walk.push_back(guide.FocusedElement());
    }
    // An index counts within its kind, so links and buttons both start at 0. The fifth step wraps
    // from the last button to the first link.
    EXPECT_EQ(
        walk,
        (std::vector<FocusStop>{
            {K::Link, 0}, {K::AnswerButton, 0}, {K::Link, 1}, {K::AnswerButton, 1}, {K::Link, 0}}));
    guide.MoveFocus(-1);
    EXPECT_EQ(guide.FocusedElement(), (FocusStop{K::AnswerButton, 1}));
}

TEST_F(GuidePageTest, EnterFollowsTheLinkOrPressesTheButtonInFocus) {
    host.clientHeight = 100;
    ASSERT_EQ(guide.OpenPage("Items\\data\\3.htf", 0, 1), 1);
    guide.MoveFocus(1);
    ASSERT_TRUE(guide.ActivateFocus());
    EXPECT_TRUE(guide.Shows("Items\\data\\31.htf"));
    // A new page starts without a focus.
    EXPECT_EQ(guide.FocusedElement().kind, FocusStop::Kind::None);
    EXPECT_FALSE(guide.ActivateFocus());

    // The buttons stand below the view: the focus scrolls to them.
    host.rightCode = "A3.2";
    // Without a focus, a step back starts from the end of the page, here on the second button.
    guide.MoveFocus(-1);
    EXPECT_EQ(guide.FocusedElement(), (FocusStop{FocusStop::Kind::AnswerButton, 1}));
    const Rect r = guide.AnswerButtonRect(1);
    EXPECT_GE(r.top, guide.VisibleTop());
    EXPECT_LE(r.bottom, guide.VisibleTop() + host.clientHeight);
    // This goes back to A3.1, a wrong answer, and then on to A3.2, so two answers are judged but
    // one correction is counted.
    guide.MoveFocus(-1);
    guide.ActivateFocus();
    EXPECT_EQ(host.corrections, 0);
    guide.MoveFocus(1);
    guide.ActivateFocus();
    EXPECT_EQ(host.answers, (std::vector<std::string>{"A3.1", "A3.2"}));
    EXPECT_EQ(host.corrections, 1);
}

TEST_F(GuidePageTest, TheBlinkingButtonTakesTheFocusWithoutARing) {
    guide.OpenPage("Items\\data\\31.htf", 0, 1);
    guide.ActAsIfShowing("Items\\data\\A3.htf");
    ASSERT_EQ(guide.ShowRule("A3.2"), 1);
    EXPECT_EQ(guide.FocusedElement(), (FocusStop{FocusStop::Kind::AnswerButton, 1}));
    EXPECT_FALSE(guide.FocusRingShown());
    host.rightCode = "A3.2";
    // The focus set by ShowRule works like one set by a key, although no ring is shown: Enter
    // presses the blinking button and its answer is judged.
    guide.ActivateFocus();
    EXPECT_EQ(host.corrections, 1);
}

}  // namespace
}  // namespace ink
