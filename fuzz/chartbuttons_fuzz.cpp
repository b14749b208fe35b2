// The rule chart's button file reader, fed any bytes.

#include <cstdint>
#include <string>

#include "fuzz/FuzzCheck.h"
#include "game/RuleChart.h"
#include "platform/TextFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ink::TextFileReader reader(std::string(reinterpret_cast<const char*>(data), size));
    const auto buttons = ink::ReadChartButtons(reader);
    for (size_t i = 0; i < buttons.size(); ++i) {
        // Identifiers follow the file's order from 104 on.
        FUZZ_CHECK(buttons[i].id == ink::cmd::kFirstAnswer + static_cast<int32_t>(i));
    }
    FUZZ_CHECK(buttons.size() <= size);
    return 0;
}
