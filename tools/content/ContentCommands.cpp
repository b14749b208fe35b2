#include "tools/content/ContentCommands.h"

#include <cstdio>
#include <filesystem>

#include "game/StoryCatalogue.h"
#include "platform/FileLookup.h"
#include "platform/TextFile.h"
#include "tools/Commands.h"
#include "tools/content/ContentLint.h"
#include "tools/content/PageCompiler.h"
#include "tools/content/StoryCompiler.h"
#include "tools/content/TextHelpers.h"

namespace ink::tool {
namespace {

namespace fs = std::filesystem;
using content::Diagnostics;

constexpr const char* kCompileUsage =
    "usage: inkwarden-tool compile SOURCE... --items DIR [--prefix C]\n";
constexpr const char* kLintUsage = "usage: inkwarden-tool lint DIR\n";

bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() &&
           content::text::Lower(s.substr(s.size() - tail.size())) == tail;
}

bool IsStorySource(const std::string& path) { return EndsWith(path, ".story"); }
bool IsBeginningSource(const std::string& path) { return EndsWith(path, ".beginning.story"); }
bool IsPageSource(const std::string& path) { return EndsWith(path, ".page"); }

// The file name without its source extension.
std::string BaseName(const fs::path& path) {
    std::string name = path.filename().string();
    for (const char* ext : {".beginning.story", ".story", ".page"}) {
        if (EndsWith(name, ext)) {
            return name.substr(0, name.size() - std::string(ext).size());
        }
    }
    return name;
}

std::string ReadPrefix(const fs::path& itemsFolder) {
    const FileLookup files(itemsFolder);
    if (auto catalogue = StoryCatalogue::Load(files, "game.dat")) {
        return catalogue->codePrefix;
    }
    return {};
}

// The code prefix of the Items folder that a source sits in or beside.
std::string FindPrefixNear(const fs::path& source) {
    std::error_code ec;
    fs::path dir = fs::absolute(source, ec).parent_path();
    for (int depth = 0; depth < 8 && !dir.empty(); ++depth) {
        for (const fs::path& items : {dir, dir / "Items"}) {
            if (fs::exists(items / "game.dat", ec) || fs::exists(items / "GAME.DAT", ec)) {
                return ReadPrefix(items);
            }
        }
        if (dir == dir.parent_path()) {
            break;
        }
        dir = dir.parent_path();
    }
    const std::string here = ReadPrefix(fs::current_path() / "Items");
    return here;
}

void PrintDiagnostics(const Diagnostics& d) {
    for (const content::Diagnostic& item : d.Items()) {
        std::fprintf(stderr, "%s\n", item.Format().c_str());
    }
}

std::optional<content::StorySource> ReadStory(const fs::path& path, const std::string& prefix,
                                              Diagnostics& d) {
    auto source = content::ReadSource(path, d);
    if (!source) {
        return std::nullopt;
    }
    auto story = content::ParseStorySource(*source, prefix, BaseName(path), d);
    if (!story) {
        return std::nullopt;
    }
    const fs::path beside = path.parent_path() / (BaseName(path) + ".beginning.story");
    std::error_code ec;
    if (fs::exists(beside, ec)) {
        auto other = content::ReadSource(beside, d);
        if (!other || !content::AttachBeginningSource(*story, *other, prefix, d)) {
            return std::nullopt;
        }
    }
    return story;
}

bool Write(const FileLookup& items, const std::string& name, const std::string& bytes) {
    const fs::path target = items.ForWriting(name);
    std::error_code ec;
    fs::create_directories(target.parent_path(), ec);
    if (!WriteFileAtomically(target, bytes)) {
        std::fprintf(stderr, "inkwarden-tool: cannot write %s\n", target.string().c_str());
        return false;
    }
    std::printf("wrote %s\n", target.string().c_str());
    return true;
}

}  // namespace

bool IsContentSource(const std::string& path) {
    return IsStorySource(path) || IsPageSource(path);
}

