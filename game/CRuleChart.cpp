#include "game/CRuleChart.h"

namespace ink {
namespace {

constexpr int kBack = 32777;

}  // namespace

CRuleChart::CRuleChart(FrameWindow& frame, const ChildStyle& style, Services& services,
                       const FileLookup& files)
    : CContent(frame, style, services, files), chart_(files) {
    chart_.SetHost(this);
    Commands().On(kBack, [this] { CloseOrHide(); });
    Commands().OnUpdate(kBack, [this](CommandState& s) { s.Enable(IsShown()); });
}

QPushButton* CRuleChart::ButtonWidget(size_t i) const {
    return i < buttons_.size() ? buttons_[i].data() : nullptr;
}

void CRuleChart::CloseOrHide() {
    if (closing) {
        services_.timers.Stop(*this, kTimerId);
        Destroy();
        return;
    }
    Hide();
    if (owner_.guideVisible && owner_.guideVisible()) {
        if (owner_.focusGuide) {
            owner_.focusGuide();
        }
    } else if (owner_.focusMainWindow) {
        owner_.focusMainWindow();
    }
}

void CRuleChart::OnTimer(int id) {
    if (id == kTimerId) {
        chart_.OnTimer();
    }
}

void CRuleChart::ShowNormal() {
    if (IsMinimized()) {
        Restore();
    }
    ShowWindow();
}

void CRuleChart::ButtonsChanged() {
    const auto& records = chart_.buttons;
    while (buttons_.size() > records.size()) {
        if (buttons_.back()) {
            buttons_.back()->hide();
            buttons_.back()->deleteLater();
        }
        buttons_.pop_back();
    }
    while (buttons_.size() < records.size()) {
        auto* button = new QPushButton(Client());
        button->setFocusPolicy(Qt::NoFocus);
        button->resize(kChartButtonWidth, kChartButtonHeight);
        const size_t index = buttons_.size();
        connect(button, &QPushButton::clicked, this, [this, index] {
            if (index < chart_.buttons.size()) {
                chart_.OnAnswerButton(chart_.buttons[index].id);
            }
        });
        buttons_.emplace_back(button);
    }
    for (size_t i = 0; i < records.size(); ++i) {
        if (QPushButton* b = buttons_[i]) {
            b->move(records[i].x, records[i].y);
            b->setDown(chart_.ButtonPushed(i));
            b->show();
        }
    }
}

int CRuleChart::CheckAnswer(const std::string& code) {
    return hooks_.checkAnswer ? hooks_.checkAnswer(code) : 0;
}

void CRuleChart::CountCorrection() {
    if (hooks_.countCorrection) {
        hooks_.countCorrection();
    }
}

void CRuleChart::ScoreAnswer(const std::string& code) {
    if (hooks_.scoreAnswer) {
        hooks_.scoreAnswer(code);
    }
}

void CRuleChart::HideGuideAndCharts() {
    if (hooks_.hideGuideAndCharts) {
        hooks_.hideGuideAndCharts();
    }
}

}  // namespace ink
