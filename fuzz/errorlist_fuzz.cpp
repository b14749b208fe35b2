// The error list reader, fed any bytes, at each of the three levels.

#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/FuzzCheck.h"
#include "game/ErrorList.h"
#include "game/GameState.h"
#include "platform/TextFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    for (int32_t level : {ink::kBeginning, ink::kIntermediate, ink::kAdvanced}) {
        ink::GameState state;
        state.level = level;
        ink::TextFileReader reader(bytes);
        ink::ReadErrorList(state, reader);

        // Content errors only count above Beginning, errorless fields only at
        // Advanced; the remaining count starts at the total.
        FUZZ_CHECK(level != ink::kBeginning || state.contentTotal() == 0);
        FUZZ_CHECK(level == ink::kAdvanced || state.errorlessFieldCount == 0);
        FUZZ_CHECK(state.errorsRemaining == state.totalErrors);

        const std::string caption = ink::RetitledCaption(bytes, state.errorsRemaining);
        FUZZ_CHECK(std::string_view(caption).ends_with(" Errors"));
    }
    return 0;
}
