/*
 * Runs the rule guide: opens pages and charts, follows links, goes back, and finds the button that
 * belongs to a rule code. Window effects go through G(), which is a do-nothing host until a real
 * one is set. A link click pushes the page being left onto the history and GoBack pops it.
 * ShowRule marks a button as blinking, the timer flips its face, and a right answer stops the
 * blinking and closes the guide.
 */
#include "hypertext/GuidePage.h"

#include <cctype>

#include "platform/SoundCues.h"

namespace ink {
namespace {

// Without a dot find gives npos, and substr then returns the whole string.
std::string_view UpToFirstDot(std::string_view s) {
    return s.substr(0, s.find('.'));
}

std::string_view FileNamePart(std::string_view path) {
    const size_t slash = path.rfind('\\');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

GuidePage::GuidePage(MessageService& messages, const FileLookup& files)
    : HtfPage(messages, files) {}

void GuidePage::SetGuideHost(GuideHost* host) {
    guideHost_ = host ? host : &noGuideHost_;
    // The base class gets the same object, never null, so its callbacks and G() can't end up at
    // different hosts.
    SetHost(guideHost_);
}

std::string GuidePage::PageIdentity(std::string_view path) const {
    const std::string folder = Files().ProgramFolder().string();
    auto separator = [](char c) { return c == '\\' || c == '/'; };
    // The character after the folder must be a separator; otherwise a folder "C:\Ink" would also
    // match "C:\Inkwell\a.htf".
    if (!folder.empty() && path.size() > folder.size() && path.substr(0, folder.size()) == folder &&
        separator(path[folder.size()])) {
        path.remove_prefix(folder.size() + 1);
    }
    std::string id;
    id.reserve(path.size());
    for (char c : path) {
        // "Items/Data/R1.HTF" becomes "items\data\r1.htf"; letters outside A to Z are left as they
        // are.
        id.push_back(separator(c) ? '\\' : (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c);
    }
    return id;
}

bool GuidePage::Shows(std::string_view path) const {
    return !pagePath.empty() && PageIdentity(path) == PageIdentity(pagePath);
}

int GuidePage::OpenPage(std::string_view path, int32_t scrollPosition, int reportFailure) {
    // The page already shown is only brought up again: it isn't reloaded, and the scroll position
    // passed in isn't applied.
    if (path == pagePath) {
        G().ShowNormal();
        G().TakeFocus();
        return 1;
    }
    // An x in the file name, folders aside, marks a chart: "r5x.htf" is loaded as the picture
    // "r5x.dib" and the current page stays.
    if (FileNamePart(path).find('x') != std::string_view::npos) {
        const std::string picture = std::string(UpToFirstDot(path)) + ".dib";
        const int result = G().LoadChart(picture);
        if (result) {
            G().ChartOpened();
        }
        return result;
    }
    const int result =
        LoadPage(path, {.scrollPos = scrollPosition, .reportFailure = reportFailure});
    if (result) {
        caption = "Rules";
        G().SetCaption(caption);
        // The blinking index referred to the buttons of the page just replaced.
        blinking = 0;
        G().ShowNormal();
        G().TakeFocus();
    }
    return result;
}

bool GuidePage::OpensChart(const HtfLink& link) {
    const size_t dot = link.target.find('.');
    // In "r5x.htf" the first dot is at 3 and the character at 2 is x. The test for dot above 0
    // keeps the index from falling below the string.
    return dot != std::string::npos && dot > 0 && link.target[dot - 1] == 'x';
}

void GuidePage::OnLinkClick(const HtfLink& link) {
    if (link.opensPicture == 1) {
        G().ShowPicture(dataFolder + link.target);
        return;
    }
    if (OpensChart(link)) {
        G().LoadChart(dataFolder + link.target);
        return;
    }
    // Recorded before the open, while pagePath and scrollPos still describe the page being left.
    history.push_back({pagePath, scrollPos});
    OpenPage(dataFolder + link.target, 0, 1);
    G().Invalidate();
}

void GuidePage::GoBack() {
    // With the guide hidden, Back only shows it and uses up no history.
    if (!G().IsVisible()) {
        G().ShowNormal();
        G().TakeFocus();
        return;
    }
    if (!history.empty()) {
        // A copy, because OpenPage receives the path as a view and must not depend on the
        // history's storage. The entry is removed afterwards even if its page could not be opened.
        const HistoryEntry entry = history.back();
        OpenPage(entry.pagePath, entry.scrollPos, 1);
        history.pop_back();
    }
    G().TakeFocus();
}

void GuidePage::GoTop() {
    scrollPos = 0;
    G().SetScrollPosition(0);
    G().SetScrollRange(0, Wrap32(int64_t(rows.size()) - 1));
    // The buttons are taken down before the repaint and put back after it, since UpdateNow paints
    // at once and they belong at the new position.
    PlaceAnswerButtons(0);
    G().Invalidate();
    G().UpdateNow();
    PlaceAnswerButtons(1);
}

// Looks for a more general rule by shortening the file name from its end until a page opens.
// Failed tries are silent.
void GuidePage::ShowGeneralRule() {
    std::string name = pagePath;
    const size_t ext = name.find(".htf");
    int64_t pos = (ext == std::string::npos ? -1 : int64_t(ext)) - 1;
    auto at = [&](int64_t p) { return (p >= 0 && p < int64_t(name.size())) ? name[p] : '\0'; };
    // A two-digit ending counts as one step: from "a12.htf" pos moves from 2 to 1, so "a.htf" is
    // tried and "a1.htf" is skipped.
    if (pos >= 1 && IsDigit(at(pos)) && IsDigit(at(pos - 1))) {
        --pos;
    }
    while (true) {
        if (pos < 0) {
            pos = 0;
        }
        name = name.substr(0, static_cast<size_t>(pos)) + ".htf";
        if (OpenPage(name, 0, 0)) {
            return;
        }
        --pos;
        // After the step back, pos is on the last character kept. Reaching the start, a drive
        // colon or a backslash means the file name is used up, and the search ends with the
        // wrong-answer sound.
        if (pos <= 0 || at(pos) == ':' || at(pos) == '\\') {
            if (playSounds) {
                G().PlaySound(cue::kWrong);
            }
            return;
        }
    }
}

// Returns 1 when a page open was requested or a matching button was found; for a code with an x,
// the chart's own result is returned.
int GuidePage::ShowRule(const std::string& code) {
    int result = 0;
    const bool hasDot = code.find('.') != std::string::npos;
    const bool hasX = code.find('x') != std::string::npos;
    if (hasDot && !hasX) {
        const std::string stem(UpToFirstDot(code));
        // Both sides are compared without extension: code "12.3" gives the stem "12", which
        // matches a shown "12.htf" in the data folder, so that page isn't opened again.
        if (dataFolder + stem != UpToFirstDot(pagePath)) {
            OpenPage(dataFolder + stem + ".htf", 0, 1);
            G().BringToTop();
            G().ShowNormal();
            result = 1;
        }
    }
    if (hasX) {
        result = G().FlashChartButton(code);
        G().ShowChart();
        return result;
    }
    G().HidePicture();
    G().HideChart();
    for (size_t i = 0; i < answerButtons.size(); ++i) {
        const AnswerButtonRecord& button = answerButtons[i];
        if (button.answerCode != code) {
            continue;
        }
        int64_t bottom = 0;
        // Adds the row heights from the top of the page through the button's row. With three rows
        // of 20 down to it, bottom is 60: a client height of 200 shows it from the top, so the
        // view moves only if it is scrolled past that row.
        for (int64_t r = 0; r <= button.scrollLine && r < int64_t(rows.size()); ++r) {
            bottom += rows[static_cast<size_t>(r)].height;
        }
        if (bottom > G().ClientHeight() || scrollPos > button.scrollLine) {
            scrollPos = button.scrollLine;
            G().SetScrollPosition(scrollPos);
            PlaceAnswerButtons(0);
            G().Invalidate();
            G().UpdateNow();
            PlaceAnswerButtons(1);
        }
        blinkButton = static_cast<int32_t>(i);
        blinking = 1;
        result = 1;
        G().BringToTop();
        G().ShowNormal();
        // A keyboard player presses the blinking button with Enter.
        SetFocus({FocusStop::Kind::AnswerButton, i});
        G().TakeFocus();
        break;
    }
    return result;
}

bool GuidePage::OnAnswerButton(int32_t commandId) {
    // The result tells whether the identifier lies in the answer range, not whether the answer was
    // right.
    if (commandId < cmd::kFirstAnswer || commandId > cmd::kLastAnswer) {
        return false;
    }
    const size_t k = static_cast<size_t>(commandId - cmd::kFirstAnswer);
    if (k >= answerButtons.size()) {
        return true;
    }
    // Copied, so the code stays valid whatever the judge's calls do to the page's records.
    const std::string code = answerButtons[k].answerCode;
    // A wrong answer, or no judge, leaves the guide open and a blinking button blinking.
    if (!judge_ || !judge_->CheckAnswer(code)) {
        return true;
    }
    StopBlinking();
    judge_->CountCorrection();
    judge_->ScoreAnswer(code);
    // Comes last because with the closing flag set it destroys the window.
    RequestClose();
    return true;
}

void GuidePage::PressAnswerButton(size_t index) {
    if (index < answerButtons.size()) {
        OnAnswerButton(answerButtons[index].id);
    }
}

void GuidePage::OnTimer() {
    if (blinking == 1) {
        // Alternates between 0 and 1, so the button's face changes on each tick; ticks without a
        // blinking button do nothing.
        blinkState = 1 - blinkState;
        G().AnswerButtonsChanged();
    }
}

void GuidePage::StopBlinking() {
    if (blinking == 1) {
        blinking = 0;
        G().AnswerButtonsChanged();
    }
}

void GuidePage::RequestClose() {
    // In normal use the guide is hidden along with its chart and picture, so its page and history
    // are still there when it is shown again.
    if (closing == 0) {
        G().Hide();
        G().HideChart();
        G().HidePicture();
        G().FocusMainWindow();
        return;
    }
    // The timer stops before the windows go, so no tick arrives during the teardown, and the
    // guide's own window is destroyed last.
    G().StopTimer();
    G().CloseChart();
    G().ClosePicture();
    G().DestroyWindow();
}

}  // namespace ink
