#pragma once

#include <QGuiApplication>
#include <cstdlib>

// Readers that measure text need fonts, and fonts a GUI application. Call
// from LLVMFuzzerInitialize.
inline void StartFuzzGuiApplication(char*** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Qt keeps references to these; libFuzzer's own flags are not for Qt.
    static int qtArgc = 1;
    static char* qtArgv[] = {(*argv)[0], nullptr};
    // Never destroyed: its destructor would run after Qt's thread storage is gone.
    static auto* app = new QGuiApplication(qtArgc, qtArgv);
    (void)app;
}
