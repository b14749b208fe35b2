/*
 * Runs the tool's binary as a child process and hands its exit code and both output streams to the
 * test.
 */
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <filesystem>
#include <string>

namespace ink::test {

// What one run of inkwarden-tool gave.
struct ToolRun {
    int exitCode = -1;  // -1 when the tool did not end normally
    std::string out;
    std::string err;
};

// Blocks the test while the tool runs. An empty folder leaves the child in the test's own working
// directory.
inline ToolRun RunTool(const QStringList& args, const std::filesystem::path& folder = {},
                       const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment()) {
    QProcess p;
    p.setProcessEnvironment(env);
    if (!folder.empty()) {
        p.setWorkingDirectory(QString::fromStdString(folder.string()));
    }
    p.start(INKWARDEN_TOOL, args);
    p.waitForFinished(120000);
    ToolRun run;
    // Qt gives exitCode() a meaning for normal exits alone, so a crash is reported as -1.
    run.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    run.out = p.readAllStandardOutput().toStdString();
    run.err = p.readAllStandardError().toStdString();
    return run;
}

inline QString Q(const std::filesystem::path& p) {
    return QString::fromStdString(p.string());
}

}  // namespace ink::test
