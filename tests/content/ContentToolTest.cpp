#include <gtest/gtest.h>

#include <QProcess>

#include "content/ContentTestSupport.h"

namespace ink::test {
namespace {

struct ToolRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

ToolRun Tool(const QStringList& args, const fs::path& folder = {}) {
    QProcess p;
    if (!folder.empty()) {
        p.setWorkingDirectory(QString::fromStdString(folder.string()));
    }
    p.start(INKWARDEN_TOOL, args);
    p.waitForFinished(120000);
    ToolRun run;
    run.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    run.out = p.readAllStandardOutput().toStdString();
    run.err = p.readAllStandardError().toStdString();
    return run;
}

QString Q(const fs::path& p) {
    return QString::fromStdString(p.string());
}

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
    const ToolRun compiled = Tool(compile);
    EXPECT_EQ(compiled.exitCode, 0) << compiled.err;
    EXPECT_NE(compiled.out.find("problem2/kite.htf"), std::string::npos) << compiled.out;
    EXPECT_TRUE(fs::exists(items / "data" / "K31.htf"));
    EXPECT_TRUE(fs::exists(items / "problems" / "kite.dat"));

    // Lint lists what is still missing, one line each, and fails.
    const ToolRun incomplete = Tool({"lint", Q(items)});
    EXPECT_EQ(incomplete.exitCode, 1);
    EXPECT_NE(incomplete.out.find("/problems/kite.dib"), std::string::npos) << incomplete.out;
    EXPECT_NE(incomplete.out.find("GLF/reward.dat: the reward game's word list is missing; "),
              std::string::npos)
        << incomplete.out;

    // A source with a mistake names its line and column and writes nothing.
    const fs::path broken = folder.Path() / "broken.story";
    WriteBytes(broken, "Title: Broken\n\nThe [cat -> dog 3.1] sat.\n");
    const ToolRun failed = Tool({"compile", Q(broken), "--items", Q(items)});
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_NE(failed.err.find("broken.story:3:5: this error has no rule code"), std::string::npos)
        << failed.err;
    EXPECT_FALSE(fs::exists(items / "problems" / "broken.htf"));

    // A source renders as it will compile, the prefix found in the Items
    // folder beside it.
    const fs::path story = folder.Path() / "kite.story";
    fs::copy_file(kGoodSources / "kite.story", story);
    const ToolRun rendered =
        Tool({"render", Q(story), Q(folder.Path() / "kite.png"), "--level", "0"});
    EXPECT_EQ(rendered.exitCode, 0) << rendered.err;
    EXPECT_GT(fs::file_size(folder.Path() / "kite.png"), 100u);
    const ToolRun page = Tool({"page", Q(kGoodSources / "31.page"), "--prefix", "K"});
    EXPECT_EQ(page.exitCode, 0) << page.err;
    EXPECT_NE(page.out.find("\"answerCode\":\"K31.2\""), std::string::npos) << page.out;

    const ToolRun usage = Tool({"compile", Q(story)});
    EXPECT_EQ(usage.exitCode, 2);
}

TEST(ContentTool, LintOfAGoodFolderSaysNothing) {
    TempDir folder;
    const content::GameMetrics metrics;
    BuildGoodItems(folder.Path() / "Items", metrics);
    const ToolRun run = Tool({"lint", "Items"}, folder.Path());
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(run.out, "");
}

}  // namespace
}  // namespace ink::test
