/*
 * Carries out the content commands: each Run function parses its arguments, calls the content
 * library and turns the result into output and an exit status. The status is 2 for wrong usage, 1
 * when the work fails or lint has findings, and 0 otherwise. Results go to standard output, while
 * diagnostics and refusals go to standard error, so that output can be redirected without them.
 * CompileSourceForPreview serves callers that want the page itself rather than a written file.
 */
#include "tools/content/ContentCommands.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include "platform/ProgramFolder.h"
#include "platform/TextFile.h"
#include "tools/Commands.h"
#include "tools/content/AddStory.h"
#include "tools/content/BlindSheet.h"
#include "tools/content/ContentLint.h"
#include "tools/content/ContentReport.h"
#include "tools/content/SourceCompiler.h"

namespace ink::tool {
namespace {

namespace fs = std::filesystem;

// The code prefix of the Items folder that a source sits in or near.
std::string FindPrefixNear(const fs::path& source) {
    std::error_code ec;
    // Made absolute first, since a bare name such as "a.story" has no parent folders to climb. For
    // /w/Items-src/a.story the search tries /w/Items-src, /w/Items-src/Items, /w and then
    // /w/Items, going up at most eight folders.
    fs::path dir = fs::absolute(source, ec).parent_path();
    for (int depth = 0; depth < 8 && !dir.empty(); ++depth) {
        for (const fs::path& items : {dir, dir / "Items"}) {
            std::string prefix = content::ReadCodePrefix(items);
            if (!prefix.empty()) {
                return prefix;
            }
        }
        // The root is its own parent, so without this test the loop would try the same folder
        // again until the depth runs out.
        if (dir == dir.parent_path()) {
            break;
        }
        dir = dir.parent_path();
    }
    // The last resort is the Items folder under the working folder. The result may still be empty.
    return content::ReadCodePrefix(fs::current_path(ec) / "Items");
}

void PrintDiagnostics(const content::Diagnostics& d) {
    for (const content::Diagnostic& item : d.Items()) {
        std::fprintf(stderr, "%s\n", item.Format().c_str());
    }
}

std::string Variable(const char* name) {
    // getenv gives null for an unset variable, from which a string must not be built. Unset and
    // empty variables look alike to the caller.
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The program folder the game itself would run in from here.
std::optional<fs::path> GamesProgramFolder() {
    // Gathers only the working folder and three environment variables; the choice among them is
    // left to ChooseStartFolder.
    StartEnvironment env;
    std::error_code ec;
    env.workingFolder = fs::current_path(ec);
    env.inkwardenHome = Variable("INKWARDEN_HOME");
    env.xdgDataHome = Variable("XDG_DATA_HOME");
    env.home = Variable("HOME");
    if (const std::optional<StartFolder> start = ChooseStartFolder(env)) {
        return start->folder;
    }
    return std::nullopt;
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
        // An option that comes last, without its value, fails this test and falls to the next
        // branch, which prints the usage.
        if ((args[i] == "--items" || args[i] == "--prefix") && i + 1 < args.size()) {
            (args[i] == "--items" ? items : prefix) = args[i + 1];
            ++i;
        } else if (args[i].rfind("--", 0) == 0) {
            PrintCommandUsage(kCompileUsage);
            return 2;
        } else {
            sources.emplace_back(args[i]);
        }
    }
    if (sources.empty() || items.empty()) {
        PrintCommandUsage(kCompileUsage);
        return 2;
    }
    // A prefix from the command line wins; game.dat is read only when none was given.
    if (prefix.empty()) {
        prefix = content::ReadCodePrefix(items);
    }
    // Catches both a failed lookup, which leaves the prefix empty, and a --prefix of more than one
    // character.
    if (prefix.size() != 1) {
        std::fprintf(stderr,
                     "inkwarden-tool: the code prefix is not known: %s has no game.dat whose "
                     "first line names it; give it with --prefix\n",
                     items.c_str());
        return 1;
    }
    const content::GameMetrics metrics;
    const content::CompileRun run = content::CompileSources(sources, items, prefix, metrics);
    // run.replaced is used only to choose the word printed for a path in run.written. Paths are
    // listed even when other sources failed; the exit status tells of the failure.
    for (const fs::path& p : run.written) {
        const bool replaced =
            std::find(run.replaced.begin(), run.replaced.end(), p) != run.replaced.end();
        std::printf("%s %s\n", replaced ? "replaced" : "wrote", p.string().c_str());
    }
    PrintDiagnostics(run.diagnostics);
    return run.failedSources == 0 ? 0 : 1;
}

std::optional<std::string> CompileSourceForPreview(const std::string& path, std::string& prefix,
                                                   int level) {
    // The prefix found is left in the caller's string, so a later call with the same string skips
    // the search.
    if (prefix.empty()) {
        prefix = FindPrefixNear(path);
    }
    content::Diagnostics d;
    const content::GameMetrics metrics;
    auto htf = content::CompileOneForPreview(path, prefix, level, metrics, d);
    // Printed before the result is returned, whether or not there is a page.
    PrintDiagnostics(d);
    return htf;
}

// Findings that a list accepts, written as lint prints them but with file
// names relative to the Items folder.
std::set<std::string> ReadKnownFindings(const std::string& path, bool* ok) {
    std::set<std::string> known;
    // Opened in binary, so a line from a Windows file may keep its carriage return. It is cut off
    // below, or the line would never equal a finding.
    std::ifstream in(path, std::ios::binary);
    *ok = bool(in);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        // Empty lines and those starting with // or # are notes. Other lines are kept whole, to be
        // matched exactly.
        if (!line.empty() && line.rfind("//", 0) != 0 && line.rfind('#', 0) != 0) {
            known.insert(line);
        }
    }
    return known;
}

// The story sources under the folders, their Beginning versions left to
// be read with them.
std::vector<fs::path> StorySourcesUnder(const std::vector<fs::path>& folders) {
    std::vector<fs::path> sources;
    for (const fs::path& folder : folders) {
        std::error_code ec;
        // Errors are reported through ec instead of thrown. A folder that cannot be opened adds
        // nothing, and an error on the way ends the walk of that folder only.
        for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end;
             it.increment(ec)) {
            const std::string name = it->path().string();
            if (it->is_regular_file(ec) && content::IsStorySourceName(name) &&
                !content::IsBeginningSourceName(name)) {
                sources.push_back(it->path());
            }
        }
    }
    // Directory order is unspecified; sorting keeps the order of work the same from run to run.
    std::sort(sources.begin(), sources.end());
    return sources;
}

