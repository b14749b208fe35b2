#include "records/StatisticsLog.h"

#include <system_error>

#include "game/Categories.h"
#include "shell/Settings.h"

namespace ink {
namespace {

std::string Clock(const LocalTime& t) {
    return std::to_string(t.hour) + ":" + (t.minute < 10 ? "0" : "") + std::to_string(t.minute);
}

std::string Line(std::string_view label, int64_t value) {
    return std::string(label) + std::to_string(value) + "\r\n";
}

std::string Fraction(std::string_view label, int32_t fixed, int32_t total) {
    return std::string(label) + std::to_string(fixed) + "/" + std::to_string(total) + "\r\n";
}

const char* LogLevelName(int32_t level) {
    return LevelWord(level);
}

}  // namespace

std::string StatisticsLogName(std::string_view userId) {
    return "stats\\" + std::string(userId) + ".txt";
}

std::string StoryTitle(std::string_view caption) {
    return std::string(caption.substr(0, caption.find(':')));
}

std::string StatisticsRecordText(const GameState& state, std::string_view storyCaption,
                                 const LocalTime& ended) {
    const LocalTime& s = state.gameStartTime;
    std::string text = "\r\nStarted: " + std::to_string(s.month) + "/" + std::to_string(s.day) +
                       "/" + std::to_string(s.year) + " at " + Clock(s) + "\r\n";
    text += "Story: " + StoryTitle(storyCaption) + "\r\n";
    text += std::string("Difficulty level: ") + LogLevelName(state.level) + "\r\n";
    text += Line("Errors: ", state.totalErrors);
    text += Line("Errors corrected: ", int64_t{state.totalErrors} - state.errorsRemaining);
    for (const Category& c : kCategories) {
        text += Fraction(std::string(c.logLabel) + ": ", state.fixed[IndexOf(c)],
                         state.total[IndexOf(c)]);
    }
    text += Line("Hints taken: ", state.hintsTaken);
    text += Line("Incorrect buttons selected: ", state.incorrectButtons);
    text += "Ended at " + Clock(ended) + "\r\n\r\n";
    return text;
}

bool AppendStatisticsRecord(GameState& state, std::string_view storyCaption, const LocalTime& now,
                            const FileLookup& files, FileStore& store, MessageService& messages) {
    if (state.userId.empty()) {
        return false;
    }
    // The ID names the file: one that could reach another folder is refused.
    bool ok = IsUsableUserId(state.userId);
    bool link = false;
    if (ok) {
        const std::filesystem::path folder = files.ForWriting("stats");
        const std::filesystem::path log = files.ForWriting(StatisticsLogName(state.userId));
        // One write, so a record is in the log whole or not at all. The
        // store refuses a link; the check here only names the reason.
        ok = store.MakeFolder(folder) &&
             store.Append(log, StatisticsRecordText(state, storyCaption, now));
        std::error_code ec;
        link = !ok && std::filesystem::is_symlink(log, ec);
    }
    if (!ok) {
        messages.Show({"Unable to save :stats:" + state.userId + ".txt file." +
                           (link ? "\n\nIt is a link to another file, and the game writes "
                                   "through no link."
                                 : ""),
                       "File Error", MessageIcon::Exclamation, MessageButtons::Ok});
        return false;
    }
    state.gameStartTime = now;
    state.gameStartTimeSet = true;
    return true;
}

}  // namespace ink
