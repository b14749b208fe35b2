// The benchmark's entry point. After the timed benchmarks it measures peak
// memory, each figure in a fresh child process of its own, and prints every
// figure beside its peer.
//
//   inkwarden-bench [benchmark flags]
//   inkwarden-bench --probe=bare|text|selection|story   (one fresh start's figures)

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bench/BenchSupport.h"
#include "game/CStorySelectDlg.h"
#include "platform/ui/GameStyle.h"

namespace fs = std::filesystem;

namespace ink::bench {

namespace {

// Removed again when the program ends.
struct TemporaryFolder {
    TemporaryFolder() {
        path = fs::temp_directory_path() / ("inkwarden-bench-" + std::to_string(::getpid()));
        fs::remove_all(path);
        fs::create_directories(path);
        fs::copy(fs::path(INKWARDEN_SOURCE_ITEMS), path / "Items", fs::copy_options::recursive);
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
    fs::path path;
};

}  // namespace

// The folder the parent run prepared, handed to its probes, so that copying
// the content is never part of a fresh start's figures.
constexpr const char* kFolderVariable = "INKWARDEN_BENCH_FOLDER";

fs::path ProgramFolder() {
    if (const char* prepared = std::getenv(kFolderVariable); prepared && *prepared) {
        return fs::path(prepared);
    }
    static const TemporaryFolder folder;
    return folder.path;
}

namespace {

// When main began, for the cold start figures of the probes.
std::chrono::steady_clock::time_point processStart;

// The high-water mark of this process image alone. getrusage's maximum
// would also hold the parent's size at the fork, which execve keeps.
long PeakKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::strtol(line.c_str() + 6, nullptr, 10);
        }
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

int RunProbe(const std::string& what) {
    if (what == "bare") {
        QMainWindow window;
        ShowBareWindow(window);
    } else if (what == "text") {
        // For reference: the bare window with the least text a program
        // shows, one menu and a status line, so that the toolkit's own cost
        // of showing text is seen apart from the game's.
        QMainWindow window;
        window.menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("E&xit"));
        window.statusBar()->showMessage(QStringLiteral("Ready"));
        ShowBareWindow(window);
    } else if (what == "selection") {
        StartToSelection([](CStorySelectDlg& dialog) { dialog.End(2); });
    } else if (what == "story") {
        StartToSelection([](CStorySelectDlg& dialog) {
            dialog.SetListSelection(CStorySelectDlg::kList, 0);
            dialog.Button(1)->click();
        });
    } else {
        std::fprintf(stderr, "inkwarden-bench: unknown probe %s\n", what.c_str());
        return 2;
    }
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - processStart)
            .count();
    // The moment on the shared monotonic clock, for the parent's own figure.
    const long long shownNs = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                  std::chrono::steady_clock::now().time_since_epoch())
                                  .count();
    std::printf("%ld %.3f %lld\n", PeakKiB(), ms, shownNs);
    return 0;
}

struct ProbeResult {
    long peakKiB = -1;
    double startMs = -1;    // from the child's main()
    double outsideMs = -1;  // from the parent's fork, so loading the libraries counts too
};

// Runs this program again with --probe, so that no figure mixes with another.
ProbeResult ProbeInChild(const char* self, const std::string& what) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
        return {};
    }
    const long long forkNs = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                 std::chrono::steady_clock::now().time_since_epoch())
                                 .count();
    const pid_t child = fork();
    if (child == 0) {
        dup2(pipeFds[1], STDOUT_FILENO);
        close(pipeFds[0]);
        const std::string flag = "--probe=" + what;
        execl("/proc/self/exe", self, flag.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipeFds[1]);
    std::string out;
    char buffer[64];
    ssize_t n;
    while ((n = read(pipeFds[0], buffer, sizeof buffer)) > 0) {
        out.append(buffer, static_cast<size_t>(n));
    }
    close(pipeFds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    ProbeResult result;
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
        long long shownNs = 0;
        if (std::sscanf(out.c_str(), "%ld %lf %lld", &result.peakKiB, &result.startMs, &shownNs) ==
            3) {
            result.outsideMs = double(shownNs - forkNs) / 1e6;
        }
    }
    return result;
}

// The median of several fresh starts, for each time and for memory.
ProbeResult MedianProbe(const char* self, const std::string& what, int runs) {
    std::vector<ProbeResult> all;
    all.reserve(static_cast<size_t>(runs));
    for (int i = 0; i < runs; ++i) {
        all.push_back(ProbeInChild(self, what));
    }
    auto median = [&all](auto field) {
        std::sort(all.begin(), all.end(), [field](const ProbeResult& a, const ProbeResult& b) {
            return a.*field < b.*field;
        });
        return all[all.size() / 2].*field;
    };
    ProbeResult result;
    result.startMs = median(&ProbeResult::startMs);
    result.outsideMs = median(&ProbeResult::outsideMs);
    result.peakKiB = median(&ProbeResult::peakKiB);
    return result;
}

