// The statistics log reader, fed any bytes as one child's log, and the
// report page made from what it read.

#include <cstdint>
#include <string>

#include "fuzz/FuzzCheck.h"
#include "game/Levels.h"
#include "tools/progress/ProgressReport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace ink::progress;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    ClassLogs logs;
    logs.children.push_back({"child<&>", "child.txt", ink::ReadStatsLog(bytes)});
    const ink::StatsLogContents& log = logs.children.back().log;
    for (const ink::StatsRecord& r : log.records) {
        FUZZ_CHECK(r.month >= 1 && r.month <= 12 && r.day >= 1 && r.day <= 31);
        FUZZ_CHECK(r.Minutes() >= 0 && r.Minutes() < 24 * 60);
        FUZZ_CHECK(r.level >= -1 && r.level < int(ink::kLevels.size()));
    }
    for (int category = 0; category < kCategories; ++category) {
        const CategorySummary s = Summarize(log.records, category);
        FUZZ_CHECK(s.fixed >= 0 && s.fixed <= s.total && s.stories <= kRecentStories);
    }
    const std::string page = RenderProgressReport(logs);
    // Nothing from the log may open an element of its own.
    FUZZ_CHECK(page.find("<&>") == std::string::npos);
    FUZZ_CHECK(page.find("<script") == std::string::npos);
    return 0;
}
