// The teachers' progress report over a class of 30 children and a school
// year of logs (180 school days, one to three stories a day): reading every
// log and writing the page, as `inkwarden-tool progress` does.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "tools/progress/ClassGenerator.h"
#include "tools/progress/ProgressReport.h"

namespace {

namespace fs = std::filesystem;

// Writes one log per child into a temporary folder and removes it with the object, so the
// generating and the cleaning up stay outside the timed loop.
class ClassFolder {
public:
    ClassFolder(int children, int schoolDays) {
        // mkdtemp replaces the six X in place, so the pattern has to be a modifiable string.
        std::string pattern = (fs::temp_directory_path() / "inkwarden-bench-XXXXXX").string();
        if (char* made = mkdtemp(pattern.data())) {
            folder_ = made;
        }
        for (const auto& child : ink::progress::GenerateClass(children, schoolDays, 2026)) {
            // The temporary stream closes at the end of the statement, so each log is written out
            // before the report reads it. Binary mode keeps the file as long as the size added
            // below.
            std::ofstream(folder_ / (child.userId + ".txt"), std::ios::binary) << child.log;
            bytes_ += child.log.size();
            records_ += child.records.size();
        }
    }
    ~ClassFolder() {
        // With an error code remove_all reports failure without throwing, as a destructor needs.
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }
    const fs::path& Folder() const { return folder_; }
    size_t Bytes() const { return bytes_; }
    size_t Records() const { return records_; }

private:
    fs::path folder_;
    size_t bytes_ = 0;
    size_t records_ = 0;
};

void BM_ProgressReport(benchmark::State& state) {
    const ClassFolder klass(static_cast<int>(state.range(0)), 180);
    size_t pageBytes = 0;
    for (auto _ : state) {
        // Reading and parsing the files is timed together with the rendering.
        const ink::progress::ClassLogs logs = ink::progress::ReadClassLogs(klass.Folder());
        const std::string page = ink::progress::RenderProgressReport(logs);
        // Kept outside the loop because the page itself ends with each pass.
        pageBytes = page.size();
        benchmark::DoNotOptimize(page.data());
    }
    state.counters["records"] = static_cast<double>(klass.Records());
    state.counters["log_MB"] = static_cast<double>(klass.Bytes()) / 1e6;
    state.counters["page_MB"] = static_cast<double>(pageBytes) / 1e6;
    // Gives the throughput in log records per second.
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(klass.Records()));
}

BENCHMARK(BM_ProgressReport)->Arg(30)->Unit(benchmark::kMillisecond);

}  // namespace
