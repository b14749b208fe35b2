#pragma once

#include <QPointer>
#include <QPushButton>
#include <functional>
#include <vector>

#include "game/RuleChart.h"
#include "hypertext/AnswerButtonWidgets.h"
#include "pictures/CContent.h"

namespace ink {

// The "Rules" chart window: a picture with answer buttons laid over it.
class CRuleChart : public CContent, public RuleChartHost {
    Q_OBJECT
public:
    struct GameHooks {
        std::function<int(const std::string&)> checkAnswer;
        std::function<void()> countCorrection;
        std::function<void(const std::string&)> scoreAnswer;
        std::function<void()> hideGuideAndCharts;
    };
    static constexpr int kTimerId = 1;

    CRuleChart(FrameWindow& frame, const ChildStyle& style, Services& services,
               const FileLookup& files);

    RuleChartModel& Chart() { return chart_; }
    void SetGameHooks(GameHooks hooks) { hooks_ = std::move(hooks); }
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
    int CheckAnswer(const std::string& code) override;
    void CountCorrection() override;
    void ScoreAnswer(const std::string& code) override;
    void HideGuideAndCharts() override;

protected:
    void OnZoomChanged() override;
    void OnPaintSurface(Surface& surface) override;
    // Tab, Shift+Tab, the arrows, Enter and Space on the buttons; Backspace
    // is Back.
    bool OnKeyPress(int key, Qt::KeyboardModifiers modifiers) override;

private:
    RuleChartModel chart_;
    GameHooks hooks_;
    AnswerButtonWidgets buttons_;
};

}  // namespace ink
