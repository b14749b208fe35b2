#include "tools/content/ContentCommands.h"

#include <cstdio>
#include <filesystem>

#include "tools/Commands.h"
#include "tools/content/ContentLint.h"
#include "tools/content/SourceCompiler.h"

namespace ink::tool {
namespace {

namespace fs = std::filesystem;

constexpr const char* kCompileUsage =
    "usage: inkwarden-tool compile SOURCE... --items DIR [--prefix C]\n";
constexpr const char* kLintUsage = "usage: inkwarden-tool lint DIR\n";

// The code prefix of the Items folder that a source sits in or near.
std::string FindPrefixNear(const fs::path& source) {
    std::error_code ec;
    fs::path dir = fs::absolute(source, ec).parent_path();
    for (int depth = 0; depth < 8 && !dir.empty(); ++depth) {
        for (const fs::path& items : {dir, dir / "Items"}) {
            const std::string prefix = content::ReadCodePrefix(items);
            if (!prefix.empty()) {
                return prefix;
            }
        }
        if (dir == dir.parent_path()) {
            break;
        }
        dir = dir.parent_path();
    }
    return content::ReadCodePrefix(fs::current_path(ec) / "Items");
}

void PrintDiagnostics(const content::Diagnostics& d) {
    for (const content::Diagnostic& item : d.Items()) {
        std::fprintf(stderr, "%s\n", item.Format().c_str());
    }
}

}  // namespace

bool IsContentSource(const std::string& path) {
    return content::IsStorySourceName(path) || content::IsPageSourceName(path);
}

int RunCompile(const Args& args) {
    std::vector<fs::path> sources;
    std::string items;
    std::string prefix;
    for (size_t i = 0; i < args.size(); ++i) {
        if ((args[i] == "--items" || args[i] == "--prefix") && i + 1 < args.size()) {
            (args[i] == "--items" ? items : prefix) = args[i + 1];
            ++i;
        } else if (args[i].rfind("--", 0) == 0) {
            std::fputs(kCompileUsage, stderr);
            return 2;
        } else {
            sources.emplace_back(args[i]);
        }
    }
    if (sources.empty() || items.empty()) {
        std::fputs(kCompileUsage, stderr);
        return 2;
    }
    if (prefix.empty()) {
        prefix = content::ReadCodePrefix(items);
    }
    if (prefix.size() != 1) {
        std::fprintf(stderr,
                     "inkwarden-tool: the code prefix is not known: %s has no game.dat whose "
                     "first line names it; give it with --prefix\n",
                     items.c_str());
        return 1;
    }
    const content::GameMetrics metrics;
    const content::CompileRun run = content::CompileSources(sources, items, prefix, metrics);
    for (const fs::path& p : run.written) {
        std::printf("wrote %s\n", p.string().c_str());
    }
    PrintDiagnostics(run.diagnostics);
    return run.failedSources == 0 ? 0 : 1;
}

std::optional<std::string> CompileSourceForPreview(const std::string& path, std::string& prefix,
                                                   int level) {
    if (prefix.empty()) {
        prefix = FindPrefixNear(path);
    }
    content::Diagnostics d;
    const content::GameMetrics metrics;
    auto htf = content::CompileOneForPreview(path, prefix, level, metrics, d);
    PrintDiagnostics(d);
    return htf;
}

int RunLint(const Args& args) {
    if (args.size() != 1 || args[0].rfind("--", 0) == 0) {
        std::fputs(kLintUsage, stderr);
        return 2;
    }
    const content::LintReport report = content::LintItems(fs::path(args[0]));
    for (const content::Problem& p : report.problems) {
        std::printf("%s\n", p.Format().c_str());
    }
    if (!report.problems.empty()) {
        std::fflush(stdout);
        std::fprintf(stderr, "%zu problem%s found\n", report.problems.size(),
                     report.problems.size() == 1 ? "" : "s");
        return 1;
    }
    return 0;
}

}  // namespace ink::tool
