// The rule chart's rows file reader, fed any bytes.

#include <cstdint>
#include <string_view>

#include "fuzz/FuzzCheck.h"
#include "tools/content/ChartRows.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto rows = ink::content::ReadChartRows(bytes);
    // Every row has its code, and no row comes from nothing.
    for (const auto& row : rows) {
        FUZZ_CHECK(!row.code.empty());
    }
    FUZZ_CHECK(rows.size() <= size);
    return 0;
}
