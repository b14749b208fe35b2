// Each file of the shipped content removed, emptied and cut in half in turn,
// and the stories that use it played by the hints: no crash, no hang, no
// process without a window, and every story that starts either ends or
// says why it cannot.

#include <gtest/gtest.h>
#include <QApplication>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

#include "game/CProblem.h"
#include "game/CRuleChart.h"
#include "game/StoryCatalogue.h"
#include "hypertext/CGuide.h"
#include "platform/ui/ScriptedServices.h"
#include "resources/CommandIds.h"
#include "shell/CMainFrame.h"
#include "support/SelectionScript.h"
#include "support/ShippedItems.h"
#include "support/TempDir.h"

namespace ink {
namespace {

namespace fs = std::filesystem;

using test::ShippedItems;

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Every file of Items, relative to it, in a fixed order.
std::vector<std::string> ItemFiles() {
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(ShippedItems())) {
        if (entry.is_regular_file()) {
            names.push_back(fs::relative(entry.path(), ShippedItems()).generic_string());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

enum class Damage { Removed, Emptied, Halved };

struct Play {
    std::string stem;
    int level;
};

// The field codes of a shipped story, lowercased, at Intermediate level.
std::vector<std::string> StoryCodes(const std::string& stem) {
    std::vector<std::string> codes;
    std::ifstream in(ShippedItems() / "problems" / (stem + "htf"), std::ios::binary);
    std::string line, previous;
    // A field record's code follows its row-end line; the shape is enough
    // to find every line that starts with the prefix and a digit.
    while (std::getline(in, line)) {
        if (line.size() >= 2 && line[0] == 'K' &&
            std::isdigit(static_cast<unsigned char>(line[1]))) {
            codes.push_back(Lower(line));
        }
    }
    return codes;
}

// The stories that read the file, and at which level.
std::vector<Play> PlaysFor(const std::string& file, const std::vector<std::string>& stems) {
    const fs::path p(file);
    const std::string folder = p.parent_path().generic_string();
    const std::string name = p.filename().string();
    const std::string stem = name.substr(0, name.rfind('.') + 1);
    if (folder == "problem2") {
        return {{stem, kBeginning}};
    }
    if (folder == "problems") {
        return {{stem, kIntermediate}};
    }
    std::vector<Play> plays;
    if (folder == "data" && p.extension() == ".htf") {
        const std::string page = Lower(p.stem().string());
        for (const std::string& s : stems) {
            for (const std::string& code : StoryCodes(s)) {
                if (code.rfind(page, 0) == 0 || (page == "k9" && code.rfind("k2", 0) == 0)) {
                    plays.push_back({s, kIntermediate});
                    break;
                }
            }
            if (plays.size() == 2) {
                break;
            }
        }
    }
    if (plays.empty()) {
        plays.push_back({stems.front(), kIntermediate});
    }
    return plays;
}

class DamagedItems : public ::testing::TestWithParam<std::string> {
protected:
    DamagedItems() : files(temp.Path()) {
        fs::copy(ShippedItems(), temp.Path() / "Items", fs::copy_options::recursive);
        ScriptedMessages none;
        const auto catalogue = StoryCatalogue::Load(FileLookup(ShippedItems().parent_path()));
        for (const StoryEntry& e : catalogue->stories) {
            stems.push_back(e.stem);
        }
    }

    void Apply(Damage damage) {
        const fs::path target = temp.Path() / "Items" / GetParam();
        fs::remove(target);
        if (damage == Damage::Removed) {
            return;
        }
        std::ifstream in(ShippedItems() / GetParam(), std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::ofstream(target, std::ios::binary)
            << (damage == Damage::Emptied ? std::string() : bytes.substr(0, bytes.size() / 2));
    }

    // Plays a story by the hints alone; false when the program ended.
    bool PlayStory(CMainFrame& frame, ScriptedServices& services, const Play& play) {
        services.messages.Clear();
        frame.state.level = play.level;
        frame.state.errorlessFieldsOn = 0;
        frame.state.storyFolder =
            play.level == kBeginning ? "Items\\problem2\\" : "Items\\problems\\";
        test::SelectionScript script({play.stem, -1});
        const int started = frame.StartGame();
        ExpectShownOrEnded(frame);
        if (frame.Ended()) {
            return false;
        }
        if (!started) {
            // Refused: the player was told which file is at fault. A story
            // that the catalogue no longer lists was never offered.
            if (script.missing == 0) {
                EXPECT_FALSE(services.messages.Shown().empty()) << play.stem;
            }
            return true;
        }
        StoryPage& story = frame.storyWindow->Story();
        int stuck = 0;
        for (int step = 0; step < 200 && story.UncorrectedErrors() > 0 && stuck < 6; ++step) {
            const int32_t before = story.UncorrectedErrors();
            frame.IssueCommand(cmd::kSeeErrorRule);
            if (frame.Ended()) {
                break;
            }
            GuidePage& guide = frame.guideWindow->Guide();
            const RuleChartModel& chart = frame.ruleChart->Chart();
            if (guide.blinking && guide.blinkButton >= 0) {
                if (QPushButton* b =
                        frame.guideWindow->AnswerButtonWidget(size_t(guide.blinkButton))) {
                    b->click();
                }
            } else if (frame.ruleChart->IsShown() && chart.flashing) {
                // A rule of a chart blinks on the chart.
                if (QPushButton* b = frame.ruleChart->ButtonWidget(size_t(chart.flashIndex))) {
                    b->click();
                }
            }
            ExpectShownOrEnded(frame);
            if (frame.Ended()) {
                break;
            }
            stuck = story.UncorrectedErrors() < before ? 0 : stuck + 1;
        }
        if (frame.Ended()) {
            return false;
        }
        size_t congratulations = 0, others = 0;
        for (const MessageRequest& m : services.messages.Shown()) {
            (m.caption == "Congratulations!" ? congratulations : others) += 1;
        }
        // Sounds play no part in a story's course: the hints still finish it.
        if (fs::path(GetParam()).extension() == ".wav") {
            EXPECT_EQ(story.UncorrectedErrors(), 0) << play.stem;
        }
        if (story.UncorrectedErrors() == 0) {
            EXPECT_EQ(congratulations, 1u) << play.stem;
        } else {
            EXPECT_GT(others, 0u) << play.stem << " is stuck without a word";
        }
        return true;
    }

    static void ExpectShownOrEnded(const CMainFrame& frame) {
        EXPECT_TRUE(frame.Ended() || frame.isVisible());
    }

    test::TempDir temp;
    FileLookup files;
    std::vector<std::string> stems;
};

TEST_P(DamagedItems, EveryStoryThatStartsCanBeFinishedOrSaysWhy) {
    for (Damage damage : {Damage::Removed, Damage::Emptied, Damage::Halved}) {
        SCOPED_TRACE(damage == Damage::Removed   ? "removed"
                     : damage == Damage::Emptied ? "emptied"
                                                 : "halved");
        Apply(damage);
        ScriptedServices services;
        CMainFrame frame(services.Get(), files);
        if (!frame.CatalogueRead()) {
            // The program refuses to start, with its message (main).
            EXPECT_EQ(GetParam(), "game.dat");
            continue;
        }
        frame.CreateBars();
        frame.PlaceOuter(QRect(0, 0, 740, 580));
        frame.show();
        frame.ArrangeWindows(true);
        for (const Play& play : PlaysFor(GetParam(), stems)) {
            if (!PlayStory(frame, services, play)) {
                break;
            }
        }
        ExpectShownOrEnded(frame);
        fs::copy_file(ShippedItems() / GetParam(), temp.Path() / "Items" / GetParam(),
                      fs::copy_options::overwrite_existing);
    }
}

INSTANTIATE_TEST_SUITE_P(Items, DamagedItems, ::testing::ValuesIn(ItemFiles()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             std::string name = info.param;
                             for (char& c : name) {
                                 if (!std::isalnum(static_cast<unsigned char>(c))) {
                                     c = '_';
                                 }
                             }
                             return name;
                         });

}  // namespace
}  // namespace ink

namespace ink {
namespace {

// The shipped content as it is: every story starts at every level without a
// word of complaint, so the messages above only ever name real damage.
TEST(ShippedItems, EveryStoryStartsSilentlyAtEveryLevel) {
    test::TempDir temp;
    fs::copy(ShippedItems(), temp.Path() / "Items", fs::copy_options::recursive);
    const FileLookup files(temp.Path());
    ScriptedServices services;
    CMainFrame frame(services.Get(), files);
    ASSERT_TRUE(frame.CatalogueRead());
    frame.CreateBars();
    frame.show();
    frame.ArrangeWindows(true);
    frame.state.showQuickInstructions = 0;
    const auto catalogue = StoryCatalogue::Load(files);
    for (int level : {kBeginning, kIntermediate, kAdvanced}) {
        for (const StoryEntry& story : catalogue->stories) {
            SCOPED_TRACE(story.stem + " at level " + std::to_string(level));
            frame.state.level = level;
            frame.state.errorlessFieldsOn = level == kAdvanced ? 1 : 0;
            frame.state.storyFolder =
                level == kBeginning ? "Items\\problem2\\" : "Items\\problems\\";
            services.messages.Clear();
            test::SelectionScript script({story.stem});
            ASSERT_EQ(frame.StartGame(), 1);
            EXPECT_TRUE(services.messages.Shown().empty()) << services.messages.Shown()[0].text;
            EXPECT_EQ(frame.storyWindow->Story().UncorrectedErrors(), frame.state.errorsRemaining);
        }
    }
}

}  // namespace
}  // namespace ink
