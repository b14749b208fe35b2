/*
 * Adds a teacher's story to a player's program folder and checks the catalogue, the stored files
 * and a saved game afterwards. The fixture builds the installed content once and gives each test a
 * fresh home folder, filled by UpdateProgramFolder as it must be before AddStory can run, and a
 * work folder with the source and picture. One test follows a story through adding, updating,
 * reopening and adding again. Another runs a table of spoiled inputs and expects a refusal that
 * changes nothing, and the last goes through the command line tool.
 */
#include "tools/content/AddStory.h"

#include <gtest/gtest.h>

#include <functional>

#include "content/ContentTestSupport.h"
#include "platform/ProgramFolder.h"
#include "support/ToolRun.h"

namespace ink::content {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::WriteBytes;

const GameMetrics& Metrics() {
    static const GameMetrics metrics;
    return metrics;
}

// Two errors are marked: a grammar error left out at Beginning, and a spelling error. At
// Intermediate both count, which the saved game test relies on. The refusal table relies on the
// title line being exactly 20 characters long with its line end.
const char* const kTeachersStory =
    "Title: Fenna's Pond\n"
    "Words: Fenna\n"
    "\n"
    "Every morning, a small green frog called Fenna sat on a lily pad in the\n"
    "middle of the pond. Her brothers [was -> were | 3.2 | not at Beginning] still\n"
    "asleep under the reeds. When the sun came up, she jumped into the cool\n"
    "[watter -> water | 6.1].\n";

std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) {
        out += line + "\n";
    }
    return out;
}

// An installed game (its content, and a player's program folder set up
// from it as the game's start does) and a teacher's story with its picture.
class AddStoryTest : public ::testing::Test {
protected:
    // The tests share this folder and only read from it; whatever they change lies in a home or
    // work folder of their own.
    static void SetUpTestSuite() {
        installed_ = new test::TempDir;
        test::BuildGoodItems(installed_->Path() / "Items", Metrics());
    }
    static void TearDownTestSuite() {
        delete installed_;
        installed_ = nullptr;
    }
    // The home folder has to exist as a program folder before a story is added. A failed ASSERT
    // here ends the set-up, and gtest then skips the test's body.
    void SetUp() override {
        ASSERT_TRUE(UpdateProgramFolder(Content(), home.Path()).Ok());
        WriteBytes(Source(), kTeachersStory);
        WriteBytes(Picture(), test::PalettePicture(200, 150));
    }
    static fs::path Content() { return installed_->Path() / "Items"; }
    // The apostrophe and the space are deliberate test matter: the name becomes the stem "fenna's
    // pond.", which must survive the catalogue, the file names and the command line.
    fs::path Source() const { return work.Path() / "fenna's pond.story"; }
    fs::path Picture() const { return work.Path() / "pond.dib"; }
    fs::path Catalogue() const { return home.Path() / "Items" / "game.dat"; }

    static inline test::TempDir* installed_ = nullptr;
    test::TempDir home, work;
};

TEST_F(AddStoryTest, TheStoryIsListedAfterAnUpdateAndItsSavedGameReopens) {
    // Left from compiling the story into Items by hand, before an update
    // took its catalogue line.
    WriteBytes(home.Path() / "Items" / "problems" / "fenna's pond.htf", "an older version");
    // The leftover compiled file has no catalogue line, so it must not count as a story already
    // there and block the adding.
    const AddStoryResult added = AddStory(Source(), Picture(), home.Path(), Metrics());
    ASSERT_TRUE(added.ok) << Joined(added.refusals);
    EXPECT_EQ(added.stem, "fenna's pond.");
    // After two heading lines the catalogue holds pairs of title and stem, and the added pair
    // comes last. The same text is compared again after the update and after the second adding.
    const std::string listed =
        "K\r\nStory Desk\r\nThe Kite Contest\r\nkite.\r\nThe Paper Boat\r\nboat.\r\nFenna's "
        "Pond\r\nfenna's pond.\r\n";
    EXPECT_EQ(ReadBytes(Catalogue()), listed);
    EXPECT_EQ(ReadBytes(home.Path() / "Local" / "stories.dat"),
              "Fenna's Pond\r\nfenna's pond.\r\n");

    // An update of the game: its catalogue comes back with the teacher's
    // story after its own, and the story's files are still there.
    WriteBytes(Catalogue(), ReadBytes(Content() / "game.dat"));
    // The installed content has no such story, so the update can bring this file back only from
    // what AddStory kept elsewhere in the player's folder.
    fs::remove(home.Path() / "Items" / "problems" / "fenna's pond.htf");
    ASSERT_TRUE(UpdateProgramFolder(Content(), home.Path()).Ok());
    EXPECT_EQ(ReadBytes(Catalogue()), listed);
    EXPECT_TRUE(fs::is_regular_file(home.Path() / "Items" / "problems" / "fenna's pond.htf"));

    // A game of it saved at Intermediate with the spelling error corrected
    // reopens.
    const fs::path saved = home.Path() / "Saved" / "fenna.ikw";
    // The stem must match the catalogue's, with its full stop. The last seven lines belong to the
    // story's fields, so a change to the marked errors in kTeachersStory changes which line has to
    // be 1.
    WriteBytes(saved,
               "fenna's pond.\r\n1\r\n1\r\n1\r\n0\r\n0\r\n0\r\n0\r\n0\r\n1\r\n0\r\n0\r\n0\r\n"
               // One line a field: the spelling error is the sixth.
               "0\r\n0\r\n0\r\n0\r\n0\r\n1\r\n0\r\n");
    const test::ToolRun run =
        test::RunTool({"restore", test::Q(saved), "--home", test::Q(home.Path())});
    EXPECT_EQ(run.exitCode, 0) << run.err << run.out;
    EXPECT_NE(run.out.find("\"ok\":true"), std::string::npos) << run.out;
    // The story has two errors at Intermediate and the saved game has one of them corrected, so 2
    // - 1 = 1 is left in the caption.
    EXPECT_NE(run.out.find("\"caption\":\"Fenna's Pond: 1 Errors\""), std::string::npos) << run.out;

    // Added again after a change, it keeps its one place in the list.
    const AddStoryResult again = AddStory(Source(), Picture(), home.Path(), Metrics());
    ASSERT_TRUE(again.ok) << Joined(again.refusals);
    EXPECT_TRUE(again.replaced);
    EXPECT_EQ(ReadBytes(Catalogue()), listed);
}

