/*
 * Runs the set-up of the player's folder against throwaway folders: installed content is copied to
 * Items, the player's own files stay, teachers' stories in Local are merged in, and leftovers of
 * broken-off writes are removed. Small helpers write, read and list files byte for byte; the
 * update tests lay out a content and a home folder, run the update and compare the result with
 * what the folder should hold. The counts in the returned ContentUpdate tell copied, unchanged and
 * kept files apart. The last two tests choose the start folder and find the installed content.
 */
#include "platform/ProgramFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <map>

#include "platform/ProgramFiles.h"
#include "support/TempDir.h"

namespace ink {
namespace {

namespace fs = std::filesystem;
using ink::test::TempDir;

// Missing parent folders are made first, since a stream cannot create them. An existing file is
// replaced, and the temporary stream closes at the end of the statement, so the bytes are there
// for the next call.
void Write(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// A file that cannot be opened reads as an empty string, so comparing with a non-empty text also
// shows that the file exists.
std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every file under the folder with its bytes.
std::map<std::string, std::string> Tree(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            // Keys are relative with forward slashes, so they read the same wherever the folder
            // lies; empty folders leave no entry.
            files[entry.path().lexically_relative(folder).generic_string()] = Read(entry.path());
        }
    }
    return files;
}

// A shipped content folder: catalogue, a story, a default score table.
void Ship(const fs::path& content, const std::string& version) {
    Write(content / "game.dat", "catalogue " + version);
    Write(content / "problems" / "storm.htf", "story " + version);
    Write(content / "GLF" / "score.dat", "shipped scores");
    Write(content / "GLF" / "reward.dat", "words " + version);
}

TEST(ProgramFolder, FirstStartCopiesTheContentAndMakesTheGamesFolders) {
    TempDir content, home;
    Ship(content, "1");
    const ContentUpdate update = UpdateProgramFolder(content, home);
    EXPECT_TRUE(update.Ok());
    EXPECT_EQ(update.copied, 4);
    EXPECT_TRUE(IsProgramFolder(home));
    EXPECT_TRUE(fs::is_directory(home.Path() / "Saved"));
    EXPECT_TRUE(fs::is_directory(home.Path() / "stats"));
    EXPECT_EQ(Read(home.Path() / "Items" / "problems" / "storm.htf"), "story 1");
    EXPECT_EQ(Read(home.Path() / "Items" / "GLF" / "score.dat"), "shipped scores");

    // A second start with the same content writes nothing.
    const ContentUpdate again = UpdateProgramFolder(content, home);
    EXPECT_EQ(again.copied, 0);
    // The four shipped files split into 3 + 1: score.dat is the player's once it is there, so it
    // counts as kept and not as unchanged, though its bytes are still the shipped ones.
    EXPECT_EQ(again.unchanged, 3);
    EXPECT_EQ(again.kept, 1);
}

TEST(ProgramFolder, UpdateReplacesShippedFilesAndKeepsThePlayersByteForByte) {
    TempDir content, home;
    Ship(content, "1");
    ASSERT_TRUE(UpdateProgramFolder(content, home).Ok());

    // What the game writes, some of it in another letter case than shipped,
    // and a shipped file cut short by an earlier interrupted copy.
    const std::string binary("\x00\xff\r\n\x1a tail", 10);
    // setup.dat is shipped in lower case further down and must be taken for this same file. The
    // NUL, CR LF and 0x1A bytes would show any handling of the file as text.
    Write(home.Path() / "Items" / "SETUP.DAT", "on\r\noff\r\n" + binary);
    Write(home.Path() / "Items" / "GLF" / "score.dat", "AAA 900\r\n" + binary);
    Write(home.Path() / "Saved" / "mine.ikw", "saved " + binary);
    Write(home.Path() / "stats" / "ANN.txt", "\r\nStarted: 1/2/2026 at 9:05\r\n");
    Write(home.Path() / "Items" / "problems" / "storm.htf", "sto");
    // Taken after the player's writes and before the update, so it is the state that has to
    // survive.
    std::map<std::string, std::string> before = Tree(home);

    fs::remove_all(content.Path());
    Ship(content, "2");
    Write(content.Path() / "setup.dat", "shipped settings");
    Write(content.Path() / "data" / "new.htf", "new page");
    const ContentUpdate update = UpdateProgramFolder(content, home);
    EXPECT_TRUE(update.Ok());
    // These are setup.dat and GLF/score.dat; the files in Saved and stats have no shipped
    // counterpart and are not counted.
    EXPECT_EQ(update.kept, 2);

    std::map<std::string, std::string> after = Tree(home);
    EXPECT_EQ(after.erase("Items/data/new.htf"), 1u);
    EXPECT_EQ(after["Items/game.dat"], "catalogue 2");
    EXPECT_EQ(after["Items/problems/storm.htf"], "story 2");
    EXPECT_EQ(after["Items/GLF/reward.dat"], "words 2");
    // Files that were meant to change leave both maps; new.htf was only in the later one and is
    // already gone.
    for (const char* shipped :
         {"Items/game.dat", "Items/problems/storm.htf", "Items/GLF/reward.dat"}) {
        before.erase(shipped);
        after.erase(shipped);
    }
    // Only the player's files remain, exactly as they were; no second
    // settings file beside SETUP.DAT and no temporary files are left.
    EXPECT_EQ(after, before);
}

TEST(ProgramFolder, AFileThatCannotBeReplacedIsReportedAndTheRestGoesOn) {
    TempDir content, home;
    Ship(content, "2");
    // Where the story should go the player has a folder of notes: nothing
    // may replace it, whoever runs the program.
    Write(home.Path() / "Items" / "problems" / "storm.htf" / "notes.txt", "mine");
    const ContentUpdate update = UpdateProgramFolder(content, home);
    ASSERT_EQ(update.errors.size(), 1u);
    EXPECT_NE(update.errors[0].find("storm.htf"), std::string::npos);
    EXPECT_EQ(update.copied, 3);
    EXPECT_EQ(Read(home.Path() / "Items" / "problems" / "storm.htf" / "notes.txt"), "mine");
    // No temporary file is left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(home.Path() / "Items" / "problems"),
                            fs::directory_iterator()),
              1);
}

