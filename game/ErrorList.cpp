/*
 * Reads a story's planned error counts into the game state and builds the caption that shows how
 * many remain. The lines have no labels, so their order alone decides which count each one fills.
 * Lines the level does not use are still read, to keep later ones in place.
 */
#include "game/ErrorList.h"

#include <optional>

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
    auto into = [&](int32_t& member) {
        if (auto v = next()) {
            member = *v;
        }
    };
    if (auto total = next()) {
        state.totalErrors = *total;
        state.errorsRemaining = *total;
    }
    into(state.usageTotal);
    into(state.grammarTotal);
    into(state.punctuationTotal);
    into(state.vocabularyTotal);
    if (auto errorless = next()) {
        // Below the Advanced level the count is 0, but its line has been consumed.
        state.errorlessFieldCount = LevelHasErrorless(state.level) ? *errorless : 0;
    } else if (!LevelHasErrorless(state.level)) {
        state.errorlessFieldCount = 0;
    }
    const std::optional<int32_t> content = next();
    if (!LevelHasContentErrors(state.level)) {
        // The file's total includes content errors, so a level without them subtracts their count:
        // a total of 20 with 3 content errors leaves 17 in both fields. The subtraction is done in
        // 64 bits because int32_t overflow is undefined.
        const int32_t n = content.value_or(0);
        state.totalErrors = Wrap32(int64_t{state.totalErrors} - n);
        state.errorsRemaining = Wrap32(int64_t{state.errorsRemaining} - n);
        state.contentTotal = 0;
    } else if (content) {
        state.contentTotal = *content;
    }
    // Cleared first, so a list that ends before this line gives 0 and not the previous story's
    // count.
    state.capitalizationTotal = 0;
    into(state.capitalizationTotal);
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
    const size_t colon = caption.find(':');
    // Without a colon, find returns npos and substr takes the whole caption.
    std::string title(caption.substr(0, colon));
    return title + ": " + std::to_string(errorsRemaining) + " Errors";
}

}  // namespace ink
