// How long the game takes from nothing to the story selection on screen,
// against a bare Qt main window holding an MDI area, in the same process.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QMdiArea>
#include <QTimer>
#include <QWindow>
#include <chrono>
#include <memory>

#include "bench/BenchSupport.h"
#include "game/CStorySelectDlg.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/ScriptedServices.h"
#include "shell/CInkwardenApp.h"
#include "shell/CMainFrame.h"

namespace ink::bench {

bool IsExposed(const QWidget& window) {
    const QWindow* handle = window.windowHandle();
    return handle && handle->isExposed();
}

void ShowUntilExposed(QWidget& window) {
    window.show();
    QApplication::processEvents();
    QElapsedTimer waited;
    waited.start();
    while (!IsExposed(window) && waited.elapsed() < 2000) {
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    }
    QApplication::processEvents();
}

void ShowBareWindow(QMainWindow& window) {
    window.setCentralWidget(new QMdiArea);
    window.setGeometry(0, 0, 740, 580);
    ShowUntilExposed(window);
}

void StartToSelection(const std::function<void(CStorySelectDlg&)>& answer) {
    // Scripted answers to whatever the start asks, and no sound.
    ScriptedServices services;
    FileLookup files(ProgramFolder());
    CMainFrame frame(services.Get(), files);
    CInkwardenApp application(frame);
    frame.SetApplicationTarget(&application);
    frame.CreateBars();
    frame.LoadSettings();
    frame.PlaceOuter(QRect(0, 0, 740, 580));
    frame.show();
    // The start shows the About box, then the story selection; each runs
    // its own loop and is answered once it is up.
    QTimer answering;
    answering.setInterval(0);
    QObject::connect(&answering, &QTimer::timeout, [&answer, &answering] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* selection = qobject_cast<CStorySelectDlg*>(modal)) {
            // On a real screen the dialog is up once the server shows it.
            if (!IsExposed(*selection)) {
                return;
            }
            answering.stop();
            answer(*selection);
        } else if (auto* dialog = qobject_cast<Dialog*>(modal)) {
            dialog->End(1);
        }
    });
    answering.start();
    frame.StartUp();
    QApplication::processEvents();
}

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

// Timed until the selection is up; closing it and the frame is not.
void BM_StartUp(benchmark::State& state) {
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        Clock::time_point shown = start;
        StartToSelection([&shown](CStorySelectDlg& dialog) {
            shown = Clock::now();
            dialog.End(2);
        });
        state.SetIterationTime(Seconds(start, shown));
    }
}

void BM_BareQtWindowStartUp(benchmark::State& state) {
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        QMainWindow window;
        ShowBareWindow(window);
        state.SetIterationTime(Seconds(start, Clock::now()));
    }
}

BENCHMARK(BM_StartUp)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareQtWindowStartUp)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ink::bench