TEST(ProgramFolder, TeachersStoriesInLocalOutliveEveryUpdateAndComeAfterTheInstalledOnes) {
    TempDir content, home;
    Ship(content, "1");
    Write(content.Path() / "game.dat", "K\r\nStory Desk\r\nThe Storm\r\nstorm.\r\n");
    // The list uses bare line feeds; in the catalogue its lines have to arrive with CR LF.
    Write(home.Path() / "Local" / "stories.dat", "Fenna's Pond\nfenna's pond.\n");
    Write(home.Path() / "Local" / "problems" / "fenna's pond.htf", "teacher's story");
    Write(home.Path() / "Local" / "problem2" / "fenna's pond.htf", "teacher's beginning");
    // A name the installed content has stays the installed file.
    Write(home.Path() / "Local" / "problems" / "storm.htf", "a copy of the teacher's");
    ASSERT_TRUE(UpdateProgramFolder(content, home).Ok());

    const std::string listed =
        "K\r\nStory Desk\r\nThe Storm\r\nstorm.\r\nFenna's Pond\r\nfenna's pond.\r\n";
    EXPECT_EQ(Read(home.Path() / "Items" / "game.dat"), listed);
    EXPECT_EQ(Read(home.Path() / "Items" / "problems" / "fenna's pond.htf"), "teacher's story");
    EXPECT_EQ(Read(home.Path() / "Items" / "problem2" / "fenna's pond.htf"), "teacher's beginning");
    EXPECT_EQ(Read(home.Path() / "Items" / "problems" / "storm.htf"), "story 1");
    // The list is merged into game.dat and not copied as a file of its own.
    EXPECT_FALSE(fs::exists(home.Path() / "Items" / "stories.dat"));

    // The next version of the game replaces the catalogue; the teacher's
    // story is still listed after its stories.
    Write(content.Path() / "game.dat",
          "K\r\nStory Desk\r\nThe Storm\r\nstorm.\r\nThe Kite\r\nkite.\r\n");
    Write(content.Path() / "problems" / "kite.htf", "story 2");
    ASSERT_TRUE(UpdateProgramFolder(content, home).Ok());
    EXPECT_EQ(Read(home.Path() / "Items" / "game.dat"),
              "K\r\nStory Desk\r\nThe Storm\r\nstorm.\r\nThe Kite\r\nkite.\r\nFenna's "
              "Pond\r\nfenna's pond.\r\n");
    EXPECT_EQ(Read(home.Path() / "Local" / "problems" / "fenna's pond.htf"), "teacher's story");
    // Nothing is copied although the installed catalogue is longer than the shipped one by the
    // teacher's lines: those lines alone must not count as a change.
    EXPECT_EQ(UpdateProgramFolder(content, home).copied, 0);

    // An update that brings a story of the same name lists it once, as the
    // installed one.
    Write(content.Path() / "game.dat",
          "K\r\nStory Desk\r\nThe Storm\r\nstorm.\r\nThe Pond\r\nFENNA'S POND.\r\n");
    // The match is by file name without regard to case: fenna's pond. equals FENNA'S POND., while
    // the titles Fenna's Pond and The Pond differ.
    ASSERT_TRUE(UpdateProgramFolder(content, home).Ok());
    EXPECT_EQ(Read(home.Path() / "Items" / "game.dat"),
              "K\r\nStory Desk\r\nThe Storm\r\nstorm.\r\nThe Pond\r\nFENNA'S POND.\r\n");
}

