/*
 * Joins the chart model to a picture window and to the button widgets laid over the picture. The
 * model holds the button records; ButtonsChanged brings the widgets in line with them, and a click
 * travels back to the model as its record's id. Timer ticks for the chart are passed on to the
 * model as well.
 */
#include "game/CRuleChart.h"

#include "platform/TextCodec.h"
#include "resources/CommandIds.h"

namespace ink {

CRuleChart::CRuleChart(FrameWindow& frame, const ChildStyle& style, Services& services,
                       const FileLookup& files)
    : CContent(frame, style, services, files),
      chart_(files),
      buttons_(Client(), QSize(kChartButtonWidth, kChartButtonHeight)) {
    chart_.SetHost(this);
    Commands().On(cmd::kBack, [this] { CloseOrHide(); });
    Commands().OnUpdate(cmd::kBack, [this](CommandState& s) { s.Enable(IsShown()); });
}

QPushButton* CRuleChart::ButtonWidget(size_t i) const {
    return buttons_.At(i);
}

void CRuleChart::CloseOrHide() {
    // The timer is stopped before the window it reports to is destroyed. A chart that is only
    // hidden gives the focus to the guide if that is visible, else to the main window.
    if (closing) {
        services_.timers.Stop(*this, kTimerId);
        Destroy();
        return;
    }
    Hide();
    if (!owner_) {
        return;
    }
    if (owner_->GuideVisible()) {
        owner_->FocusGuide();
    } else {
        owner_->FocusMainWindow();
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
    buttons_.Sync(
        chart_.buttons, [this](size_t i) { return chart_.ButtonPushed(i); },
        [this](size_t i) {
            // The records can have changed by the time a widget is clicked, so the index is
            // checked again here.
            if (i < chart_.buttons.size()) {
                chart_.OnAnswerButton(chart_.buttons[i].id);
            }
        });
    // A chart's rules are its picture's rows; a listener gets each button's code.
    for (size_t i = 0; i < chart_.buttons.size(); ++i) {
        // The code's first character is left out of the name, so K31 is read as "Rule 31"; a code
        // of one character or none leaves nothing to read and is passed over.
        if (QPushButton* button = buttons_.At(i);
            button && chart_.buttons[i].answerCode.size() > 1) {
            button->setAccessibleName(FromCp1252("Rule " + chart_.buttons[i].answerCode.substr(1)));
        }
    }
}

void CRuleChart::OnZoomChanged() {
    CContent::OnZoomChanged();
    // The widgets need the new zoom before ButtonsChanged syncs them.
    buttons_.SetZoom(Zoom());
    ButtonsChanged();
}

void CRuleChart::HideGuideAndCharts() {
    if (owner_) {
        owner_->HideGuideAndCharts();
    }
}

}  // namespace ink
