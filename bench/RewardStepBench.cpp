// One step of the reward game with five words and the pencil in flight, the
// moves and repaints of their windows included, on the offscreen platform.
// A step every 25 ms must cost well under that.

#include <benchmark/benchmark.h>
#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QTimer>

#include <filesystem>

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

void BM_RewardStep(benchmark::State& state) {
    ink::ScriptedServices services;
    const ink::FileLookup files{std::filesystem::path(INKWARDEN_PROGRAM_FOLDER)};
    ink::CRewardGameDlg dialog(BenchWords(), services.Get(), files, nullptr);
    // The table before the game is answered, then the steps run inside the
    // game's own loop with its windows shown.
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* table = qobject_cast<ink::CHighScoreDlg*>(modal)) {
            table->End(1);
        } else if (modal == &dialog) {
            answer.stop();
            // Until the window is exposed, repaints are skipped.
            if (!QTest::qWaitForWindowExposed(&dialog)) {
                state.SkipWithError("the dialog is never shown");
                dialog.End(2);
                return;
            }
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
        }
    });
    answer.start(0);
    dialog.RunWithSounds(false);
}

BENCHMARK(BM_RewardStep)->Unit(benchmark::kMicrosecond);

}  // namespace