TEST(ProgramFolder, ContentInstalledIntoThePlayersFolderIsLeftAsItIs) {
    TempDir home;
    Ship(home.Path() / "Items", "1");
    // Source and target are the same folder here. No file is counted in any way, yet the game's
    // own folders are still made.
    const ContentUpdate update = UpdateProgramFolder(home.Path() / "Items", home);
    EXPECT_TRUE(update.Ok());
    EXPECT_EQ(update.copied + update.unchanged + update.kept, 0);
    EXPECT_TRUE(fs::is_directory(home.Path() / "stats"));
}

TEST(ProgramFolder, StaleTemporaryFilesOfKilledWritesAreRemovedAtStart) {
    TempDir home;
    const auto now = fs::file_time_type::clock::now();
    const auto stale = now - std::chrono::hours(1);
    // A leftover's name is a dot, the file name, a dot and six letters or digits. In the rows that
    // stay, a1B2 is too short, a1-2c3 has a hyphen and ..a1B2c3 has no file name between the dots.
    const struct {
        const char* name;
        bool old;
        bool removed;
    } cases[] = {
        {"Items/.setup.dat.a1B2c3", true, true},
        {"Items/GLF/.score.dat.ZZZZZZ", true, true},
        {"Items/problems/.storm.htf.000000", true, true},
        {"Saved/.game.ikw.q8Rt0x", true, true},
        {"stats/.abc.txt.Abcdef", true, true},
        // A write that may still be going on.
        {"Saved/.fresh.ikw.a1B2c3", false, false},
        // Not a name the writer makes, or not where the game writes.
        {"Saved/.game.ikw.a1B2", true, false},
        {"Saved/game.ikw.a1B2c3", true, false},
        {"Saved/.game.ikw.a1-2c3", true, false},
        {"Saved/..a1B2c3", true, false},
        {"Saved/kept/.game.ikw.a1B2c3", true, false},
        {".notes.txt.a1B2c3", true, false},
        {"Items/setup.dat", true, false},
    };
    for (const auto& c : cases) {
        Write(home.Path() / c.name, "x");
        // The time is set after the write, which would otherwise reset it.
        fs::last_write_time(home.Path() / c.name, c.old ? stale : now);
    }
    // The limit is one minute ago: files an hour old fall before it and those stamped now after
    // it. Five is the number of rows marked as removed.
    EXPECT_EQ(RemoveStaleTemporaryFiles(home, now - std::chrono::minutes(1)), 5);
    for (const auto& c : cases) {
        EXPECT_EQ(fs::exists(home.Path() / c.name), !c.removed) << c.name;
    }
    // A folder of another letter case is the same folder to the game.
    Write(home.Path() / "SAVED" / ".game.ikw.q8Rt0x", "x");
    fs::last_write_time(home.Path() / "SAVED" / ".game.ikw.q8Rt0x", stale);
    // With Saved gone, the leftover in SAVED is the one still to be found, so the count of 1 comes
    // from it.
    fs::remove_all(home.Path() / "Saved");
    EXPECT_EQ(RemoveStaleTemporaryFiles(home, now - std::chrono::minutes(1)), 1);
}

