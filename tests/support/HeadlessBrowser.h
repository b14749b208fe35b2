#pragma once

// Debian's chromium, headless, for tests of the pages the tools write: it
// opens a page and gives back the page's DOM once its scripts have run.

#include <unistd.h>

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace ink::test {

// The browser to use: INKWARDEN_CHROMIUM, else chromium on the PATH; empty
// when there is none.
inline QString FindBrowser() {
    if (const char* named = std::getenv("INKWARDEN_CHROMIUM"); named && *named) {
        return QString::fromLocal8Bit(named);
    }
    return QStandardPaths::findExecutable("chromium");
}

// The DOM of the page after its scripts ran; empty when the browser did not
// finish, with its error output in `error`.
inline std::string DumpDom(const QString& browser, const std::filesystem::path& page,
                           const std::filesystem::path& profile, std::string* error) {
    QStringList args = {"--headless",
                        "--disable-gpu",
                        "--disable-quic",
                        "--no-first-run",
                        "--disable-background-networking",
                        "--disable-component-update",
                        "--disable-sync",
                        "--user-data-dir=" + QString::fromStdString(profile.string()),
                        "--virtual-time-budget=5000",
                        "--dump-dom"};
    if (geteuid() == 0) {
        args << "--no-sandbox";  // chromium refuses to start as root otherwise
    }
    args << "file://" + QString::fromStdString(page.string());
    QProcess chromium;
    chromium.start(browser, args);
    if (!chromium.waitForFinished(120000)) {
        *error = "chromium did not finish";
        return {};
    }
    *error = chromium.readAllStandardError().toStdString();
    return chromium.readAllStandardOutput().toStdString();
}

}  // namespace ink::test