int RunLint(const Args& args) {
    std::string items;
    std::string knownFile;
    std::vector<fs::path> sourceFolders;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--known" && i + 1 < args.size()) {
            knownFile = args[++i];
        } else if (args[i] == "--sources" && i + 1 < args.size()) {
            // May be given several times; the folders add up.
            sourceFolders.emplace_back(args[++i]);
        } else if (args[i].rfind("--", 0) == 0 || !items.empty()) {
            // Besides unknown options, this refuses a second Items folder.
            PrintCommandUsage(kLintUsage);
            return 2;
        } else {
            items = args[i];
        }
    }
    if (items.empty()) {
        PrintCommandUsage(kLintUsage);
        return 2;
    }
    std::set<std::string> known;
    if (!knownFile.empty()) {
        bool ok = false;
        known = ReadKnownFindings(knownFile, &ok);
        if (!ok) {
            std::fprintf(stderr, "inkwarden-tool: cannot read %s\n", knownFile.c_str());
            return 1;
        }
    }
    // Trailing slashes are cut so that "Items/" and "Items" give the same base, while a lone "/"
    // is kept. A finding in "Items/a.htf" then becomes "a.htf" for the comparison.
    std::string base = fs::path(items).generic_string();
    while (base.size() > 1 && base.back() == '/') {
        base.pop_back();
    }
    // The shipped sources stand beside the shipped Items folder.
    std::error_code ec;
    fs::path folder = fs::absolute(items, ec).lexically_normal();
    // A path ending in a slash, such as /w/Items/, has an empty filename. Its parent is /w/Items,
    // so the sources are looked for in /w/Items-src and not in /w/Items/Items-src.
    if (folder.filename().empty()) {
        folder = folder.parent_path();
    }
    const fs::path shipped = folder.parent_path() / "Items-src";
    // The neighbouring folder is only a default; any --sources option replaces it.
    if (sourceFolders.empty() && fs::is_directory(shipped, ec)) {
        sourceFolders.push_back(shipped);
    }
    const content::LintReport report =
        content::LintItems(fs::path(items), StorySourcesUnder(sourceFolders));
    size_t count = 0;
    size_t accepted = 0;
    for (const content::Problem& p : report.problems) {
        // The shortened file name serves the comparison only; what is printed is the finding with
        // its full path.
        content::Problem relative = p;
        // The slash belongs to the test: without it "Items-src/a.story" would count as lying under
        // "Items".
        if (relative.file.rfind(base + "/", 0) == 0) {
            relative.file = relative.file.substr(base.size() + 1);
        }
        // The whole formatted line must match, line number and advice included, so an accepted
        // finding that moves to another line is reported again.
        if (known.count(relative.Format())) {
            ++accepted;
            continue;
        }
        ++count;
        std::printf("%s\n", p.Format().c_str());
    }
    // Warnings are told, apart from the findings, but do not fail the check.
    size_t warned = 0;
    for (const content::Problem& p : report.warnings) {
        content::Problem relative = p;
        if (relative.file.rfind(base + "/", 0) == 0) {
            relative.file = relative.file.substr(base.size() + 1);
        }
        // In the list a warning carries the word "warning: " in front, as it is printed, so
        // accepting a problem does not accept a warning of the same wording.
        if (known.count("warning: " + relative.Format())) {
            ++accepted;
            continue;
        }
        ++warned;
        std::fprintf(stderr, "warning: %s\n", p.Format().c_str());
    }
    // Standard output may be buffered; flushing puts the findings before the totals when both
    // streams go to the same place.
    std::fflush(stdout);
    if (warned > 0) {
        std::fprintf(stderr, "%zu warning%s\n", warned, warned == 1 ? "" : "s");
    }
    // Can only be above zero when --known was given, so knownFile has a name to print.
    if (accepted > 0) {
        std::fprintf(stderr, "%zu known finding%s of %s left out\n", accepted,
                     accepted == 1 ? "" : "s", knownFile.c_str());
    }
    if (count > 0) {
        std::fprintf(stderr, "%zu problem%s found\n", count, count == 1 ? "" : "s");
        return 1;
    }
    return 0;
}