int RunCompile(const Args& args) {
    std::vector<std::string> sources;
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
            sources.push_back(args[i]);
        }
    }
    if (sources.empty() || items.empty()) {
        std::fputs(kCompileUsage, stderr);
        return 2;
    }
    if (prefix.empty()) {
        prefix = ReadPrefix(items);
    }
    if (prefix.size() != 1) {
        std::fprintf(stderr,
                     "inkwarden-tool: the code prefix is not known: %s has no game.dat whose "
                     "first line names it; give it with --prefix\n",
                     items.c_str());
        return 1;
    }
    const FileLookup folder{fs::path(items)};
    const content::GameMetrics metrics;
    int failures = 0;
    for (const std::string& s : sources) {
        Diagnostics d;
        if (IsBeginningSource(s)) {
            const std::string main = BaseName(s) + ".story";
            bool mainGiven = false;
            for (const std::string& other : sources) {
                mainGiven = mainGiven || (IsStorySource(other) && !IsBeginningSource(other) &&
                                          BaseName(other) == BaseName(s));
            }
            if (!mainGiven) {
                std::fprintf(stderr,
                             "%s: this is the Beginning version of %s; compile that file and "
                             "this one is read with it\n",
                             s.c_str(), main.c_str());
                ++failures;
            }
            continue;
        }
        if (IsStorySource(s)) {
            auto story = ReadStory(s, prefix, d);
            std::optional<content::CompiledStory> out;
            if (story) {
                out = content::CompileStory(*story, {prefix, content::kDefaultRightEdge}, metrics,
                                            d);
            }
            if (!out) {
                PrintDiagnostics(d);
                ++failures;
                continue;
            }
            bool ok = Write(folder, "problems\\" + out->stem + "htf", out->main.htf) &&
                      Write(folder, "problems\\" + out->stem + "dat",
                            content::ErrorListText(out->main.errorList)) &&
                      Write(folder, "problem2\\" + out->stem + "htf", out->beginning.htf) &&
                      Write(folder, "problem2\\" + out->stem + "dat",
                            content::ErrorListText(out->beginning.errorList));
            failures += ok ? 0 : 1;
        } else if (IsPageSource(s)) {
            auto source = content::ReadSource(s, d);
            std::optional<content::PageSource> page;
            std::optional<content::CompiledPage> out;
            if (source) {
                page = content::ParsePageSource(*source, prefix, BaseName(s), d);
            }
            if (page) {
                out = content::CompilePage(*page, metrics, content::kDefaultRightEdge, d);
            }
            if (!out) {
                PrintDiagnostics(d);
                ++failures;
                continue;
            }
            failures += Write(folder, "data\\" + out->name + ".htf", out->htf) ? 0 : 1;
        } else {
            std::fprintf(stderr,
                         "%s: not a source: stories end in .story and rule pages in .page\n",
                         s.c_str());
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}

std::optional<std::string> CompileSourceForPreview(const std::string& path, std::string& prefix,
                                                   int level) {
    if (prefix.empty()) {
        prefix = FindPrefixNear(path);
    }
    Diagnostics d;
    const content::GameMetrics metrics;
    std::optional<std::string> htf;
    if (IsStorySource(path)) {
        if (auto story = ReadStory(path, prefix, d)) {
            if (auto out = content::CompileStory(*story, {prefix, content::kDefaultRightEdge},
                                                 metrics, d)) {
                htf = level == 0 ? out->beginning.htf : out->main.htf;
            }
        }
    } else if (auto source = content::ReadSource(path, d)) {
        if (auto page = content::ParsePageSource(*source, prefix, BaseName(path), d)) {
            if (auto out = content::CompilePage(*page, metrics, content::kDefaultRightEdge, d)) {
                htf = out->htf;
            }
        }
    }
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
        std::fprintf(stderr, "%zu problem%s found\n", report.problems.size(),
                     report.problems.size() == 1 ? "" : "s");
        return 1;
    }
    return 0;
}

}  // namespace ink::tool