// Keeps each benchmark's real time per iteration for the ratios at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && run.iterations > 0) {
                seconds[run.benchmark_name()] = run.GetAdjustedRealTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> seconds;
};

void PrintRatio(const std::map<std::string, double>& t, const std::string& ours,
                const std::string& peer) {
    const auto a = t.find(ours);
    const auto b = t.find(peer);
    if (a == t.end() || b == t.end() || a->second <= 0) {
        return;
    }
    std::printf("  %-28s %10.3f  against %-32s %10.3f  (%.1f times %s)\n", ours.c_str(), a->second,
                peer.c_str(), b->second,
                b->second >= a->second ? b->second / a->second : a->second / b->second,
                b->second >= a->second ? "faster" : "slower");
}

// The value of one of the library's flags as given ("--name=value", or with
// one dash), or empty.
std::string FlagValue(int argc, char** argv, const std::string& name) {
    std::string value;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        for (const std::string& form : {"--" + name + "=", "-" + name + "="}) {
            if (arg.rfind(form, 0) == 0) {
                value = arg.substr(form.size());
            }
        }
        if (arg == "--" + name || arg == "-" + name) {
            value = "true";
        }
    }
    return value;
}

// The ratios and the fresh starts' figures are written for a reader, beside
// the library's console table; any other format (json, csv) or a listing of
// the benchmarks is the library's output alone, as its flags say.
bool WritesTheConsoleTable(int argc, char** argv) {
    const std::string format = FlagValue(argc, argv, "benchmark_format");
    const std::string list = FlagValue(argc, argv, "benchmark_list_tests");
    return (format.empty() || format == "console") && (list.empty() || list == "false");
}

}  // namespace
}  // namespace ink::bench

int main(int argc, char** argv) {
    ink::bench::processStart = std::chrono::steady_clock::now();
    // Offscreen unless a platform is named: QT_QPA_PLATFORM=xcb runs every
    // figure on a real X server, as a player's start would.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    const bool probe = argc == 2 && std::strncmp(argv[1], "--probe=", 8) == 0;
    // The game's own style, as the program sets it; the bare windows keep
    // Qt's default style and fonts.
    if (!probe ||
        (std::strcmp(argv[1], "--probe=bare") != 0 && std::strcmp(argv[1], "--probe=text") != 0)) {
        ink::UseGameStyle();
    }
    if (probe) {
        return ink::bench::RunProbe(argv[1] + 8);
    }
    const bool console = ink::bench::WritesTheConsoleTable(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    if (!console) {
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        return 0;
    }
    ink::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const auto& t = reporter.seconds;
    std::printf("\nRatios (the times are per iteration, in the units above):\n");
    using ink::bench::PrintRatio;
    PrintRatio(t, "BM_PageBuild/200", "BM_QTextDocumentBuild/200");
    PrintRatio(t, "BM_PageBuild/2000", "BM_QTextDocumentBuild/2000");
    PrintRatio(t, "BM_PageBuild/200", "BM_QTextDocumentVisible/200");
    PrintRatio(t, "BM_PageBuild/2000", "BM_QTextDocumentVisible/2000");
    PrintRatio(t, "BM_StartUp/manual_time", "BM_BareQtWindowStartUp/manual_time");

    using ink::bench::MedianProbe;
    // Prepared once here and shared by every probe.
    setenv(ink::bench::kFolderVariable, ink::bench::ProgramFolder().c_str(), 1);
    constexpr int kRuns = 9;
    const auto bare = MedianProbe(argv[0], "bare", kRuns);
    const auto text = MedianProbe(argv[0], "text", kRuns);
    const auto selection = MedianProbe(argv[0], "selection", kRuns);
    const auto story = MedianProbe(argv[0], "story", kRuns);
    auto share = [&](long ours) { return bare.peakKiB > 0 ? double(ours) / bare.peakKiB : 0.0; };
    std::printf(
        "\nFresh processes, to the scene on screen (median of %d): from main(), and from the "
        "parent's fork\n(the program's start and its libraries' loading, common to both)\n",
        kRuns);
    std::printf("  bare Qt window          %8.1f ms %8.1f ms %8ld KiB peak\n", bare.startMs,
                bare.outsideMs, bare.peakKiB);
    for (const auto& [name, probe] : {std::pair{"window, menu, status   ", text},
                                      std::pair{"game, story selection  ", selection},
                                      std::pair{"game, first story shown", story}}) {
        std::printf(
            "  %s %8.1f ms %8.1f ms %8ld KiB peak  (%.2f / %.2f times the time, %.2f "
            "times the memory)\n",
            name, probe.startMs, probe.outsideMs, probe.peakKiB,
            bare.startMs > 0 ? probe.startMs / bare.startMs : 0.0,
            bare.outsideMs > 0 ? probe.outsideMs / bare.outsideMs : 0.0, share(probe.peakKiB));
    }
    std::printf("  on %u cores, platform %s\n", std::thread::hardware_concurrency(),
                qPrintable(QGuiApplication::platformName()));
    return 0;
}
