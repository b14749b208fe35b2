/*
 * Plays a story through the game's own page, guide, chart and session objects and reports in words
 * where it gets stuck. StartStory has to run first, because it puts the level, the story name and
 * the error list into the shared state. PlayToEnd then walks the fields, lets FollowHint press
 * until the right button flashes, and passes that result to PressAnswer. Success is read back from
 * field.corrected, and trouble from the texts collected in messages, where a count taken
 * beforehand separates new messages from old ones.
 */
#include "tools/content/PlayRig.h"

#include "game/AnswerCode.h"
#include "game/ErrorList.h"
#include "game/StoryStart.h"
#include "pictures/DibBlock.h"
#include "pictures/DrawPicture.h"
#include "pictures/Palette.h"

namespace ink::content {
namespace {

// Enough presses for the longest escalation: hint page, content page, a page
// named by the code, its sub-page, and the flashing button.
constexpr int kMostPresses = 8;

// With 0 as its last argument rfind tries only the first position, so the rest of the string is
// not searched.
bool StartsWith(const std::string& s, const std::string& head) {
    return s.rfind(head, 0) == 0;
}

}  // namespace

// The members are built in the order the header declares them, so messages and state exist before
// story, guide and session take them. The hosts and judges are connected in the body, when
// chartWindow_ and session are complete.
PlayRig::PlayRig(const FileLookup& fileLookup, const std::string& codePrefix)
    : files(fileLookup),
      story(messages, fileLookup),
      guide(messages, fileLookup),
      chart(fileLookup),
      session(state, story, guide, messages, *this),
      chartWindow_(*this) {
    state.codePrefix = codePrefix;
    state.playSounds = 0;
    guide.playSounds = 0;
    guide.SetGuideHost(this);
    chart.SetHost(&chartWindow_);
    guide.SetJudge(&session);
    chart.SetJudge(&session);
}

// Nothing is kept of the picture or its palette. The answer is yes only if the file reads, a
// palette can be built from it and DrawProblem has nothing to say.
bool PlayRig::ChartWindow::LoadPicture(const std::string& path) {
    const DibReadResult read = ReadPictureAt(rig_.files, path);
    if (!read.block) {
        return false;
    }
    Palette palette;
    return BuildPalette(read.block.get(), palette) && DrawProblem(*read.block).empty();
}

void PlayRig::HideGuide(bool clearPage) {
    visible = false;
    chartVisible_ = false;
    // The chart's window passes false here, so the guide keeps its page path while it is hidden.
    if (clearPage) {
        guide.ForgetPagePath();
    }
}

std::string PlayRig::StartStory(const std::string& stem, int level, bool makeErrorless) {
    // Level and name go in before the loading below, since both file paths are made from the
    // state.
    SetLevel(state, level);
    state.errorlessFieldsOn = LevelHasErrorless(level) ? 1 : 0;
    state.storyName = stem;
    state.rewardAvailable = 0;
    state.lastCorrectionAvailable = 0;
    HideGuide(true);
    messages.Clear();
    if (!BeginStoryText(state, story, {}, makeErrorless)) {
        return "the story text " + StoryTextPath(state) + " cannot be opened";
    }
    const std::string list = StoryErrorListPath(state);
    if (!LoadErrorList(state, files, messages, list)) {
        return "the error list " + list + " cannot be opened";
    }
    session.RetitleStory();
    // Messages from loading are dropped as well, so play starts with an empty list.
    messages.Clear();
    return {};
}

// Each press is judged by comparing the state before and after it. The ways out are tested in a
// fixed order: a new message, the flashing page button, the flashing chart button, then no change
// at all. The failure text stays empty only when ok is set.
HintResult PlayRig::FollowHint(StoryField& field) {
    HintResult result;
    // Whatever the previous field left is cleared first: a button still flashing with the same
    // code would pass for the result of the first press, and an old selection could hide that this
    // field was refused.
    HideGuide(true);
    guide.StopBlinking();
    chart.StopFlashing();
    story.SetSelectedField(nullptr);
    story.SelectField(field);
    if (story.SelectedField() != &field) {
        result.failure = "the field cannot be selected";
        return result;
    }
    const std::string& code = field.code;
    const bool errorless = AnswerCode(code).Errorless();
    for (int press = 1; press <= kMostPresses; ++press) {
        result.presses = press;
        const std::string pageBefore = guide.PagePath();
        const bool visibleBefore = visible;
        const bool chartBefore = chartVisible_;
        const size_t shownBefore = messages.Shown().size();
        session.SeeErrorRule();
        // A page is noted when the path changes, and a chart when it goes from hidden to visible,
        // so a press that stays on the same page adds nothing.
        if (guide.PagePath() != pageBefore && !guide.PagePath().empty()) {
            result.pages.push_back(guide.PagePath());
        }
        if (chartVisible_ && !chartBefore) {
            result.pages.push_back(chart.picturePath);
        }
        for (size_t m = shownBefore; m < messages.Shown().size(); ++m) {
            const MessageRequest& shown = messages.Shown()[m];
            // An errorless field has no button to flash, so this message is its success. For
            // another field the same caption goes on to the tests below and ends as a failure.
            if (errorless && shown.caption == "Hint...") {
                result.ok = true;
                return result;
            }
            if (shown.caption == "Congratulations!") {
                result.failure = "the game counts the story as finished already";
            } else if (StartsWith(shown.text, "Cannot find ")) {
                result.failure = "the hint reaches " +
                                 (chartVisible_ ? chart.picturePath : guide.PagePath()) +
                                 " but finds no answer button for " + code + " there";
            } else if (StartsWith(shown.text, "Unable to find: ")) {
                // 16 is the length of "Unable to find: ", and the 15 further down that of "Unable
                // to load ", so only the name after them is left. Prefix and number must change
                // together.
                result.failure = "the hint finds no rule page for the code: it looks for " +
                                 shown.text.substr(16) + " and the pages before it";
            } else if (StartsWith(shown.text, "Unable to load ")) {
                result.failure = "the hint opens " + shown.text.substr(15) + ", which is missing";
            } else {
                result.failure = "the hint shows \"" + shown.text + "\"";
            }
            return result;
        }
        // The index is tested for being negative before the cast, which would turn -1 into a huge
        // number. A button that flashes with some other code is no result, and the pressing goes
        // on.
        if (guide.blinking && guide.blinkButton >= 0 &&
            size_t(guide.blinkButton) < guide.AnswerButtons().size()) {
            const AnswerButtonRecord& button = guide.AnswerButtons()[size_t(guide.blinkButton)];
            if (button.answerCode == code) {
                result.buttonId = button.id;
                // Finding the button is not enough, as a player must also be able to press it. The
                // identifier is filled in even when one of these two tests fails the hint.
                if (button.id > cmd::kLastAnswer) {
                    result.failure = "its button on " + guide.PagePath() +
                                     " is the 17th or later of the page, and the game ignores "
                                     "presses of those";
                } else if (!button.visible) {
                    result.failure = "its button on " + guide.PagePath() +
                                     " shares a row with an earlier button, so the game never "
                                     "shows it";
                } else {
                    result.ok = true;
                }
                return result;
            }
        }
        if (chart.flashing && chart.flashIndex >= 0 &&
            size_t(chart.flashIndex) < chart.buttons.size() &&
            chart.buttons[size_t(chart.flashIndex)].answerCode == code) {
            result.onChart = true;
            result.buttonId = chart.buttons[size_t(chart.flashIndex)].id;
            if (result.buttonId > cmd::kLastAnswer) {
                result.failure = "its button on the chart " + chart.picturePath +
                                 " is the 17th or later, and the game ignores presses of those";
            } else {
                result.ok = true;
            }
            return result;
        }
        // Page, guide and chart are all as they were, so the hint is reported as stuck here, with
        // the page's name, instead of using up the remaining presses.
        if (guide.PagePath() == pageBefore && visible == visibleBefore &&
            chartVisible_ == chartBefore) {
            result.failure =
                "the hint stops at " +
                (guide.PagePath().empty() ? std::string("no page") : guide.PagePath()) +
                " without showing an answer button";
            return result;
        }
    }
    result.failure =
        "the hint does not reach an answer button in " + std::to_string(kMostPresses) + " presses";
    return result;
}

// Expects a hint that ended with ok. The identifier does not say whether it belongs to the page or
// the chart, so onChart picks the receiver.
void PlayRig::PressAnswer(const HintResult& hint) {
    if (hint.onChart) {
        chart.OnAnswerButton(hint.buttonId);
    } else {
        guide.OnAnswerButton(hint.buttonId);
    }
}

PlayResult PlayRig::PlayToEnd() {
    PlayResult result;
    const size_t shownBefore = messages.Shown().size();
    for (size_t i = 0; i < story.Fields().size(); ++i) {
        StoryField& field = *story.Fields()[i];
        if (field.corrected) {
            continue;
        }
        // Errorless fields are answered by a command, not a button. They come before the
        // errorsRemaining test, so one that stands after the last error is still taken.
        if (AnswerCode(field.code).Errorless()) {
            story.SelectField(field);
            session.OnErrorless();
            if (!field.corrected) {
                result.failure = "the errorless field " + field.code + " is not taken";
                return result;
            }
            ++result.errorlessFound;
            continue;
        }
        // If the list counts 4 errors and the story holds 5, the count has run out when the fifth
        // is reached.
        if (state.errorsRemaining <= 0) {
            result.failure =
                "the story ends before all its errors are corrected: its error "
                "list counts fewer errors than the story holds";
            return result;
        }
        const HintResult hint = FollowHint(field);
        if (!hint.ok) {
            result.failure = "the field " + field.code + ": " + hint.failure;
            return result;
        }
        PressAnswer(hint);
        if (!field.corrected) {
            result.failure = "pressing the button for " + field.code + " does not correct it";
            return result;
        }
        ++result.corrections;
    }
    int congratulations = 0;
    for (size_t m = shownBefore; m < messages.Shown().size(); ++m) {
        congratulations += messages.Shown()[m].caption == "Congratulations!" ? 1 : 0;
    }
    // All three signs of an ending must agree, and a second congratulation fails the story just as
    // a missing one does. A list that counts more errors than the story holds also ends here, with
    // some left over.
    if (state.errorsRemaining != 0 || congratulations != 1 || !state.rewardAvailable) {
        result.failure = "every error is corrected but the story does not end: " +
                         std::to_string(state.errorsRemaining) +
                         " errors are left by its error list";
        return result;
    }
    result.finished = true;
    return result;
}

}  // namespace ink::content