TEST(ProgramFolder, EveryFileTheGameWritesOutlivesAnUpdateAndLosesItsStaleTemporaries) {
    TempDir content, home, fresh;
    Ship(content, "1");
    const auto now = fs::file_time_type::clock::now();
    int temporaries = 0;
    for (const PlayerFile& file : kPlayerFiles) {
        std::string name = file.name;
        std::replace(name.begin(), name.end(), '\\', '/');
        const fs::path path = home.Path() / name;
        if (!file.folder) {
            Write(path, "the player's");
            // Only names under Items get a shipped rival. Cutting the six characters of Items/
            // turns a name such as Items/GLF/score.dat into GLF/score.dat, its place in the
            // content.
            if (name.rfind("Items/", 0) == 0) {
                Write(content.Path() / name.substr(6), "shipped");
            }
        }
        // A folder gets a leftover inside it, a file gets one beside it, such as .setup.dat.a1B2c3
        // for setup.dat.
        const fs::path temporary =
            file.folder ? path / ".x.dat.a1B2c3"
                        : path.parent_path() / ("." + path.filename().string() + ".a1B2c3");
        Write(temporary, "x");
        fs::last_write_time(temporary, now - std::chrono::hours(1));
        ++temporaries;
    }
    ASSERT_TRUE(UpdateProgramFolder(content, home).Ok());
    // In home the folders already exist because leftovers were written into them; only a fresh
    // home shows that the update makes them.
    ASSERT_TRUE(UpdateProgramFolder(content, fresh).Ok());
    EXPECT_EQ(RemoveStaleTemporaryFiles(home, now - std::chrono::minutes(1)), temporaries);
    for (const PlayerFile& file : kPlayerFiles) {
        std::string name = file.name;
        std::replace(name.begin(), name.end(), '\\', '/');
        if (file.folder) {
            EXPECT_TRUE(fs::is_directory(fresh.Path() / name)) << name;
        } else {
            EXPECT_EQ(Read(home.Path() / name), "the player's") << name;
        }
    }
}

TEST(ProgramFolder, StartFolderChoice) {
    TempDir work, programFolder;
    // This must count as a program folder although items and GAME.DAT are spelled in another case
    // than Items and game.dat.
    Write(programFolder.Path() / "items" / "GAME.DAT", "catalogue");
    const fs::path& plain = work.Path();
    struct Case {
        const char* what;
        fs::path working;
        std::string inkwardenHome, xdg, home;
        std::optional<fs::path> folder;
        bool refresh;
    };
    // An explicit home comes first, then a working folder that is a program folder, then an
    // absolute XDG folder, then the data folder under the home directory. Of the folders chosen,
    // only the program folder used in place goes without a content refresh.
    const Case cases[] = {
        {"program folder as working folder", programFolder.Path(), "", "/x", "/h",
         programFolder.Path(), false},
        {"explicit home wins", programFolder.Path(), "/games/ink", "/x", "/h",
         fs::path("/games/ink"), true},
        {"relative home from the working folder", plain, "mine/../ink", "", "/h", plain / "ink",
         true},
        {"XDG data folder", plain, "", "/x/data", "/h", fs::path("/x/data/inkwarden"), true},
        {"relative XDG is ignored", plain, "", "data", "/h", fs::path("/h/.local/share/inkwarden"),
         true},
        {"default data folder", plain, "", "", "/h", fs::path("/h/.local/share/inkwarden"), true},
        {"nowhere to go", plain, "", "", "", std::nullopt, false},
    };
    for (const Case& c : cases) {
        StartEnvironment env{c.working, c.inkwardenHome, c.xdg, c.home, std::nullopt};
        const std::optional<StartFolder> start = ChooseStartFolder(env);
        ASSERT_EQ(start.has_value(), c.folder.has_value()) << c.what;
        if (start) {
            EXPECT_EQ(start->folder, *c.folder) << c.what;
            EXPECT_EQ(start->refreshContent, c.refresh) << c.what;
        }
    }
}

TEST(ProgramFolder, InstalledContentIsFoundBesideTheProgram) {
    TempDir prefix;
    fs::create_directories(prefix.Path() / "bin");
    EXPECT_FALSE(FindInstalledContent(prefix.Path() / "bin", "../share/inkwarden/Items"));
    Write(prefix.Path() / "share" / "inkwarden" / "Items" / "game.dat", "catalogue");
    // Paths compare by their spelling, so the .. must be resolved in the result: bin/../share
    // would not equal share.
    EXPECT_EQ(FindInstalledContent(prefix.Path() / "bin", "../share/inkwarden/Items"),
              prefix.Path() / "share" / "inkwarden" / "Items");
}

}  // namespace
}  // namespace ink
