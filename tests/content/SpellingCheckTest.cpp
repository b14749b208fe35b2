#include "tools/content/SpellingCheck.h"

#include <gtest/gtest.h>

#include "content/ContentTestSupport.h"
#include "tools/content/ContentLint.h"
#include "tools/content/SourceCompiler.h"

namespace ink::content {
namespace {

namespace fs = std::filesystem;

const fs::path kProject = fs::path(INKWARDEN_FIXTURES).parent_path().parent_path();
const fs::path kPlanted = test::kContentFixtures / "spelling" / "planted.story";

// A teacher's story compiled into the shipped Items folder is held to the
// guide's spelling list: the compiler refuses it, naming the question that
// answers first, and writes nothing.
TEST(SpellingCheck, ACustomStoryPlantedAgainstTheListIsRefused) {
    test::TempDir folder;
    const fs::path items = folder.Path() / "Items";
    fs::copy(kProject / "Items", items, fs::copy_options::recursive);
    const GameMetrics metrics;
    const CompileRun run = CompileSources({kPlanted}, items, "K", metrics);
    EXPECT_EQ(run.failedSources, 1);
    EXPECT_TRUE(run.written.empty());
    const std::string text = run.diagnostics.Text();
    EXPECT_NE(text.find("planted.story:7:"), std::string::npos) << text;
    EXPECT_NE(text.find("\"dissappear\" is coded 6.4, but the guide's list \"Which spelling "
                        "rule?\" answers it at question 2, \"Is it wrong where a beginning"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("\"jumpped\" is coded 6.4, but the guide's list \"Which spelling rule?\" "
                        "answers it at question 1"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("with 6x.1"), std::string::npos) << text;
    EXPECT_EQ(text.find("freind"), std::string::npos) << text;
}

// The checker holds the compiled stories of a folder to the list too: a
// story compiled before the list (here, with the guide compiled after it)
// is found by lint.
TEST(SpellingCheck, LintFindsAStoryPlantedAgainstTheList) {
    test::TempDir folder;
    const fs::path items = folder.Path() / "Items";
    fs::copy(kProject / "Items", items, fs::copy_options::recursive);
    // Without the spelling chart's buttons the guide lacks rules of the list,
    // so the compiler does not hold the story to it; the chart comes back
    // before lint runs.
    const fs::path page = items / "data" / "K6x.btn";
    const std::string pageBytes = test::ReadBytes(page);
    fs::remove(page);
    const GameMetrics metrics;
    const CompileRun run = CompileSources({kPlanted}, items, "K", metrics);
    ASSERT_EQ(run.failedSources, 0) << run.diagnostics.Text();
    test::WriteBytes(page, pageBytes);
    test::WriteBytes(items / "game.dat",
                     test::ReadBytes(items / "game.dat") + "The Lost Mitten\r\nplanted.\r\n");
    test::WriteBytes(items / "problems" / "planted.dib", test::PalettePicture(200, 150));
    std::string found;
    for (const Problem& p : LintItems(items).problems) {
        if (p.what.find("is coded") != std::string::npos) {
            found += p.Format() + "\n";
        }
    }
    EXPECT_NE(found.find("problems/planted.htf"), std::string::npos) << found;
    EXPECT_NE(found.find("\"dissappear\" is coded 6.4"), std::string::npos) << found;
    EXPECT_NE(found.find("at question 2"), std::string::npos) << found;
    EXPECT_NE(found.find("; code it 6.9"), std::string::npos) << found;
    EXPECT_EQ(found.find("freind"), std::string::npos) << found;
}

}  // namespace
}  // namespace ink::content