// One way to be refused: prepare spoils one thing in an otherwise good set of source, picture and
// home folder, and says is a part of the refusal expected for it.
struct Refusal {
    const char* name;
    std::function<void(const fs::path& source, const fs::path& picture, const fs::path& home)>
        prepare;
    const char* says;
};

const Refusal kRefusals[] = {
    {"a mistake in the source",
     [](const fs::path& s, const fs::path&, const fs::path&) {
         WriteBytes(s, "Title: Fenna's Pond\n\nShe [sat -> sits] here.\n");
     },
     "has no rule code"},
    {"a mistyped rule code",
     [](const fs::path& s, const fs::path&, const fs::path&) {
         WriteBytes(s, "Title: Fenna's Pond\n\nHer brothers [was -> were | 3.99] asleep.\n");
     },
     "fenna's pond.story:3:14: no rule 3.99 in the guide; did you mean 3.1 or 3.2?"},
    {"a finding of the checker",
     [](const fs::path& s, const fs::path&, const fs::path&) {
         // The rule code exists here, so the source gets as far as the checker. Without "not at
         // Beginning" the one error stays in at that level too, and the Beginning version is no
         // easier than the other.
         WriteBytes(s, "Title: Fenna's Pond\n\nHer brothers [was -> were | 3.2] asleep.\n");
     },
     "is no easier"},
    {"a picture too large",
     [](const fs::path&, const fs::path& p, const fs::path&) {
         WriteBytes(p, test::PalettePicture(420, 200));
     },
     "does not fit beside the story window"},
    {"a missing picture",
     [](const fs::path&, const fs::path& p, const fs::path&) { fs::remove(p); },
     "cannot read the picture"},
    {"the name of an installed story",
     [](const fs::path& s, const fs::path&, const fs::path&) {
         // Offset 20 is the start of the second line, just after "Title: Fenna's Pond" and its
         // line end, so the stem line lands among the headings.
         WriteBytes(s, std::string(kTeachersStory).insert(20, "Stem: kite\n"));
     },
     "already has a story named \"kite.\""},
    {"a full catalogue",
     [](const fs::path&, const fs::path&, const fs::path& h) {
         std::string pairs;
         // The good folder lists two stories, and 32 more fill the 34 places.
         for (int i = 0; i < 32; ++i) {
             pairs += "Story " + std::to_string(i) + "\r\nstory" + std::to_string(i) + ".\r\n";
         }
         WriteBytes(h / "Items" / "game.dat", ReadBytes(h / "Items" / "game.dat") + pairs);
     },
     "the catalogue's 34 places are full"},
};

TEST_F(AddStoryTest, RefusedStoriesLeaveTheGameAsItWas) {
    for (const Refusal& r : kRefusals) {
        // Each case gets folders of its own, since prepare may change the home folder as well as
        // the sources.
        test::TempDir caseHome, caseWork;
        ASSERT_TRUE(UpdateProgramFolder(Content(), caseHome.Path()).Ok());
        const fs::path source = caseWork.Path() / "fenna's pond.story";
        const fs::path picture = caseWork.Path() / "pond.dib";
        WriteBytes(source, kTeachersStory);
        WriteBytes(picture, test::PalettePicture(200, 150));
        r.prepare(source, picture, caseHome.Path());
        // Read after prepare, because the full catalogue case rewrites this file itself; the
        // comparison below must see only what AddStory did.
        const std::string catalogue = ReadBytes(caseHome.Path() / "Items" / "game.dat");

        const AddStoryResult added = AddStory(source, picture, caseHome.Path(), Metrics());
        EXPECT_FALSE(added.ok) << r.name;
        EXPECT_NE(Joined(added.refusals).find(r.says), std::string::npos) << r.name << "\n"
                                                                          << Joined(added.refusals);
        EXPECT_EQ(ReadBytes(caseHome.Path() / "Items" / "game.dat"), catalogue) << r.name;
        // A fresh program folder has no Local folder, so its presence would show that a refused
        // story had been recorded for later updates.
        EXPECT_FALSE(fs::exists(caseHome.Path() / "Local")) << r.name;
    }
}

TEST_F(AddStoryTest, TheCommandNamesWhatItWroteOrWhyNot) {
    const test::ToolRun run = test::RunTool(
        {"add-story", test::Q(Source()), test::Q(Picture()), "--home", test::Q(home.Path())});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("added \"Fenna's Pond\" (fenna's pond.)"), std::string::npos) << run.out;
    // The work folder holds just the source and the picture, so it stands for a folder where no
    // game was set up.
    const test::ToolRun full = test::RunTool(
        {"add-story", test::Q(Source()), test::Q(Picture()), "--home", test::Q(work.Path())});
    EXPECT_EQ(full.exitCode, 1);
    EXPECT_NE(full.err.find("is not the game's program folder"), std::string::npos) << full.err;
}

}  // namespace
}  // namespace ink::content
