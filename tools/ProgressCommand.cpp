/*
 * Turns a folder of statistics logs into one HTML report. Problems and errors found in the logs go
 * to standard error but neither stop the report nor change the exit code; a path that is not a
 * folder or a report that cannot be written does.
 */
#include <cstdio>
#include <filesystem>

#include "platform/TextFile.h"
#include "tools/Commands.h"
#include "tools/progress/ProgressReport.h"

namespace ink::tool {

int RunProgress(const Args& args) {
    if (args.size() != 2) {
        std::fputs("usage: inkwarden-tool progress STATS_FOLDER OUT.html\n", stderr);
        return 2;
    }
    std::error_code ec;
    // Given ec, the check answers false instead of throwing when the path cannot be examined, so
    // that case ends in the same message.
    if (!std::filesystem::is_directory(args[0], ec)) {
        std::fprintf(stderr, "inkwarden-tool progress: %s is not a folder\n", args[0].c_str());
        return 1;
    }
    const progress::ClassLogs logs = progress::ReadClassLogs(args[0]);
    size_t stories = 0;
    for (const progress::ChildLog& child : logs.children) {
        stories += child.log.records.size();
        for (const LogProblem& p : child.log.problems) {
            std::fprintf(stderr, "%s:%d: %s\n", child.fileName.c_str(), p.line, p.what.c_str());
        }
    }
    for (const std::string& error : logs.errors) {
        std::fprintf(stderr, "%s\n", error.c_str());
    }
    if (!WriteFileAtomically(args[1], progress::RenderProgressReport(logs))) {
        std::fprintf(stderr, "inkwarden-tool progress: cannot write %s\n", args[1].c_str());
        return 1;
    }
    std::printf("%zu children, %zu stories: %s\n", logs.children.size(), stories, args[1].c_str());
    return 0;
}

}  // namespace ink::tool
