#pragma once

#include <string>
#include <vector>

#include "game/ChartRows.h"
#include "hypertext/AnswerJudge.h"
#include "hypertext/PageModel.h"
#include "platform/FileLookup.h"
#include "platform/TextFile.h"

namespace ink {

// A chart's button file: per button its answer code and the top-left corner
// in the chart's client area. A group cut off by the end of the file keeps
// its code; a missing coordinate reads as 0.
std::vector<AnswerButtonRecord> ReadChartButtons(TextFileReader& reader);

inline constexpr int32_t kChartButtonWidth = 35;
inline constexpr int32_t kChartButtonHeight = 15;

// What a rule chart asks of its window and of the game.
class RuleChartHost {
public:
    virtual ~RuleChartHost() = default;
    virtual bool LoadPicture(const std::string& path) { return false; }
    virtual void ShowNormal() {}
    virtual void TakeFocus() {}
    virtual void Repaint() {}
    virtual void ButtonsChanged() {}
    virtual void HideGuideAndCharts() {}
};

// The "Rules" chart: a picture with answer buttons laid over it, one of
// which can flash.
class RuleChartModel {
public:
    explicit RuleChartModel(const FileLookup& files);
    void SetHost(RuleChartHost* host) { host_ = host ? host : &noHost_; }
    // The game that judges the buttons; without one no answer is right.
    void SetJudge(AnswerJudge* judge) { judge_ = judge; }

    int LoadChart(const std::string& picturePath);
    int FlashButton(const std::string& code);
    void StopFlashing();
    void OnTimer();
    // Identifiers 104..119; returns whether it was one of them.
    bool OnAnswerButton(int32_t commandId);
    // The keyboard focus: the index of the focused button in `buttons`, or
    // -1. Tab walks the buttons in the file's order, round past the ends;
    // the ring is drawn only once the keyboard has moved the focus, and a
    // flashing button takes the focus without it.
    int32_t FocusedButton() const { return focusedButton_; }
    bool FocusRingShown() const { return focusRingShown_; }
    bool MoveFocus(int direction);
    // Enter or Space: presses the focused button. False with none.
    bool ActivateFocus();
    bool ButtonPushed(size_t index) const {
        return flashing && flashPhase && index == static_cast<size_t>(flashIndex);
    }

    std::vector<AnswerButtonRecord> buttons;
    // The rows' names beside the picture, when the chart has them.
    std::vector<ChartRow> rows;
    // "Rule 3x.1: Made-up -ed forms": a button by its row's name, or by its
    // code alone when no row names it.
    std::string ButtonName(size_t index) const;
    std::string picturePath;
    int32_t flashing = 0;
    int32_t flashPhase = 0;
    int32_t flashIndex = 0;

private:
    const FileLookup& files_;
    RuleChartHost noHost_;
    RuleChartHost* host_ = &noHost_;
    int32_t focusedButton_ = -1;
    bool focusRingShown_ = false;
    AnswerJudge* judge_ = nullptr;
};

}  // namespace ink
