#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/GameSession.h"
#include "game/GameState.h"
#include "game/RuleChart.h"
#include "game/StoryPage.h"
#include "hypertext/GuidePage.h"
#include "platform/FileLookup.h"
#include "platform/Messages.h"

namespace ink::content {

// Where a hint's escalation ended.
struct HintResult {
    bool ok = false;
    std::string failure;             // what went wrong, when not ok
    std::vector<std::string> pages;  // every page the presses opened, in order
    bool onChart = false;            // the flashing button is a chart's
    int32_t buttonId = 0;            // its command identifier
    int presses = 0;
};

struct PlayResult {
    bool finished = false;
    std::string failure;
    int corrections = 0;
    int errorlessFound = 0;
};

// A game without windows: the story page, the rule guide with its chart, and
// the game's own rules judging the answers, hints included. What the windows
// would do is kept as flags. Paths are relative to the program folder, the
// root of the file lookup, as the game builds them.
class PlayRig : public FrameActions, public GuideHost {
public:
    PlayRig(const FileLookup& files, const std::string& codePrefix);
    PlayRig(const PlayRig&) = delete;
    PlayRig& operator=(const PlayRig&) = delete;

    // Loads a story the way a new game does at the level: its text from the
    // level's folder, errorless fields at Advanced level (unless told not
    // to), its error list. Returns an empty string, or what failed.
    std::string StartStory(const std::string& stem, int level, bool makeErrorless = true);

    // Selects the field and presses See error/rule until a button flashes
    // with the field's code (for an errorless field, until the hint tells the
    // player to press the Errorless button), or the hint is stuck.
    HintResult FollowHint(StoryField& field);
    // Presses the flashing button the hint found.
    void PressAnswer(const HintResult& hint);
    // Corrects every field the way a player who always takes the hints
    // would, and tells whether the story ends, exactly once, at its end.
    PlayResult PlayToEnd();

    // FrameActions
    bool GuideVisible() const override { return visible; }
    bool ChartVisible() const override { return chartVisible_; }
    void HideGuide(bool clearPage) override;
    void ShowGuideNormal() override { visible = true; }
    // GuideHost
    int LoadChart(const std::string& picturePath) override { return chart.LoadChart(picturePath); }
    int FlashChartButton(const std::string& code) override { return chart.FlashButton(code); }
    void ShowChart() override { chartVisible_ = true; }
    void HideChart() override { chartVisible_ = false; }

    const FileLookup& files;
    ScriptedMessages messages;
    GameState state;
    StoryPage story;
    GuidePage guide;
    RuleChartModel chart;
    GameSession session;

private:
    // The chart's window: its picture must be one the game can draw.
    class ChartWindow : public RuleChartHost {
    public:
        explicit ChartWindow(PlayRig& rig) : rig_(rig) {}
        bool LoadPicture(const std::string& path) override;
        void HideGuideAndCharts() override { rig_.HideGuide(false); }

    private:
        PlayRig& rig_;
    };

    ChartWindow chartWindow_;
    bool chartVisible_ = false;
};

}  // namespace ink::content
