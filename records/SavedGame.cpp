/*
 * Turns a game in progress into the lines of a saved game and back. Reading fills a SavedGame
 * without touching a story; ReadFieldStates later lays its field values over a story whose field
 * list is already built. The lines carry no labels, so writer and reader agree by order alone.
 */
#include "records/SavedGame.h"

#include <algorithm>

namespace ink {
namespace {

void AppendLine(std::string& out, std::string_view value) {
    out += value;
    out += "\r\n";
}

}  // namespace

SavedGame ReadSavedGame(TextFileReader& reader) {
    SavedGame saved;
    if (auto line = reader.ReadLine(kSavedGameLineBuffer)) {
        saved.storyName = DropLastChar(*line);
    }
    auto number = [&reader]() -> std::optional<int32_t> {
        if (auto line = reader.ReadLine(kSavedGameLineBuffer)) {
            return ReadDecimal(*line);
        }
        return std::nullopt;
    };
    saved.level = number();
    saved.errorlessFieldsOn = number();
    // The writer walks kSavedCounters in the same order, so moving an entry there changes what the
    // lines of existing files mean.
    for (auto& counter : saved.counters) {
        counter = number();
    }
    while (auto line = reader.ReadLine(kFieldStateLineBuffer)) {
        saved.fieldStates.push_back(ReadDecimal(*line));
    }
    return saved;
}

void WriteFieldStates(StoryPage& story, std::string& out) {
    story.savePrompted = 1;
    for (const auto& field : story.Fields()) {
        if (field) {
            AppendLine(out, std::to_string(field->corrected));
        }
    }
}

std::string SavedGameText(const GameState& state, StoryPage& story) {
    std::string out;
    AppendLine(out, state.storyName);
    AppendLine(out, std::to_string(state.level));
    AppendLine(out, std::to_string(state.errorlessFieldsOn));
    for (const SavedCounter& counter : kSavedCounters) {
        AppendLine(out, std::to_string(counter.Of(state)));
    }
    WriteFieldStates(story, out);
    return out;
}

void ReadFieldStates(const std::vector<int32_t>& states, StoryPage& story) {
    const size_t count = std::min(states.size(), story.Fields().size());
    for (size_t k = 0; k < count; ++k) {
        StoryField* field = story.Fields()[k].get();
        // An inactive field keeps its flag but still uses up its line, since the writer gives it
        // one; otherwise the later states would shift.
        if (field && field->active) {
            field->corrected = states[k] != 0 ? 1 : 0;
        }
    }
}

}  // namespace ink
