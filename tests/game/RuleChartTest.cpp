/*
 * Covers the rule chart from its button file to a pressed button. Groups of three lines become
 * buttons, and RuleChartModel loads them along with the picture, flashes one on request, moves the
 * focus and passes a press on to the judge. One Host object plays both the window around the chart
 * and the judge, so a test sees picture loads, corrections and hiding in one place. Host and judge
 * are set before a chart is loaded or a button pressed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/RuleChart.h"
#include "support/TempDir.h"

namespace ink {
namespace {

TEST(ChartButtons, GroupsOfThreeLinesUntilTheEnd) {
    // Numbers are read leniently: " 20 px" gives 20. Ids follow the order of the groups from 104
    // on, so the third button has 106.
    TextFileReader reader("K5x.1\r\n10\r\n 20 px\r\nK5x.2 \n-4\n7\nK5x.3\n99\n");
    const auto buttons = ReadChartButtons(reader);
    ASSERT_EQ(buttons.size(), 3u);
    EXPECT_EQ(buttons[0].answerCode, "K5x.1");
    EXPECT_EQ(buttons[0].x, 10);
    EXPECT_EQ(buttons[0].y, 20);
    EXPECT_EQ(buttons[0].id, 104);
    EXPECT_EQ(buttons[1].answerCode, "K5x.2 ");  // the code only loses its line end
    EXPECT_EQ(buttons[1].x, -4);
    EXPECT_EQ(buttons[2].id, 106);
    EXPECT_EQ(buttons[2].x, 99);
    EXPECT_EQ(buttons[2].y, 0);  // cut off: no position of its own
}

class Host : public RuleChartHost, public AnswerJudge {
public:
    // Counting the calls lets a test tell a chart that was kept from one that was loaded again.
    bool LoadPicture(const std::string& path) override {
        ++loads;
        return pictureExists;
    }
    // Only the code a test puts in right is correct; other codes give 0, and corrections then has
    // to stay as it was.
    int CheckAnswer(const std::string& code) override { return code == right ? 1 : 0; }
    void CountCorrection() override { ++corrections; }
    void ScoreAnswer(const std::string& code) override {}
    void HideGuideAndCharts() override { hidden = true; }
    int loads = 0;
    bool pictureExists = true;
    std::string right;
    int corrections = 0;
    bool hidden = false;
};

TEST(RuleChartModel, LoadsButtonsFlashesAndAnswers) {
    test::TempDir temp;
    const auto& dir = temp.Path();
    std::filesystem::create_directories(dir / "Items" / "data");
    std::string groups;
    // Twenty buttons go past the sixteen whose ids are routed, so both sides of that limit can be
    // tried.
    for (int i = 0; i < 20; ++i) {
        groups += "K5x." + std::to_string(i) + "\n" + std::to_string(i * 10) + "\n5\n";
    }
    // The button file is found from the picture's path, K5x.dib to K5x.btn, and the capitals here
    // make the lookup ignore letter case.
    std::ofstream(dir / "Items" / "data" / "K5X.BTN") << groups;
    FileLookup files(dir);
    Host host;
    RuleChartModel chart(files);
    chart.SetHost(&host);
    chart.SetJudge(&host);

    ASSERT_EQ(chart.LoadChart("Items\\data\\K5x.dib"), 1);
    EXPECT_EQ(chart.buttons.size(), 20u);
    ASSERT_EQ(chart.LoadChart("Items\\data\\K5x.dib"), 1);  // already shown: kept
    EXPECT_EQ(host.loads, 1);

    ASSERT_EQ(chart.FlashButton("K5x.3"), 1);
    EXPECT_EQ(chart.flashIndex, 3);
    chart.OnTimer();
    // One timer tick after the flash starts, the button is drawn pushed.
    EXPECT_TRUE(chart.ButtonPushed(3));
    EXPECT_EQ(chart.FlashButton("K5x.99"), 0);

    host.right = "K5x.3";
    EXPECT_FALSE(chart.OnAnswerButton(104 + 19));  // beyond the sixteenth: not routed
    EXPECT_FALSE(chart.OnAnswerButton(104 + 16));
    EXPECT_EQ(host.corrections, 0);
    // Id 107 minus 104 is index 3, the button with the right code. The press also stops the flash
    // begun above and hides the guide and charts.
    EXPECT_TRUE(chart.OnAnswerButton(104 + 3));
    EXPECT_EQ(host.corrections, 1);
    EXPECT_EQ(chart.flashing, 0);
    EXPECT_TRUE(host.hidden);

    EXPECT_EQ(chart.LoadChart("Items\\data\\K7x.dib"), 0);  // no button file
    host.pictureExists = false;
    EXPECT_EQ(chart.LoadChart("Items\\data\\K8x.dib"), 0);
}

TEST(RuleChartModel, TabWalksTheButtonsAndEnterPressesTheFocusedOne) {
    test::TempDir temp;
    std::filesystem::create_directories(temp.Path() / "Items" / "data");
    std::ofstream(temp.Path() / "Items" / "data" / "K5x.btn")
        << "K5x.1\n0\n0\nK5x.2\n0\n20\nK5x.3\n0\n40\n";
    FileLookup files(temp.Path());
    Host host;
    host.right = "K5x.3";
    RuleChartModel chart(files);
    chart.SetHost(&host);
    chart.SetJudge(&host);
    ASSERT_EQ(chart.LoadChart("Items\\data\\K5x.dib"), 1);
    // No button has the focus after loading, so Enter has nothing to press.
    EXPECT_FALSE(chart.ActivateFocus());

    // A flashing button takes the focus, without the ring.
    ASSERT_EQ(chart.FlashButton("K5x.2"), 1);
    EXPECT_EQ(chart.FocusedButton(), 1);
    EXPECT_FALSE(chart.FocusRingShown());

    std::vector<int32_t> walk;
    // Starting from index 1 of three buttons, the steps give 2, then 0 past the end, then 2 past
    // the start, then 1 and 0.
    for (int step : {1, 1, -1, -1, -1}) {
        chart.MoveFocus(step);
        walk.push_back(chart.FocusedButton());
    }
    EXPECT_EQ(walk, (std::vector<int32_t>{2, 0, 2, 1, 0}));
    EXPECT_TRUE(chart.FocusRingShown());
    // The focus is on K5x.1, a wrong answer. True means only that a button was pressed; the
    // corrections stay at 0.
    ASSERT_TRUE(chart.ActivateFocus());
    EXPECT_EQ(host.corrections, 0);
    // One step back from 0 wraps to 2, which is K5x.3, the right code.
    chart.MoveFocus(-1);
    chart.ActivateFocus();
    EXPECT_EQ(host.corrections, 1);
    EXPECT_TRUE(host.hidden);
}

// A chart's buttons are named by the rows beside it for a listener; a chart
// without rows, or a button no row names, keeps its code alone.
TEST(RuleChartModel, ButtonsAreNamedByTheChartsRows) {
    test::TempDir temp;
    const auto data = temp.Path() / "Items" / "data";
    std::filesystem::create_directories(data);
    std::ofstream(data / "K3x.btn") << "K3x.1\n10\n10\nK3x.2\n10\n40\nK3x.3\n10\n70\n";
    // Rows come in threes: code, name, text. They are matched by code and not by position, so
    // leaving out K3x.2 does not give it the name of K3x.3.
    std::ofstream(data / "K3x.rows", std::ios::binary)
        << "K3x.1\r\nMade-up -ed forms \r\nNever -ed.\r\nK3x.3\r\n\r\nNo name.\r\n";
    std::ofstream(data / "K6x.btn") << "K6x.1\n10\n10\n";
    FileLookup files(temp.Path());
    Host host;
    RuleChartModel chart(files);
    chart.SetHost(&host);

    ASSERT_EQ(chart.LoadChart("Items\\data\\K3x.dib"), 1);
    EXPECT_EQ(chart.ButtonName(0), "Rule 3x.1: Made-up -ed forms");
    EXPECT_EQ(chart.ButtonName(1), "Rule 3x.2");  // no row
    EXPECT_EQ(chart.ButtonName(2), "Rule 3x.3");  // a row without a name
    // An index past the last button gives an empty name.
    EXPECT_EQ(chart.ButtonName(3), "");
    ASSERT_EQ(chart.LoadChart("Items\\data\\K6x.dib"), 1);
    EXPECT_EQ(chart.ButtonName(0), "Rule 6x.1");  // the last chart's rows are gone
}

}  // namespace
}  // namespace ink
