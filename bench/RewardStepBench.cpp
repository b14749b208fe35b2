// One step of the reward game with five words and the pencil in flight, the
// moves and repaints of their windows included, on the offscreen platform.
// A step every 25 ms must cost well under that.
//
// And the game's pace: the real dialog on the real timer and clock for five
// seconds, with its steps per second and the longest gap between two steps.

#include <benchmark/benchmark.h>
#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <vector>

#include "platform/SystemClock.h"
#include "platform/ui/EventLoopTimers.h"
#include "platform/ui/ScriptedServices.h"
#include "reward/CHighScoreDlg.h"
#include "reward/CRewardGameDlg.h"
#include "reward/RewardGame.h"

namespace {

ink::WordList BenchWords() {
    ink::WordList list;
    for (int i = 0; i < 200; ++i) {
        list.wordList.push_back("spelling" + std::to_string(i));
        list.misspellings.push_back("speling" + std::to_string(i));
    }
    return list;
}

// Runs the dialog: the high-score table before the game is answered, then
// `play` runs inside the game's own loop once its window is exposed (until
// then, repaints are skipped).
void RunShownGame(ink::CRewardGameDlg& dialog, benchmark::State& state,
                  const std::function<void()>& play) {
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* table = qobject_cast<ink::CHighScoreDlg*>(modal)) {
            table->End(1);
        } else if (modal == &dialog) {
            answer.stop();
            if (!QTest::qWaitForWindowExposed(&dialog)) {
                state.SkipWithError("the dialog is never shown");
                dialog.End(2);
                return;
            }
            play();
        }
    });
    answer.start(0);
    dialog.RunWithSounds(false);
}

void BM_RewardStep(benchmark::State& state) {
    ink::ScriptedServices services;
    const ink::FileLookup files{std::filesystem::path(INKWARDEN_PROGRAM_FOLDER)};
    ink::CRewardGameDlg dialog(BenchWords(), services.Get(), files, nullptr);
    // The steps run inside the game's own loop with its windows shown.
    RunShownGame(dialog, state, [&] {
        ink::RewardGame& game = dialog.Game();
        for (auto _ : state) {
            for (ink::WordFlight& f : game.flights) {
                if (f.delay < 0) {
                    f.delay = 0;
                }
            }
            game.projectileReady = false;
            // Hits happen as they come, but never the tenth.
            game.hits = 0;
            services.clock.Advance(ink::kRewardStepMs);
            dialog.Step();
        }
        dialog.End(2);
    });
}

BENCHMARK(BM_RewardStep)->Unit(benchmark::kMicrosecond);

// The system's clock, noting each reading with the game's next beat as it
// stood then: a reading after which the beat moved was a step.
class WatchedClock : public ink::SystemClock {
public:
    uint32_t TickCount() const override {
        const uint32_t now = ink::SystemClock::TickCount();
        if (game) {
            readings.push_back({std::chrono::steady_clock::now(), game->pace.Due()});
        }
        return now;
    }

    struct Reading {
        std::chrono::steady_clock::time_point at;
        uint32_t due;
    };
    ink::RewardGame* game = nullptr;
    mutable std::vector<Reading> readings;
};

void BM_RewardPace(benchmark::State& state) {
    ink::ScriptedServices scripted;
    ink::EventLoopTimers timers;
    WatchedClock clock;
    ink::Services services{
        scripted.messages,     timers, scripted.sound,  scripted.fileDialogs, scripted.printing,
        scripted.help,         clock,  scripted.random, scripted.fileStore,   scripted.speech,
        scripted.announcements};
    const ink::FileLookup files{std::filesystem::path(INKWARDEN_PROGRAM_FOLDER)};
    constexpr auto kRun = std::chrono::seconds(5);
    for (auto _ : state) {
        ink::CRewardGameDlg dialog(BenchWords(), services, files, nullptr);
        clock.readings.clear();
        QTimer shoot;
        RunShownGame(dialog, state, [&] {
            clock.game = &dialog.Game();
            // A shot in flight most of the time, and never the tenth hit.
            QObject::connect(&shoot, &QTimer::timeout, [&] {
                dialog.Game().hits = 0;
                dialog.Fire();
            });
            shoot.start(700);
            QTimer::singleShot(kRun, &dialog, [&] { dialog.End(2); });
        });
        clock.game = nullptr;

        std::vector<std::chrono::steady_clock::time_point> steps;
        for (size_t i = 0; i + 1 < clock.readings.size(); ++i) {
            if (clock.readings[i + 1].due != clock.readings[i].due) {
                steps.push_back(clock.readings[i].at);
            }
        }
        double longestMs = 0;
        for (size_t i = 1; i < steps.size(); ++i) {
            longestMs = std::max(
                longestMs,
                std::chrono::duration<double, std::milli>(steps[i] - steps[i - 1]).count());
        }
        const double seconds =
            steps.size() < 2 ? 0
                             : std::chrono::duration<double>(steps.back() - steps.front()).count();
        state.counters["steps_per_s"] = seconds > 0 ? (steps.size() - 1) / seconds : 0;
        state.counters["longest_gap_ms"] = longestMs;
    }
}

// One run of five seconds is the figure.
BENCHMARK(BM_RewardPace)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
