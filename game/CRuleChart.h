#pragma once

#include <QPointer>
#include <QPushButton>
#include <vector>

#include "game/RuleChart.h"
#include "hypertext/AnswerButtonWidgets.h"
#include "hypertext/AnswerJudge.h"
#include "pictures/CContent.h"

namespace ink {

// The "Rules" chart window: a picture with answer buttons laid over it.
class CRuleChart : public CContent, public RuleChartHost {
    Q_OBJECT
public:
    static constexpr int kTimerId = 1;

    CRuleChart(FrameWindow& frame, const ChildStyle& style, Services& services,
               const FileLookup& files);

    RuleChartModel& Chart() { return chart_; }
    // The chart's answers are judged by the game, as the guide's are.
    void SetJudge(AnswerJudge* judge) { chart_.SetJudge(judge); }
    QPushButton* ButtonWidget(size_t i) const;

    void CloseOrHide() override;
    void OnTimer(int id) override;

    // RuleChartHost. The picture window's two-argument load stays callable.
    using CContent::LoadPicture;
    bool LoadPicture(const std::string& path) override {
        return CContent::LoadPicture(path, false);
    }
    void ShowNormal() override;
    void TakeFocus() override { ChildWindow::TakeFocus(); }
    void Repaint() override { UpdateNow(); }
    void ButtonsChanged() override;
    void HideGuideAndCharts() override;

protected:
    void OnZoomChanged() override;
    void OnPaintSurface(Surface& surface) override;
    // Tab, Shift+Tab, the arrows, Enter and Space on the buttons; Backspace
    // is Back.
    bool OnKeyPress(int key, Qt::KeyboardModifiers modifiers) override;

private:
    RuleChartModel chart_;
    AnswerButtonWidgets buttons_;
};

}  // namespace ink
