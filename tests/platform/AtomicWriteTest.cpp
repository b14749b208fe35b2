/*
 * Checks that replacing or appending to a file either takes full effect or leaves the old bytes as
 * they were. The plain functions are run against a temporary folder, and ScriptedFileStore
 * supplies the writes that fail. After each step the tests read the files back, and some also
 * count the folder's entries to find leftovers.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <sys/stat.h>

#include "platform/FileStore.h"
#include "platform/TextFile.h"
#include "support/FileBytes.h"
#include "support/TempDir.h"

namespace ink {
namespace {

namespace fs = std::filesystem;

// Counts the direct entries of the folder; the empty braces become a default directory_iterator,
// which is the end of the range.
size_t FilesIn(const fs::path& folder) {
    return static_cast<size_t>(std::distance(fs::directory_iterator(folder), {}));
}

TEST(AtomicWrite, ReplacesWholeAndKeepsThePermissions) {
    test::TempDir dir;
    const fs::path target = dir.Path() / "setup.dat";
    // Longer than the new contents, so a write that did not cut the file would leave a tail
    // behind.
    test::WriteBytes(target, "old contents that are longer\r\n");
    ::chmod(target.c_str(), 0600);
    ASSERT_TRUE(WriteFileAtomically(target, "new\r\n"));
    EXPECT_EQ(test::ReadBytes(target), "new\r\n");
    struct stat st {};
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    // The mask drops the file type bits that st_mode also carries.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(FilesIn(dir), 1u);  // no temporary file is left behind
}

TEST(AtomicWrite, NeverWritesThroughALinkLeftBesideTheTarget) {
    // The old writer used "<name>.tmp", opened without exclusive creation:
    // a link planted there would have sent the bytes elsewhere.
    test::TempDir dir;
    const fs::path victim = dir.Path() / "victim.txt";
    test::WriteBytes(victim, "untouched");
    const fs::path target = dir.Path() / "game.ikw";
    // The link sits where a writer using that fixed name would open its temporary file, and
    // writing through it would change victim.txt.
    fs::create_symlink(victim, dir.Path() / "game.ikw.tmp");
    ASSERT_TRUE(WriteFileAtomically(target, "saved\r\n"));
    EXPECT_EQ(test::ReadBytes(victim), "untouched");
    EXPECT_EQ(test::ReadBytes(target), "saved\r\n");
}

TEST(AtomicWrite, AFailureHalfWayLeavesTheOldFileByteForByte) {
    test::TempDir dir;
    const fs::path target = dir.Path() / "game.ikw";
    const std::string old = "lighthouse.\r\n2\r\n1\r\n";
    test::WriteBytes(target, old);
    // Fails the next write only, so the same store can then show that an identical call succeeds.
    ScriptedFileStore store;
    store.FailNextWrites(1);
    EXPECT_FALSE(store.Replace(target, std::string(4000, '1')));
    EXPECT_EQ(test::ReadBytes(target), old);
    EXPECT_EQ(FilesIn(dir), 1u);
    // The limit is lifted again afterwards.
    EXPECT_TRUE(store.Replace(target, std::string(4000, '1')));
    EXPECT_EQ(test::ReadBytes(target).size(), 4000u);
    // A folder that does not exist cannot be written into.
    EXPECT_FALSE(WriteFileAtomically(dir.Path() / "missing" / "x", "x"));
}

TEST(AppendToFile, CreatesAppendsAndTakesBackAHalfWrittenRecord) {
    test::TempDir dir;
    const fs::path log = dir.Path() / "abc.txt";
    ASSERT_TRUE(AppendToFile(log, "one\r\n"));
    ASSERT_TRUE(AppendToFile(log, "two\r\n"));
    EXPECT_EQ(test::ReadBytes(log), "one\r\ntwo\r\n");

    ScriptedFileStore store;
    store.FailNextWrites(1);
    EXPECT_FALSE(store.Append(log, std::string(3000, 'x')));
    // The failed append must leave the log at its earlier ten bytes, with no part of the third
    // record at the end.
    EXPECT_EQ(test::ReadBytes(log), "one\r\ntwo\r\n");
    EXPECT_FALSE(AppendToFile(dir.Path() / "missing" / "abc.txt", "x"));
}

}  // namespace
}  // namespace ink
