/*
 * Tests the reading of text files down to the byte: splitting into lines under a buffer limit,
 * refusing files beyond a size limit, reading numbers, trimming, and finding files by names whose
 * letter case and slashes may differ from the disk. The line-splitting tests work on strings in
 * memory; the file tests build their own temporary folders, with the process id in the name so
 * that runs side by side do not meet.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/FileLookup.h"
#include "platform/TextFile.h"

namespace ink {
namespace {

std::vector<std::string> AllLines(const std::string& bytes, size_t bufferSize) {
    TextFileReader reader(bytes);
    std::vector<std::string> lines;
    while (auto line = reader.ReadLine(bufferSize)) {
        lines.push_back(*line);
    }
    return lines;
}

using LineList = std::vector<std::string>;

TEST(TextFileReader, CrLfArrivesAsLfAndALoneCrStays) {
    // Only a CR directly before a line feed is dropped: CR CR LF gives CR LF, while the CR between
    // b and c and the one at the very end stay.
    EXPECT_EQ(AllLines("a\r\nb\rc\n\r\r\nlast\r", 100),
              (LineList{"a\n", "b\rc\n", "\r\n", "last\r"}));
    EXPECT_EQ(AllLines("one\ntwo", 100), (LineList{"one\n", "two"}));
    EXPECT_EQ(AllLines("\n\n", 100), (LineList{"\n", "\n"}));
}

TEST(TextFileReader, EndOfFileGivesNoLineAtAll) {
    EXPECT_TRUE(AllLines("", 100).empty());
    TextFileReader reader("x\n");
    EXPECT_EQ(reader.ReadLine(100), std::optional<std::string>("x\n"));
    // A final line feed closes its line and starts no empty one, and asking again after the end
    // gives the same answer.
    EXPECT_EQ(reader.ReadLine(100), std::nullopt);
    EXPECT_EQ(reader.ReadLine(100), std::nullopt);
}

TEST(TextFileReader, ABufferOfNBytesTakesAtMostNMinusOneCharacters) {
    // n - 2 characters and the break fit; one more and the break comes alone.
    EXPECT_EQ(AllLines("abc\n", 5), (LineList{"abc\n"}));
    // Five bytes hold four characters, so abcd fills the buffer and its line feed comes as a piece
    // of its own.
    EXPECT_EQ(AllLines("abcd\nz\n", 5), (LineList{"abcd", "\n", "z\n"}));
    EXPECT_EQ(AllLines("abcdefghij\n", 5), (LineList{"abcd", "efgh", "ij\n"}));
    // The CR of a CR LF pair is gone before the buffer is filled.
    EXPECT_EQ(AllLines("abc\r\n", 5), (LineList{"abc\n"}));
    EXPECT_EQ(AllLines("abcd\r\n", 5), (LineList{"abcd", "\n"}));
}

TEST(TextFileReader, PageLinesUseA2048ByteBuffer) {
    // 2046 x 2 + 3 = 4095 letters. With 2048 each full piece takes 2047, leaving 4095 - 4094 = 1;
    // with 2047 it takes 2046, leaving 4095 - 4092 = 3.
    const std::string line(2046 * 2 + 3, 'x');
    const LineList lines = AllLines(line + "\n", 2048);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].size(), 2047u);
    EXPECT_EQ(lines[1].size(), 2047u);
    EXPECT_EQ(lines[2], "x\n");
    // The page loader reads with a limit of 2047.
    const LineList pageLines = AllLines(line + "\n", 2047);
    ASSERT_EQ(pageLines.size(), 3u);
    EXPECT_EQ(pageLines[0].size(), 2046u);
    EXPECT_EQ(pageLines[2], std::string(3, 'x') + "\n");
}

TEST(TextFileReader, OpensFilesAndRefusesWhatIsNoFile) {
    const auto dir = std::filesystem::temp_directory_path() /
                     ("inkwarden-textfile-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    {
        std::ofstream out(dir / "page.htf", std::ios::binary);
        out << "Title\r\nText\r\n";
    }
    auto reader = TextFileReader::Open(dir / "page.htf");
    ASSERT_TRUE(reader.has_value());
    EXPECT_EQ(reader->ReadLine(2047), std::optional<std::string>("Title\n"));
    EXPECT_EQ(reader->ReadLine(2047), std::optional<std::string>("Text\n"));
    EXPECT_EQ(reader->ReadLine(2047), std::nullopt);
    EXPECT_FALSE(TextFileReader::Open(dir / "missing.htf").has_value());
    EXPECT_FALSE(TextFileReader::Open(dir).has_value());
    std::filesystem::remove_all(dir);
}

TEST(ReadFileBytes, AFileBeyondTheLimitIsRefusedUnreadAndSaysWhy) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("inkwarden-limit-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // 64 << 10 = 65536 bytes. The limit itself is allowed: full.dat has just that many and is
    // read, over.dat has one more and is refused.
    constexpr uint64_t kLimit = 64 << 10;
    {
        std::ofstream(dir / "full.dat", std::ios::binary) << std::string(kLimit, 'x');
        std::ofstream(dir / "over.dat", std::ios::binary) << std::string(kLimit + 1, 'x');
        std::ofstream(dir / "sparse.dat", std::ios::binary) << "on";
    }
    // Two gigabytes of holes: refused from its size, not after reading it.
    std::filesystem::resize_file(dir / "sparse.dat", uint64_t{2} << 30);
    const struct {
        const char* name;
        bool read;
        bool tooLarge;
    } cases[] = {
        {"full.dat", true, false},
        {"over.dat", false, true},
        {"sparse.dat", false, true},
        {"missing.dat", false, false},
    };
    for (const auto& c : cases) {
        // The flag starts as the opposite of what is expected, so the call must set it in both
        // directions; a missing file has to clear it.
        bool tooLarge = !c.tooLarge;
        EXPECT_EQ(ReadFileBytes(dir / c.name, kLimit, &tooLarge).has_value(), c.read) << c.name;
        EXPECT_EQ(tooLarge, c.tooLarge) << c.name;
        tooLarge = !c.tooLarge;
        EXPECT_EQ(TextFileReader::Open(FileLookup(dir), c.name, kLimit, &tooLarge).has_value(),
                  c.read)
            << c.name;
        EXPECT_EQ(tooLarge, c.tooLarge) << c.name;
    }
    std::filesystem::remove_all(dir);
}

TEST(ReadDecimal, SkipsWhiteSpaceTakesASignAndTheDigitsAfterIt) {
    struct Case {
        std::string line;
        int32_t value;
    };
    // One sign is taken and digits must follow at once, so "- 5" and "+-5" give 0. Reading stops
    // at the first other character: 1.9 gives 1. The lowest value is written as -2147483647 - 1
    // because 2147483648 does not fit a 32-bit int before the minus is applied.
    const std::vector<Case> cases = {
        {"42", 42},
        {"  42\n", 42},
        {"\t\v\f\r\n 7", 7},
        {"-3", -3},
        {"+5", 5},
        {"07", 7},
        {"12abc", 12},
        {"3 4", 3},
        {"abc", 0},
        {"", 0},
        {"\n", 0},
        {"- 5", 0},
        {"+-5", 0},
        {"-0", 0},
        {"1.9", 1},
        {"-2147483648", -2147483647 - 1},
        {"2147483647", 2147483647},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadDecimal(c.line), c.value) << testing::PrintToString(c.line);
    }
}

TEST(TrimRight, RemovesTrailingWhiteSpaceOnly) {
    struct Case {
        std::string text;
        std::string trimmed;
    };
    // Blanks in front and between words stay. The byte 0xA0, a no-break space in Latin-1, is not
    // in the C locale's set and stays too.
    const std::vector<Case> cases = {
        {"abc \t\n", "abc"}, {"  abc  ", "  abc"}, {"\v\f\r\n\t ", ""}, {"a b", "a b"}, {"", ""},
        {"a\xA0", "a\xA0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TrimRight(c.text), c.trimmed) << testing::PrintToString(c.text);
    }
}

TEST(DropLastChar, DropsWhateverTheLastCharacterIs) {
    EXPECT_EQ(DropLastChar("abc\n"), "abc");
    // Without a line feed at the end a real letter is lost, so a caller who wants only the break
    // gone must know it is there.
    EXPECT_EQ(DropLastChar("abc"), "ab");
    EXPECT_EQ(DropLastChar("\n"), "");
    EXPECT_EQ(DropLastChar(""), "");
}

TEST(IsCSpace, IsTheCLocaleSet) {
    // An int counter can reach 256, where an 8-bit char could not. From 128 on the cast gives
    // negative values where char is signed, and those must not count as space.
    for (int c = 0; c < 256; ++c) {
        const bool expected =
            c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
        EXPECT_EQ(IsCSpace(static_cast<char>(c)), expected) << c;
    }
}

// Gives each test its own folder tree, named after process and test, with one file in mixed case
// below it. TearDown runs after a failed ASSERT too, so the tree is removed then as well.
class FileLookupTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = std::filesystem::temp_directory_path() /
               ("inkwarden-lookup-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(root / "Items" / "data");
        std::ofstream(root / "Items" / "data" / "Rule3.htf") << "T\n";
    }
    void TearDown() override { std::filesystem::remove_all(root); }

    std::filesystem::path root;
};

TEST_F(FileLookupTest, BackslashPathsMatchWhateverTheirCase) {
    FileLookup files(root);
    const auto expected = root / "Items" / "data" / "Rule3.htf";
    for (const char* name : {"Items\\data\\Rule3.htf", "items\\DATA\\rule3.HTF",
                             "ITEMS/data/RULE3.htf", "Items\\data\\\\Rule3.htf"}) {
        SCOPED_TRACE(name);
        const auto found = files.Find(name);
        ASSERT_TRUE(found.has_value());
        EXPECT_EQ(*found, expected);
    }
    EXPECT_EQ(files.Find("items\\Data"), std::optional(root / "Items" / "data"));
    EXPECT_FALSE(files.Find("Items\\data\\Rule4.htf").has_value());
    EXPECT_FALSE(files.Find("Items\\other\\Rule3.htf").has_value());
    EXPECT_FALSE(files.Find("").has_value());
}

TEST_F(FileLookupTest, AbsolutePathsAreMatchedToo) {
    // The program folder does not exist, so the match can only come from the absolute path, which
    // AnyPath admits.
    FileLookup files("/nonexistent-program-folder", FileLookup::Reach::AnyPath);
    std::string name = root.string() + "/ITEMS/Data/rule3.htf";
    const auto found = files.Find(name);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(*found, root / "Items" / "data" / "Rule3.htf");
}

// Names come from content: they reach the program folder and nothing else.
TEST_F(FileLookupTest, ContentNamesStayInsideTheProgramFolder) {
    // The program folder lies one level below root, so ..\secret.htf names a file that really
    // exists and is refused for its place.
    const auto program = root / "prog";
    std::filesystem::create_directories(program / "Items" / "data");
    std::ofstream(program / "Items" / "data" / "K1.htf") << "T\n";
    std::ofstream(root / "secret.htf") << "secret\n";
    FileLookup files(program);
    const std::string base = program.string();
    for (const std::string& name :
         {std::string("..\\secret.htf"), std::string("Items\\..\\..\\secret.htf"),
          std::string("../secret.htf"), (root / "secret.htf").string(), std::string("/etc/passwd"),
          std::string("\\etc\\passwd"), base + "\\..\\secret.htf", base + "x\\Items",
          std::string("Items\\data\\K1.htf\0", 15),
          std::string("Items\\data\\K1.htf\0/../../secret.htf", 35)}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(files.Find(name).has_value());
    }
    for (const std::string& name :
         {std::string("Items\\data\\K1.htf"), base + "\\Items\\data\\K1.htf",
          base + "/items/DATA/k1.htf", std::string("Items\\.\\data\\K1.htf")}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(files.Find(name), std::optional(program / "Items" / "data" / "K1.htf"));
    }
}

TEST_F(FileLookupTest, WritingKeepsExistingFoldersAndTheRestAsSpelled) {
    FileLookup files(root);
    // items and DATA take the spelling of the folders on disk, while New.dat and Saved do not
    // exist yet and stay as given. An existing file keeps its name as well, so rule3.htf leads to
    // Rule3.htf and not to a second file.
    EXPECT_EQ(files.ForWriting("items\\DATA\\New.dat"), root / "Items" / "data" / "New.dat");
    EXPECT_EQ(files.ForWriting("Saved\\Game.ikw"), root / "Saved" / "Game.ikw");
    EXPECT_EQ(files.ForWriting("ITEMS\\data\\rule3.htf"), root / "Items" / "data" / "Rule3.htf");
}

}  // namespace
}  // namespace ink
