/*
 * Loads a rule chart's picture, buttons and row names, and turns clicks, keys and timer ticks into
 * answers, focus moves and flashing. A mouse command and the keyboard's ActivateFocus both end in
 * OnAnswerButton, which asks the judge and closes the chart on a right answer. The focus and the
 * flash are indexes into the buttons, so LoadChart resets them before it reads a new list.
 */
#include "game/RuleChart.h"

#include <algorithm>

namespace ink {
namespace {

// A few rows of words; a file far larger is no chart's.
constexpr uint64_t kMaxRowsBytes = uint64_t{64} * 1024;

}  // namespace

std::vector<AnswerButtonRecord> ReadChartButtons(TextFileReader& reader) {
    constexpr size_t kLineBuffer = 2048;
    std::vector<AnswerButtonRecord> buttons;
    while (auto codeLine = reader.ReadLine(kLineBuffer)) {
        AnswerButtonRecord b;
        // The id is kFirstAnswer plus the button's index, so the third button gets kFirstAnswer +
        // 2; OnAnswerButton subtracts the same base to find it again.
        b.id = Wrap32(cmd::kFirstAnswer + int64_t(buttons.size()));
        b.answerCode = DropLastChar(*codeLine);
        b.scrollLine = 0;
        b.visible = true;
        b.x = 0;
        b.y = 0;
        if (auto x = reader.ReadLine(kLineBuffer)) {
            b.x = ReadDecimal(*x);
            if (auto y = reader.ReadLine(kLineBuffer)) {
                b.y = ReadDecimal(*y);
            }
        }
        buttons.push_back(std::move(b));
    }
    return buttons;
}

RuleChartModel::RuleChartModel(const FileLookup& files) : files_(files) {}

int RuleChartModel::LoadChart(const std::string& path) {
    // A chart already loaded is only brought forward: its files are not read again, and its focus
    // and flashing stay as they were.
    if (!picturePath.empty() && path == picturePath) {
        host_->ShowNormal();
        host_->TakeFocus();
        return 1;
    }
    // Nothing has been reset yet, so a picture that fails to load leaves the previous chart's data
    // in place.
    if (!host_->LoadPicture(path)) {
        return 0;
    }
    picturePath = path;
    buttons.clear();
    focusedButton_ = -1;
    flashing = 0;
    host_->ButtonsChanged();
    const std::string buttonFile = path.substr(0, path.find('.')) + ".btn";
    std::optional<TextFileReader> reader = TextFileReader::Open(files_, buttonFile);
    if (!reader) {
        return 0;
    }
    buttons = ReadChartButtons(*reader);
    rows.clear();
    if (std::optional<TextFileReader> names = TextFileReader::Open(
            files_, path.substr(0, path.find('.')) + kChartRowsExtension, kMaxRowsBytes)) {
        std::string bytes;
        while (auto line = names->ReadWholeLine()) {
            bytes += *line;
        }
        rows = ReadChartRows(bytes);
    }
    host_->ButtonsChanged();
    return 1;
}

std::string RuleChartModel::ButtonName(size_t index) const {
    if (index >= buttons.size()) {
        return {};
    }
    const std::string& code = buttons[index].answerCode;
    // The first character is left out of the spoken name: "23x.1" becomes "Rule 3x.1", while a
    // one-character code is kept whole. Rows are still matched by the full code.
    std::string name = "Rule " + (code.size() > 1 ? code.substr(1) : code);
    for (const ChartRow& row : rows) {
        if (row.code == code && !row.name.empty()) {
            return name + ": " + row.name;
        }
    }
    return name;
}

int RuleChartModel::FlashButton(const std::string& code) {
    if (buttons.empty()) {
        return 0;
    }
    host_->ShowNormal();
    host_->TakeFocus();
    host_->Repaint();
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (buttons[i].answerCode == code) {
            // Only one button flashes: the one flashing before is released.
            StopFlashing();
            flashIndex = static_cast<int32_t>(i);
            flashing = 1;
            focusedButton_ = flashIndex;
            host_->ShowNormal();
            host_->TakeFocus();
            return 1;
        }
    }
    return 0;
}

void RuleChartModel::StopFlashing() {
    if (flashing) {
        flashing = 0;
        host_->ButtonsChanged();
    }
}

void RuleChartModel::OnTimer() {
    if (flashing) {
        // The phase alternates between 0 and 1, so ButtonPushed shows the flashing button pressed
        // on every other tick.
        flashPhase = 1 - flashPhase;
        host_->ButtonsChanged();
    }
}

bool RuleChartModel::MoveFocus(int direction) {
    if (buttons.empty()) {
        return false;
    }
    const auto n = static_cast<int32_t>(std::min<size_t>(buttons.size(), 0x7fffffff));
    if (focusedButton_ < 0 || focusedButton_ >= n) {
        focusedButton_ = direction >= 0 ? 0 : n - 1;
    } else {
        // Adding n - 1 steps back by one without going negative: with 5 buttons, back from 0 is (0
        // + 4) % 5 = 4.
        focusedButton_ = (focusedButton_ + (direction >= 0 ? 1 : n - 1)) % n;
    }
    focusRingShown_ = true;
    host_->Repaint();
    return true;
}

bool RuleChartModel::ActivateFocus() {
    if (focusedButton_ < 0 || static_cast<size_t>(focusedButton_) >= buttons.size()) {
        return false;
    }
    OnAnswerButton(buttons[static_cast<size_t>(focusedButton_)].id);
    return true;
}

bool RuleChartModel::OnAnswerButton(int32_t commandId) {
    if (commandId < cmd::kFirstAnswer || commandId > cmd::kLastAnswer) {
        return false;
    }
    const size_t n = static_cast<size_t>(commandId - cmd::kFirstAnswer);
    if (n >= buttons.size()) {
        // True means the command was a chart button's, not that the answer was right; an id in
        // range with no button behind it is still consumed.
        return true;
    }
    // A copy, so the code stays valid even if a call below replaces the buttons.
    const std::string code = buttons[n].answerCode;
    if (!judge_ || !judge_->CheckAnswer(code)) {
        return true;
    }
    StopFlashing();
    judge_->CountCorrection();
    judge_->ScoreAnswer(code);
    host_->HideGuideAndCharts();
    return true;
}

}  // namespace ink