int RunReport(const Args& args) {
    std::string items;
    bool json = false;
    for (const std::string& a : args) {
        if (a == "--json") {
            json = true;
        } else if (a.rfind("--", 0) == 0 || !items.empty()) {
            PrintCommandUsage(kReportUsage);
            return 2;
        } else {
            items = a;
        }
    }
    if (items.empty()) {
        PrintCommandUsage(kReportUsage);
        return 2;
    }
    const content::ContentReport report = content::BuildContentReport(items);
    // A report with a problem is not printed at all, in either format.
    if (!report.problem.empty()) {
        std::fprintf(stderr, "inkwarden-tool: %s\n", report.problem.c_str());
        return 1;
    }
    const std::string text = json ? content::ReportJson(report) : content::ReportText(report);
    std::fwrite(text.data(), 1, text.size(), stdout);
    return 0;
}

int RunAddStory(const Args& args) {
    std::vector<std::string> files;
    std::optional<fs::path> home;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--home" && i + 1 < args.size()) {
            home = fs::path(args[++i]);
        } else if (args[i].rfind("--", 0) == 0) {
            PrintCommandUsage(kAddStoryUsage);
            return 2;
        } else {
            files.push_back(args[i]);
        }
    }
    // The order counts: the story source comes first, the picture second. A Beginning version is
    // refused as the first file.
    if (files.size() != 2 || !content::IsStorySourceName(files[0]) ||
        content::IsBeginningSourceName(files[0])) {
        PrintCommandUsage(kAddStoryUsage);
        return 2;
    }
    // --home takes precedence; the environment is consulted only without it.
    if (!home) {
        home = GamesProgramFolder();
    }
    if (!home) {
        std::fprintf(stderr, "inkwarden-tool: no program folder: give it with --home\n");
        return 1;
    }
    const content::GameMetrics metrics;
    const content::AddStoryResult added = content::AddStory(files[0], files[1], *home, metrics);
    // Printed before ok is tested, so refusals show in either case.
    for (const std::string& refusal : added.refusals) {
        std::fprintf(stderr, "%s\n", refusal.c_str());
    }
    if (!added.ok) {
        std::fprintf(stderr, "inkwarden-tool: the story was not added\n");
        return 1;
    }
    for (const fs::path& p : added.written) {
        std::printf("wrote %s\n", p.string().c_str());
    }
    std::printf("%s \"%s\" (%s) in %s\n", added.replaced ? "replaced" : "added",
                added.title.c_str(), added.stem.c_str(), home->string().c_str());
    return 0;
}

