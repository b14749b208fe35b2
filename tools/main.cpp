/*
 * Runs one command per process: main looks the first argument up in kCommands, sets up Qt without
 * a display and returns the command's own result as the exit status. A missing or unknown name
 * prints the usage to stderr and gives 2 before Qt is touched. Lookup and usage list both walk the
 * same table, so a new row there is enough for both.
 */
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tools/Commands.h"
#include "tools/content/ContentCommands.h"

namespace {

struct Command {
    const char* name;
    int (*run)(const ink::tool::Args&);
    const char* usage;
};

constexpr Command kCommands[] = {
    {"page", ink::tool::RunPage, ink::tool::kPageUsage},
    {"render", ink::tool::RunRender, ink::tool::kRenderUsage},
    {"errors", ink::tool::RunErrors, ink::tool::kErrorsUsage},
    {"catalogue", ink::tool::RunCatalogue, ink::tool::kCatalogueUsage},
    {"dib", ink::tool::RunDib, ink::tool::kDibUsage},
    {"compile", ink::tool::RunCompile, ink::tool::kCompileUsage},
    {"lint", ink::tool::RunLint, ink::tool::kLintUsage},
    {"report", ink::tool::RunReport, ink::tool::kReportUsage},
    {"answer-key", ink::tool::RunAnswerKey, ink::tool::kAnswerKeyUsage},
    {"blind-sheet", ink::tool::RunBlindSheet, ink::tool::kBlindSheetUsage},
    {"add-story", ink::tool::RunAddStory, ink::tool::kAddStoryUsage},
    {"settings", ink::tool::RunSettings, "settings FILE"},
    {"restore", ink::tool::RunRestore, "restore SAVEDFILE [--home DIR]"},
    {"progress", ink::tool::RunProgress, "progress STATS_FOLDER OUT.html"},
    {"words", ink::tool::RunWords, "words FILE [--seed N]"},
    {"scores", ink::tool::RunScores, "scores FILE [--add INITIALS SCORE]"},
};

void PrintUsage() {
    std::fputs("usage: inkwarden-tool COMMAND ...\n", stderr);
    for (const Command& c : kCommands) {
        std::fprintf(stderr, "  inkwarden-tool %s\n", c.usage);
    }
}

// Qt's own warnings (a missing runtime folder, say) are not the tool's report.
void QuietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    // Debug, info and warning messages are dropped. After a fatal message Qt ends the program
    // itself once this handler returns.
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
    }
}

}  // namespace

namespace ink::tool {
void PrintCommandUsage(const char* usage) {
    std::fprintf(stderr, "usage: inkwarden-tool %s\n", usage);
}
}  // namespace ink::tool

int main(int argc, char** argv) {
    if (argc < 2) {
        PrintUsage();
        return 2;
    }
    const std::string name = argv[1];
    for (const Command& c : kCommands) {
        if (name == c.name) {
            // Fonts need a GUI application even though nothing is shown.
            setenv("QT_QPA_PLATFORM", "offscreen", 0);
            // Installed before the application object exists, so that warnings from its start-up
            // are filtered too.
            qInstallMessageHandler(QuietQtMessages);
            // Qt is shown the program name alone and cannot take an option meant for the command.
            // QGuiApplication keeps a reference to this count, so the variable must outlive app.
            int qtArgc = 1;
            QGuiApplication app(qtArgc, argv);
            // Skips the program and command names: "words FILE --seed 4" hands over FILE, --seed
            // and 4, and a bare command gets an empty list.
            ink::tool::Args args(argv + 2, argv + argc);
            return c.run(args);
        }
    }
    std::fprintf(stderr, "inkwarden-tool: unknown command '%s'\n", name.c_str());
    PrintUsage();
    return 2;
}
