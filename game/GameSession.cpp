/*
 * Runs the rules of play: it checks answers against the selected story field, keeps the counters,
 * ends the story and picks the next hint. CheckAnswer marks the field and clears the selection but
 * does not count a right answer; ScoreAnswer and CountCorrection do that, while OnErrorless counts
 * its own finds. SeeErrorRule gives one hint a call, chosen from the selection and from what the
 * guide shows. Window changes, sounds and announcements go out through the frame.
 */
#include "game/GameSession.h"

#include "game/AnswerCode.h"
#include "game/Categories.h"
#include "game/ErrorList.h"
#include "hypertext/PageOutline.h"
#include "platform/SoundCues.h"

namespace ink {
namespace {

// Gives '\0' outside the string, so the hint scan may look past the end of a code or a page name.
char At(const std::string& s, int64_t i) {
    return (i >= 0 && i < int64_t(s.size())) ? s[static_cast<size_t>(i)] : '\0';
}

char Lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool IsLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// A name without a dot gives 0. In the hint scan that end is reached after one matching character.
int64_t AfterFirstDot(const std::string& s) {
    const size_t dot = s.find('.');
    return dot == std::string::npos ? 0 : int64_t(dot) + 1;
}

// A field's words as a listener hears them: segments and the blanks that
// lay it out become single spaces.
std::string Spoken(const StoryField& field, bool corrected) {
    std::string out;
    for (const char c : HtfPage::FullText(field, corrected, true)) {
        const bool blank = c == ' ' || c == '\t' || c == '\r' || c == '\n';
        // A blank is dropped at the start and after another blank, and one left at the end is
        // popped below: "  a \n b " becomes "a b".
        if (blank && (out.empty() || out.back() == ' ')) {
            continue;
        }
        out.push_back(blank ? ' ' : c);
    }
    if (!out.empty() && out.back() == ' ') {
        out.pop_back();
    }
    return out;
}

// What a listener calls a page: its first heading; the window's caption
// ("Rules") when it has none.
std::string PageTitle(const HtfPage& page) {
    for (const PageItem& item : PageOutline(page)) {
        if (item.kind == PageItem::kHeadingItem) {
            return item.text;
        }
    }
    return page.Caption();
}

}  // namespace

std::string RightAnswerAnnouncement(const StoryField& field, bool errorless) {
    if (errorless) {
        return "Correct: '" + Spoken(field, false) + "' has no error";
    }
    return "Correct: '" + Spoken(field, false) + "' is now '" + Spoken(field, true) + "'";
}

// Null means that the code belongs to no category and is not errorless; ScoreAnswer then counts
// nothing.
int32_t* ScoredCounter(GameState& state, const std::string& code) {
    const AnswerCode answer(code);
    if (answer.Errorless()) {
        return &state.errorlessFound;
    }
    const Category* category = answer.ErrorCategory();
    return category ? &state.fixed[IndexOf(*category)] : nullptr;
}

GameSession::GameSession(GameState& gameState, StoryPage& storyPage, GuidePage& guidePage,
                         MessageService& messages, FrameActions& frame)
    : state(gameState), story(storyPage), guide(guidePage), messages_(messages), frame_(frame) {}

void GameSession::Cue(const char* cue) {
    if (state.playSounds) {
        frame_.PlayCue(cue);
    }
}

void GameSession::ShowHintsTaken() {
    frame_.SetStatusPane(0, "Hints Taken : " + std::to_string(state.hintsTaken));
}

void GameSession::ShowIncorrectButtons() {
    frame_.SetStatusPane(1,
                         "Incorrect Buttons Selected : " + std::to_string(state.incorrectButtons));
}

void GameSession::ShowCounters() {
    ShowHintsTaken();
    ShowIncorrectButtons();
    const std::string level = LevelName(state.level);
    // A level without a name leaves the third pane as it was.
    if (!level.empty()) {
        frame_.SetStatusPane(2, level);
    }
}

void GameSession::RetitleStory() {
    story.SetCaption(RetitledCaption(story.Caption(), state.errorsRemaining));
    frame_.SetStoryCaption(story.Caption());
}

int GameSession::CheckAnswer(const std::string& code) {
    StoryField* field = story.SelectedField();
    // The whole code must match, so another rule of the right category is a wrong answer, and so
    // is a press with no field selected.
    if (field && field->code == code) {
        const bool errorless = AnswerCode(code).Errorless();
        const std::string told = RightAnswerAnnouncement(*field, errorless);
        field->corrected = 1;
        frame_.HideGuide(false);
        Cue(cue::kRight);
        // An errorless field corrects nothing, so the previous correction stays the last one.
        if (!AnswerCode(code).Errorless()) {
            state.lastCorrectionAvailable = 1;
            state.lastCorrected = HtfPage::FullText(*field, true, true);
            state.lastUncorrected = HtfPage::FullText(*field, false, true);
            state.lastCode = code;
        }
        story.SetSelectedField(nullptr);
        story.Redraw();
        frame_.StoryChanged();
        frame_.Announce(told);
        return 1;
    }
    // A wrong answer leaves the selection and the guide as they are, so the player can try again.
    Cue(cue::kWrong);
    frame_.Announce(kWrongAnswerAnnouncement);
    state.incorrectButtons = Wrap32(int64_t{state.incorrectButtons} + 1);
    ShowIncorrectButtons();
    return 0;
}

// The field must already be marked corrected, as CheckAnswer does, so that the story's own count
// no longer includes it. If a list says 5 for a story with 3 errors, 2 remain after the last
// correction and the second test ends the story; rewardAvailable keeps that test from ending it
// twice.
void GameSession::CountCorrection() {
    state.errorsRemaining = Wrap32(int64_t{state.errorsRemaining} - 1);
    RetitleStory();
    // An error list that counts too many errors, or none, must not keep the
    // story from ending: its last error ends it too, once.
    if (state.errorsRemaining == 0 ||
        (story.UncorrectedErrors() == 0 && state.rewardAvailable == 0)) {
        FinishStory();
    }
}

// SeeErrorRule comes here again whenever no error is left, so the cue and the message may repeat;
// rewardAvailable just stays 1.
void GameSession::FinishStory() {
    Cue(cue::kStoryDone);
    frame_.Announce(kCongratulationAnnouncement);
    messages_.Show({kCongratulation, "Congratulations!", MessageIcon::None, MessageButtons::Ok});
    state.rewardAvailable = 1;
}

void GameSession::ScoreAnswer(const std::string& code) {
    if (int32_t* counter = ScoredCounter(state, code)) {
        *counter = Wrap32(int64_t{*counter} + 1);
    }
}

void GameSession::OnErrorless() {
    StoryField* field = story.SelectedField();
    if (!field) {
        return;
    }
    // The errorless code is built from the field's own first character. If the field holds an
    // error the codes differ, and CheckAnswer counts an incorrect button.
    const std::string answer = AnswerCode::ErrorlessCode(field->code.substr(0, 1));
    if (CheckAnswer(answer) == 1) {
        state.errorlessFound = Wrap32(int64_t{state.errorlessFound} + 1);
    }
}

void GameSession::OpenCategoryPage(const std::string& code) {
    // The frame is touched only once the page has opened, so a failed open does not bring up the
    // guide.
    if (guide.OpenPage(state.dataFolder + AnswerCode(code).CategoryStem() + ".htf", 0, 1)) {
        frame_.ShowGuideNormal();
        frame_.FocusGuide();
        frame_.ShowGuideBar();
    }
}

void GameSession::OpenTopic(const std::string& file) {
    frame_.SetBusy(true);
    const std::string page = state.basePath + state.dataFolder + state.codePrefix + file;
    // A page that is already loaded is not opened again, only shown if the guide is hidden.
    if (guide.PagePath() != page) {
        frame_.HideGuide(true);
        guide.OpenPage(page, 0, 1);
        frame_.ShowGuideNormal();
        frame_.ShowGuideBar();
    } else if (!frame_.GuideVisible()) {
        frame_.ShowGuideNormal();
    }
    frame_.FocusGuide();
    frame_.SetBusy(false);
}

// One step is taken for each call. With nothing selected it selects an error; for an errorless or
// content field it opens the hint page; with the guide hidden it opens the category's page. After
// that it opens pages nearer to the rule, and once the right page or a chart is up it makes the
// rule's button blink.
void GameSession::SeeErrorRule() {
    // Finished when no error is left, whatever the count says: a count that
    // reached 0 too early (an error list counting too few) leaves the story
    // playable, one that counts too many does not hold it open.
    if (story.UncorrectedErrors() == 0) {
        FinishStory();
        return;
    }
    // The hint is counted before the step is chosen, so it counts whatever that step finds.
    state.hintsTaken = Wrap32(int64_t{state.hintsTaken} + 1);
    ShowHintsTaken();
    Cue(cue::kHint);
    StoryField* field = story.SelectedField();
    if (!field) {
        frame_.HideGuide(true);
        story.SelectFirstError();
        if (const StoryField* chosen = story.SelectedField()) {
            AnnounceHint("'" + Spoken(*chosen, false) + "' is selected");
        }
        return;
    }
    const std::string code = field->code;
    // The category's digit is the second character, so a shorter code leads to no page.
    if (code.size() < 2) {
        return;
    }
    const AnswerCode answer(code);
    const std::string hintPage = state.dataFolder + state.codePrefix + "9.htf";
    const std::string contentPage = state.dataFolder + state.codePrefix + kContentCategory.rulePage;
    if (answer.Errorless() || answer.Content()) {
        const bool onHintPage = frame_.GuideVisible() && guide.Shows(hintPage);
        if (onHintPage && answer.Errorless()) {
            messages_.Show({"The selection is Errorless.\nPress the Errorless button.", "Hint...",
                            MessageIcon::None, MessageButtons::Ok});
            return;
        }
        // A content field passes on to the search below once the hint page or the content page is
        // up. An errorless field gets no further than this block.
        if (!onHintPage && !(answer.Content() && guide.Shows(contentPage))) {
            frame_.HideGuide(true);
            guide.OpenPage(hintPage, 0, 1);
            frame_.FocusGuide();
            frame_.ShowGuideBar();
            AnnounceHint("the page " + PageTitle(guide) + " is open");
            return;
        }
    }
    if (!frame_.GuideVisible()) {
        OpenCategoryPage(code);
        AnnounceHint("the page " + PageTitle(guide) + " is open");
        return;
    }
    const std::string& path = guide.PagePath();
    const size_t slash = path.rfind('\\');
    const std::string cur = slash == std::string::npos ? path : path.substr(slash + 1);

    bool shows = false;
    int64_t p = 1;
    const bool chartShown = answer.Chart() && frame_.ChartVisible();
    // Only the parts before the first dot are compared: code K31.2 and page K31.htf both give K31,
    // so the page holds the rule.
    if (chartShown || cur.substr(0, cur.find('.')) == code.substr(0, code.find('.'))) {
        shows = true;
    } else {
        const int64_t codeEnd = AfterFirstDot(code);
        const int64_t curEnd = AfterFirstDot(cur);
        // Finds how far the page's name agrees with the code, ignoring case and starting at the
        // second character. For code K31a.2 and page K31.htf, p passes 3 and 1 and stops at 3,
        // where a meets the dot; the search below then tries K31a.htf, one page deeper.
        while (true) {
            if (Lower(At(code, p)) != Lower(At(cur, p))) {
                break;
            }
            ++p;
            if (p >= codeEnd || p >= curEnd) {
                shows = true;
                break;
            }
            if (At(code, p) == '.') {
                // At the code's own dot p steps back, so that the name tried next ends just before
                // the dot.
                --p;
                break;
            }
        }
    }
    if (shows) {
        if (!guide.ShowRule(code)) {
            messages_.Show({"Cannot find " + code, "Error", MessageIcon::None, MessageButtons::Ok});
        } else {
            AnnounceHint("the button of rule " + answer.Rule() + " blinks");
        }
        return;
    }
    auto plain = [](char c) { return !IsLetter(c) && c != '.'; };
    while (true) {
        // Two digits in a row are taken as one number. For code K312a.1 with K3.htf open, p moves
        // from 2 to 3 and K312.htf is tried, not K31.htf.
        if (plain(At(code, p)) && plain(At(code, p + 1))) {
            ++p;
        }
        if (guide.OpenPage(state.dataFolder + code.substr(0, size_t(p + 1)) + ".htf", 0, 0)) {
            AnnounceHint("the page " + PageTitle(guide) + " is open");
            return;
        }
        ++p;
        // Each failure makes the name one character longer, until only the code's last two
        // characters are left over. K312a.1 has 7 characters, so the search ends at p 5, and the
        // message names K312a.htf, the last page tried.
        if (p >= int64_t(code.size()) - 2) {
            if (!answer.Errorless()) {
                messages_.Show({"Unable to find: " + code.substr(0, size_t(p)) + ".htf",
                                "File Error", MessageIcon::None, MessageButtons::Ok});
            }
            return;
        }
    }
}

}  // namespace ink