int RunAnswerKey(const Args& args) {
    // There are no options here, so anything starting with -- is taken as a mistake and not as a
    // path.
    if (args.size() != 2 || args[0].rfind("--", 0) == 0 || args[1].rfind("--", 0) == 0) {
        PrintCommandUsage(kAnswerKeyUsage);
        return 2;
    }
    std::string problem;
    const std::string html = content::AnswerKeyHtml(args[0], &problem);
    // Empty text is the sign of failure, and problem then holds the reason.
    if (html.empty()) {
        std::fprintf(stderr, "inkwarden-tool: %s\n", problem.c_str());
        return 1;
    }
    if (!WriteFileAtomically(args[1], html)) {
        std::fprintf(stderr, "inkwarden-tool: cannot write %s\n", args[1].c_str());
        return 1;
    }
    std::printf("wrote %s\n", args[1].c_str());
    return 0;
}

// The sheet goes to standard output, to be printed for the reader; the key
// to its own file, so that the reader never sees the codes.
int RunBlindSheet(const Args& args) {
    std::vector<std::string> paths;
    int level = 0;
    bool hasLevel = false;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--level" && i + 1 < args.size()) {
            // ParseIntOption must succeed before level is compared. Values outside 1 to 3 get the
            // usage text.
            if (!ParseIntOption(args[++i], &level) || level < 1 || level > 3) {
                PrintCommandUsage(kBlindSheetUsage);
                return 2;
            }
            hasLevel = true;
        } else if (args[i].rfind("--", 0) == 0) {
            PrintCommandUsage(kBlindSheetUsage);
            return 2;
        } else {
            paths.push_back(args[i]);
        }
    }
    if (paths.size() != 2) {
        PrintCommandUsage(kBlindSheetUsage);
        return 2;
    }
    // Levels are numbered for people from 1, Beginning.
    const content::BlindSheet sheet = content::BuildBlindSheet(paths[0], hasLevel ? level - 1 : -1);
    if (!sheet.problem.empty()) {
        std::fprintf(stderr, "inkwarden-tool: %s\n", sheet.problem.c_str());
        return 1;
    }
    // The key is written before the sheet is printed, so a sheet never comes out when its key
    // could not be saved.
    if (!WriteFileAtomically(paths[1], content::BlindKeyText(sheet))) {
        std::fprintf(stderr, "inkwarden-tool: cannot write %s\n", paths[1].c_str());
        return 1;
    }
    const std::string text = content::BlindSheetText(sheet);
    std::fwrite(text.data(), 1, text.size(), stdout);
    return 0;
}

}  // namespace ink::tool
