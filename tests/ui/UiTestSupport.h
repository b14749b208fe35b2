#pragma once

#include <QApplication>
#include <QString>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

#include <unistd.h>

#include "platform/ui/Dialog.h"

// Lets test failures show Qt texts as text.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace ink::test {

// Runs the dialog modally and does `whileOpen` once its loop runs. A dialog
// still open afterwards is ended with -1, so a test never hangs on it.
inline int RunModalWith(Dialog& dialog, const std::function<void()>& whileOpen) {
    QTimer::singleShot(0, &dialog, [&dialog, whileOpen] {
        whileOpen();
        if (!dialog.Ended()) {
            dialog.End(-1);
        }
    });
    return dialog.RunModal();
}

// A fresh folder under the system's temporary folder.
inline std::filesystem::path FreshFolder(const std::string& name) {
    // Tests run in parallel processes: each process gets folders of its own.
    const auto dir = std::filesystem::temp_directory_path() /
                     ("ink-ui-" + std::to_string(::getpid()) + "-" + name);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// Where window pictures of failed tests go, for a reviewer to look at.
inline std::filesystem::path SnapshotFolder() {
    static const auto dir = FreshFolder("snapshots");
    return dir;
}

}  // namespace ink::test
