// The settings reader, fed any bytes.

#include <cstdint>
#include <string>

#include "fuzz/FuzzCheck.h"
#include "game/Levels.h"
#include "shell/Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    ink::GameState state;
    ink::TextFileReader reader(bytes);
    ink::ReadSettings(state, reader);
    // Every value is a flag or a level, whatever the file says.
    FUZZ_CHECK(state.playSounds == 0 || state.playSounds == 1);
    FUZZ_CHECK(state.recordData == 0 || state.recordData == 1);
    FUZZ_CHECK(state.errorlessFieldsOn == 0 || state.errorlessFieldsOn == 1);
    FUZZ_CHECK(state.level >= 0 && state.level < int(ink::kLevels.size()));
    FUZZ_CHECK(state.largePrint == 0 || state.largePrint == 1);
    FUZZ_CHECK(state.readAloud == 0 || state.readAloud == 1);

    // What is written reads back the same.
    ink::GameState again;
    ink::TextFileReader written(ink::SettingsText(state));
    ink::ReadSettings(again, written);
    FUZZ_CHECK(again.playSounds == state.playSounds && again.recordData == state.recordData &&
               again.errorlessFieldsOn == state.errorlessFieldsOn && again.level == state.level &&
               again.largePrint == state.largePrint && again.readAloud == state.readAloud);
    return 0;
}
