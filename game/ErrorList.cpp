/*
 * Reads a story's error counts into the game state and writes the remaining count into a caption.
 * The lines are first collected by position and then applied, the total before the categories,
 * because the category loop may subtract from it. The state's level must be set beforehand, since
 * it decides whether errorless and content counts are kept.
 */
#include "game/ErrorList.h"

#include <array>
#include <optional>

#include "game/Categories.h"

#include "platform/Geometry.h"

namespace ink {

void ReadErrorList(GameState& state, TextFileReader& reader) {
    // A missing line leaves its count as it was.
    auto next = [&]() -> std::optional<int32_t> {
        if (auto line = reader.ReadLine(kErrorListLineBuffer)) {
            return ReadDecimal(*line);
        }
        return std::nullopt;
    };
    std::array<std::optional<int32_t>, kErrorListLines> lines;
    for (auto& line : lines) {
        line = next();
    }
    if (const auto& total = lines[kTotalLine]) {
        state.totalErrors = *total;
        state.errorsRemaining = *total;
    }
    // A level without errorless fields gets 0 whether the line is there or not.
    if (const auto& errorless = lines[kErrorlessLine]) {
        state.errorlessFieldCount = LevelHasErrorless(state.level) ? *errorless : 0;
    } else if (!LevelHasErrorless(state.level)) {
        state.errorlessFieldCount = 0;
    }
    for (const Category& c : kCategories) {
        int32_t& total = state.total[IndexOf(c)];
        const std::optional<int32_t>& line = lines[c.errorListLine];
        // kContentCategory is a reference into kCategories, so comparing addresses finds its row.
        if (&c == &kContentCategory && !LevelHasContentErrors(state.level)) {
            // The level leaves the story's content errors out of its counts.
            const int32_t n = line.value_or(0);
            // With 40 errors in all and 6 of them content errors, both counts become 34; a missing
            // content line subtracts 0.
            state.totalErrors = Wrap32(int64_t{state.totalErrors} - n);
            state.errorsRemaining = Wrap32(int64_t{state.errorsRemaining} - n);
            total = 0;
        } else if (line) {
            total = *line;
        } else if (c.zeroWithoutLine) {
            total = 0;
        }
    }
}

bool LoadErrorList(GameState& state, const FileLookup& files, MessageService& messages,
                   std::string_view path) {
    std::optional<TextFileReader> reader = TextFileReader::Open(files, path);
    if (!reader) {
        messages.Show({"Unable to find " + std::string(path), "File Error",
                       MessageIcon::Exclamation, MessageButtons::Ok});
        return false;
    }
    ReadErrorList(state, *reader);
    return true;
}

std::string RetitledCaption(std::string_view caption, int32_t errorsRemaining) {
    // Without a colon find gives npos and substr keeps the whole caption. "Picnic: 12 Errors" with
    // 11 left becomes "Picnic: 11 Errors".
    const size_t colon = caption.find(':');
    std::string title(caption.substr(0, colon));
    return title + ": " + std::to_string(errorsRemaining) + " Errors";
}

}  // namespace ink
