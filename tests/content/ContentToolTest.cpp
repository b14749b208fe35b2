/*
 * Runs the content tool's commands through RunTool and judges them by exit code, printed text and
 * the files they leave. Success is 0, a mistake or finding in the content is 1, and a wrong
 * command line is 2. Each test has its own temporary folder, and its steps build on one another:
 * what one command writes into Items is what the next one reads, so their order matters.
 */
#include <gtest/gtest.h>

#include "content/ContentTestSupport.h"
#include "support/ToolRun.h"

namespace ink::test {
namespace {

TEST(ContentTool, CompileLintAndPreview) {
    TempDir folder;
    const fs::path items = folder.Path() / "Items";
    WriteBytes(items / "game.dat", "K\r\nStory Desk\r\nThe Kite Contest\r\nkite.\r\n");

    // The prefix comes from the catalogue; every output file is named.
    QStringList compile{"compile"};
    for (const fs::path& s : GoodSources()) {
        compile << Q(s);
    }
    compile << "--items" << Q(items);
    const ToolRun compiled = RunTool(compile);
    EXPECT_EQ(compiled.exitCode, 0) << compiled.err;
    EXPECT_NE(compiled.out.find("problem2/kite.htf"), std::string::npos) << compiled.out;
    // The source is named 31.page; the K is put before it from the first line of game.dat, as no
    // --prefix is given.
    EXPECT_TRUE(fs::exists(items / "data" / "K31.htf"));
    EXPECT_TRUE(fs::exists(items / "problems" / "kite.dat"));

    // Lint lists what is still missing, one line each, and fails.
    const ToolRun incomplete = RunTool({"lint", Q(items)});
    // Only sources have been compiled so far, so the picture and the reward game's list cannot be
    // there yet.
    EXPECT_EQ(incomplete.exitCode, 1);
    EXPECT_NE(incomplete.out.find("/problems/kite.dib"), std::string::npos) << incomplete.out;
    EXPECT_NE(incomplete.out.find("GLF/reward.dat: the reward game's word list is missing; "),
              std::string::npos)
        << incomplete.out;

    // A source with a mistake names its line and column and writes nothing.
    const fs::path broken = folder.Path() / "broken.story";
    WriteBytes(broken, "Title: Broken\n\nThe [cat -> dog 3.1] sat.\n");
    const ToolRun failed = RunTool({"compile", Q(broken), "--items", Q(items)});
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_NE(failed.err.find("broken.story:3:5: this error has no rule code"), std::string::npos)
        << failed.err;
    EXPECT_FALSE(fs::exists(items / "problems" / "broken.htf"));

    // A source renders as it will compile, the prefix found in the Items
    // folder beside it.
    const fs::path story = folder.Path() / "kite.story";
    fs::copy_file(kGoodSources / "kite.story", story);
    const ToolRun rendered =
        RunTool({"render", Q(story), Q(folder.Path() / "kite.png"), "--level", "0"});
    EXPECT_EQ(rendered.exitCode, 0) << rendered.err;
    // A loose bound: it rules out an empty or stub file without fixing how the picture is encoded.
    EXPECT_GT(fs::file_size(folder.Path() / "kite.png"), 100u);
    // This page is read straight from the fixtures with the prefix given by option: K, page 31 and
    // button 2 make K31.2.
    const ToolRun page = RunTool({"page", Q(kGoodSources / "31.page"), "--prefix", "K"});
    EXPECT_EQ(page.exitCode, 0) << page.err;
    EXPECT_NE(page.out.find("\"answerCode\":\"K31.2\""), std::string::npos) << page.out;

    // Leaving out --items is a wrong command line, so the code is 2 and the error text is the
    // usage line alone.
    const ToolRun usage = RunTool({"compile", Q(story)});
    EXPECT_EQ(usage.exitCode, 2);
    EXPECT_EQ(usage.err, "usage: inkwarden-tool compile SOURCE... --items DIR [--prefix C]\n");
}

// A story's "Picture:" line is written beside its picture with its title;
// compiled again without one, the story leaves no description behind.
TEST(ContentTool, CompileWritesThePictureDescriptionOnlyForAStoryWithOne) {
    TempDir folder;
    const fs::path items = folder.Path() / "Items";
    WriteBytes(items / "game.dat", "K\r\nStory Desk\r\nThe Kite Contest\r\nkite.\r\n");
    std::vector<fs::path> sources;
    for (const fs::path& s : GoodSources()) {
        // Only pages are taken, since the fixture kite.story would be a second source of the same
        // name as the edited copy.
        if (s.extension() == ".page") {
            sources.push_back(s);
        }
    }
    const fs::path story = folder.Path() / "kite.story";
    const std::string text = ReadBytes(kGoodSources / "kite.story");
    const size_t title = text.find("Title: The Kite Contest\n");
    ASSERT_NE(title, std::string::npos);
    // Each call overwrites the same source and compiles into the same Items folder, so the second
    // run meets what the first one wrote.
    auto compile = [&](const std::string& source) {
        WriteBytes(story, source);
        QStringList args{"compile"};
        for (const fs::path& s : sources) {
            args << Q(s);
        }
        args << Q(story) << "--items" << Q(items);
        const ToolRun run = RunTool(args);
        EXPECT_EQ(run.exitCode, 0) << run.err;
    };
    std::string described = text;
    // The title line is 24 characters with its line end, so the text goes in at the start of the
    // next line. The two Picture lines must come out joined by one space.
    described.insert(title + 24, "Picture: A red kite over the\nPicture: hill.\n");
    compile(described);
    EXPECT_EQ(ReadBytes(items / "problems" / "kite.pic"),
              "The Kite Contest\r\nA red kite over the hill.\r\n");
    compile(text);
    EXPECT_FALSE(fs::exists(items / "problems" / "kite.pic"));
}

TEST(ContentTool, CompileTellsWhatItReplacesAndRefusesAStoryWithoutErrors) {
    TempDir folder;
    const fs::path items = folder.Path() / "Items";
    // The catalogue gives the prefix but lists no stories; compiling does not need the story to be
    // in it.
    WriteBytes(items / "game.dat", "K\r\nStory Desk\r\n");
    const fs::path story = folder.Path() / "frog.story";
    WriteBytes(story, "Title: Frog\n\nThe frog [sit -> sat | 3.1] on a log.\n");
    const ToolRun first = RunTool({"compile", Q(story), "--items", Q(items)});
    EXPECT_EQ(first.exitCode, 0) << first.err;
    // Nothing was there before the first run, so nothing may be called replaced.
    EXPECT_EQ(first.out.find("replaced"), std::string::npos) << first.out;
    // The same text again replaces nothing; another text says so.
    EXPECT_EQ(RunTool({"compile", Q(story), "--items", Q(items)}).out.find("replaced"),
              std::string::npos);
    // Only the rule code changes, from 3.1 to 3.2; the words stay the same, yet the compiled story
    // differs.
    WriteBytes(story, "Title: Frog\n\nThe frog [sit -> sat | 3.2] on a log.\n");
    const ToolRun again = RunTool({"compile", Q(story), "--items", Q(items)});
    EXPECT_NE(again.out.find("replaced " + (items / "problems" / "frog.htf").string()),
              std::string::npos)
        << again.out;

    // Plain text alone has nothing to correct at any level.
    const fs::path plain = folder.Path() / "plain.story";
    WriteBytes(plain, "Title: Plain\n\nThe frog sat on a log in the sun.\n");
    const ToolRun refused = RunTool({"compile", Q(plain), "--items", Q(items)});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_NE(refused.err.find("plain.story:3:1: the main version has no error"), std::string::npos)
        << refused.err;
    EXPECT_FALSE(fs::exists(items / "problems" / "plain.htf"));

    // A mistake is told once, though both versions of the story meet it.
    const fs::path broken = folder.Path() / "broken.story";
    WriteBytes(broken, "Title: Broken\n\nThe [cat -> dog | 3.1 | sometimes] sat.\n");
    const ToolRun once = RunTool({"compile", Q(broken), "--items", Q(items)});
    const size_t at = once.err.find("is not known");
    // This has to be fatal: if nothing were found, at + 1 would wrap round to 0 and the next
    // search would start from the beginning.
    ASSERT_NE(at, std::string::npos) << once.err;
    EXPECT_EQ(once.err.find("is not known", at + 1), std::string::npos) << once.err;
}

TEST(ContentTool, LintLeavesOutKnownFindingsOnlyAndReportsAndKeysAreWritten) {
    TempDir folder;
    const content::GameMetrics metrics;
    const fs::path items = folder.Path() / "Items";
    BuildGoodItems(items, metrics);
    // Taking one page away from a good folder gives lint something to find.
    fs::remove(items / "data" / "K9.htf");
    const ToolRun found = RunTool({"lint", Q(items)});
    EXPECT_EQ(found.exitCode, 1);
    // Every finding, named relative to the Items folder, but the last.
    std::vector<std::string> relative;
    size_t start = 0;
    while (start < found.out.size()) {
        // For a last line without a line end, find gives npos; substr then takes the rest, and
        // start moves to the end so that the loop stops.
        const size_t end = found.out.find('\n', start);
        std::string line = found.out.substr(start, end - start);
        start = end == std::string::npos ? found.out.size() : end + 1;
        // Searching backwards from position 0 can match only there, so this asks whether the line
        // starts with the folder. The cut below relies on it.
        ASSERT_EQ(line.rfind(items.generic_string() + "/", 0), 0u) << line;
        relative.push_back(line.substr(items.generic_string().size() + 1));
    }
    // With fewer than two findings, leaving out all but the last would leave out nothing, and the
    // next run would prove little.
    ASSERT_GE(relative.size(), 2u) << found.out;
    std::string list = "// accepted for now\n";
    // The last finding is held back, so the list covers the others and lint must still print
    // exactly that one and fail. The comment line at the top of the list must do no harm.
    for (size_t i = 0; i + 1 < relative.size(); ++i) {
        list += relative[i] + "\n";
    }
    WriteBytes(folder.Path() / "known.txt", list);
    const ToolRun some = RunTool({"lint", Q(items), "--known", Q(folder.Path() / "known.txt")});
    EXPECT_EQ(some.exitCode, 1);
    EXPECT_EQ(some.out, items.generic_string() + "/" + relative.back() + "\n");
    // With the held-back finding added, every one is known, so lint prints nothing and succeeds.
    WriteBytes(folder.Path() / "known.txt", list + relative.back() + "\n");
    const ToolRun known = RunTool({"lint", Q(items), "--known", Q(folder.Path() / "known.txt")});
    EXPECT_EQ(known.exitCode, 0) << known.out << known.err;
    EXPECT_EQ(known.out, "");
    // This list was never written; its absence must not turn the findings into success.
    EXPECT_EQ(RunTool({"lint", Q(items), "--known", Q(folder.Path() / "none.txt")}).exitCode, 1);

    // The removed page is still missing here, and the report must succeed all the same. The search
    // from position 0 ties the story to the very start of the output.
    const ToolRun report = RunTool({"report", Q(items), "--json"});
    EXPECT_EQ(report.exitCode, 0) << report.err;
    EXPECT_EQ(report.out.rfind("{\"stories\":[{\"title\":\"The Kite Contest\"", 0), 0u)
        << report.out;
    const ToolRun key = RunTool({"answer-key", Q(items), Q(folder.Path() / "key.html")});
    EXPECT_EQ(key.exitCode, 0) << key.err;
    EXPECT_NE(ReadBytes(folder.Path() / "key.html").find("<del>ribons</del>"), std::string::npos);
    // The sheet goes to standard output with the mistakes marked in brackets, while the codes go
    // to the separate key file, set between tabs.
    const ToolRun sheet =
        RunTool({"blind-sheet", Q(items), Q(folder.Path() / "blind-key.txt"), "--level", "2"});
    EXPECT_EQ(sheet.exitCode, 0) << sheet.err;
    EXPECT_NE(sheet.out.find("[ribons]"), std::string::npos) << sheet.out;
    EXPECT_NE(ReadBytes(folder.Path() / "blind-key.txt").find("\t6.1\t"), std::string::npos);
    // Wrong command lines again: no folder, no output file twice, and a level that is out of
    // range.
    EXPECT_EQ(RunTool({"report"}).exitCode, 2);
    EXPECT_EQ(RunTool({"answer-key", Q(items)}).exitCode, 2);
    EXPECT_EQ(RunTool({"blind-sheet", Q(items)}).exitCode, 2);
    EXPECT_EQ(RunTool({"blind-sheet", Q(items), "k.txt", "--level", "4"}).exitCode, 2);
}

TEST(ContentTool, LintOfAGoodFolderSaysNothing) {
    TempDir folder;
    const content::GameMetrics metrics;
    BuildGoodItems(folder.Path() / "Items", metrics);
    const ToolRun run = RunTool({"lint", "Items"}, folder.Path());
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(run.out, "");
    // Its stories' order and density are warned of, apart, and fail nothing.
    EXPECT_NE(run.err.find("warning: Items/game.dat:4: the story \"The Kite Contest\""),
              std::string::npos)
        << run.err;
}

}  // namespace
}  // namespace ink::test
