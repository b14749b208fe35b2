#pragma once

#include <string>
#include <string_view>

#include "hypertext/AnswerJudge.h"
#include "hypertext/HtfPage.h"

namespace ink {

// What the rule guide asks of its window and its two companion windows (the
// rule chart and the rule picture).
class GuideHost : public PageHost {
public:
    virtual bool IsVisible() const { return visible; }
    virtual void ShowNormal() { visible = true; }
    virtual void Hide() { visible = false; }
    virtual void BringToTop() {}
    virtual void FocusMainWindow() {}
    virtual void PlaySound(const std::string& cue) {}
    virtual void StopTimer() {}
    // Shutdown only: the guide window goes for good.
    virtual void DestroyWindow() {}

    // The rule chart: a picture with answer buttons.
    virtual int LoadChart(const std::string& picturePath) { return 0; }
    virtual int FlashChartButton(const std::string& code) { return 0; }
    // A chart page was opened: caption "Rules", flashing stopped, shown.
    virtual void ChartOpened() { ShowChart(); }
    virtual void ShowChart() {}
    virtual void HideChart() {}
    virtual void CloseChart() {}
    // The rule picture: a picture with its caption.
    virtual void ShowPicture(const std::string& picturePath) {}
    virtual void HidePicture() {}
    virtual void ClosePicture() {}

    bool visible = false;
};

// The rule guide's page: pages with answer buttons, a history for Back, the
// walk to the general rule and the blinking button of a rule.
class GuidePage : public HtfPage {
public:
    GuidePage(MessageService& messages, const FileLookup& files);

    void SetGuideHost(GuideHost* host);
    // The game that judges the answer buttons; without one no answer is right.
    void SetJudge(AnswerJudge* judge) { judge_ = judge; }

    int OpenPage(std::string_view path, int32_t scrollPos, int reportFailure);
    // Whether the page shown is the one the path names. Pages are named
    // relative to the program folder or with it in front, with either
    // separator and in any letter case; all of these name one page.
    bool Shows(std::string_view path) const;
    std::string PageIdentity(std::string_view path) const;
    void OnLinkClick(const HtfLink& link) override;
    // A link whose target's stem ends in x opens a rule chart, not a page.
    static bool OpensChart(const HtfLink& link);
    void GoBack();
    void GoTop();
    void ShowGeneralRule();
    int ShowRule(const std::string& code);
    // Identifiers 104..119 belong to the page's buttons; returns whether the
    // identifier was one of them.
    bool OnAnswerButton(int32_t commandId);
    void OnTimer();
    void StopBlinking();
    // The close box, a right answer, or the frame hiding the guide.
    void RequestClose();
    // Whether button index's face is drawn pushed now.
    bool ButtonPushed(size_t index) const {
        return blinking && blinkState && index == static_cast<size_t>(blinkButton);
    }

    int32_t blinking = 0;
    int32_t blinkState = 0;
    int32_t blinkButton = 0;
    int32_t playSounds = 1;
    std::string dataFolder = "Items\\data\\";

protected:
    void PressAnswerButton(size_t index) override;

private:
    GuideHost& G() const { return *guideHost_; }

    GuideHost noGuideHost_;
    AnswerJudge* judge_ = nullptr;
    GuideHost* guideHost_ = &noGuideHost_;
};

}  // namespace ink
