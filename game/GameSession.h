#pragma once

#include <string>

#include "game/GameState.h"
#include "game/StoryPage.h"
#include "hypertext/AnswerJudge.h"
#include "hypertext/GuidePage.h"
#include "platform/Messages.h"

namespace ink {

// What the game's rules ask of the main window: sounds, status panes and the
// visibility of the guide and its bar.
class FrameActions {
public:
    virtual ~FrameActions() = default;
    virtual void PlayCue(const std::string& cue) {}
    // Tells a screen reader what just happened.
    virtual void Announce(const std::string& text) {}
    virtual void SetStatusPane(int pane, const std::string& text) {}
    virtual bool GuideVisible() const { return false; }
    virtual bool ChartVisible() const { return false; }
    // Hides the guide with its chart and picture; clearPage also forgets the
    // page it showed.
    virtual void HideGuide(bool clearPage) {}
    virtual void ShowGuideNormal() {}
    virtual void FocusGuide() {}
    virtual void ShowGuideBar() {}
    virtual void SetStoryCaption(const std::string& caption) {}
    virtual void SetBusy(bool busy) {}
    virtual void StoryChanged() {}
};

inline constexpr const char* kCongratulation =
    "You fixed all the errors!\n\nSelect the \"Reward\" button at the top of the screen\nto play "
    "Glyphfall! or select \"New Game\" under\nthe File menu to begin a new game.";

// What a screen reader is told of an answer: the field's change, or that
// the button was not the field's rule.
std::string RightAnswerAnnouncement(const StoryField& field, bool errorless);
inline constexpr const char* kWrongAnswerAnnouncement = "Not this rule";
// The congratulation's first line, which is what a listener needs.
inline constexpr const char* kCongratulationAnnouncement = "You fixed all the errors!";

// The counter a right answer grows, chosen by the code's category digit.
int32_t* ScoredCounter(GameState& state, const std::string& code);

// The rules of play that belong to the main frame: judging answers, counting
// corrections, hints, and the status texts they change.
class GameSession : public AnswerJudge {
public:
    GameSession(GameState& state, StoryPage& story, GuidePage& guide, MessageService& messages,
                FrameActions& frame);

    // AnswerJudge: the guide's and the rule chart's answer buttons.
    int CheckAnswer(const std::string& code) override;
    void CountCorrection() override;
    void ScoreAnswer(const std::string& code) override;

    void FinishStory();
    void OnErrorless();
    void SeeErrorRule();
    void RetitleStory();
    void ShowCounters();
    // The six category commands, the definitions page and the index: the
    // file is the part of the page name after the code prefix.
    void OpenTopic(const std::string& file);

    GameState& state;
    StoryPage& story;
    GuidePage& guide;

private:
    void Cue(const char* cue);
    void AnnounceHint(const std::string& step) { frame_.Announce("Hint: " + step); }
    void ShowHintsTaken();
    void ShowIncorrectButtons();
    void OpenCategoryPage(const std::string& code);

    MessageService& messages_;
    FrameActions& frame_;
};

}  // namespace ink
