/*
 * Feeds small texts to the readers of the story catalogue and the error list and compares the
 * resulting structures, then checks the story caption built from the remaining count. Most tests
 * pass the bytes straight to a TextFileReader, so line lengths and line ends are under their
 * control. The two LoadErrorList tests go through FileLookup and the disk instead, since a missing
 * file and a name in another letter case can only be shown there.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/ErrorList.h"
#include "game/StoryCatalogue.h"
#include "support/TempDir.h"

namespace ink {
namespace {

StoryCatalogue ReadCatalogue(const std::string& bytes) {
    TextFileReader reader(bytes);
    return StoryCatalogue::Read(reader);
}

TEST(StoryCatalogue, ReadsPrefixSuffixAndPairsTrimmed) {
    // CR LF and bare LF are mixed, with blanks and a tab before some line ends, so trimming has to
    // work for both kinds of line.
    const StoryCatalogue c =
        ReadCatalogue("K  \r\nStory Desk \t\r\nFirst Title \r\nfirst.\r\nSecond\nsecond. \n");
    EXPECT_EQ(c.codePrefix, "K");
    EXPECT_EQ(c.titleSuffix, "Story Desk");
    ASSERT_EQ(c.stories.size(), 2u);
    EXPECT_EQ(c.stories[0].title, "First Title");
    EXPECT_EQ(c.stories[0].stem, "first.");
    EXPECT_EQ(c.stories[1].title, "Second");
    EXPECT_EQ(c.stories[1].stem, "second.");
}

TEST(StoryCatalogue, TitleWithoutStemStandsForItsOwnStem) {
    const StoryCatalogue c = ReadCatalogue("K\nDesk\nOne\none.\nLonely\n");
    ASSERT_EQ(c.stories.size(), 2u);
    EXPECT_EQ(c.stories[1].title, "Lonely");
    EXPECT_EQ(c.stories[1].stem, "Lonely");
}

TEST(StoryCatalogue, OnlyHeaderLinesGiveAnEmptyList) {
    EXPECT_TRUE(ReadCatalogue("K\n").stories.empty());
    EXPECT_TRUE(ReadCatalogue("K\nDesk\n").stories.empty());
    EXPECT_TRUE(ReadCatalogue("").stories.empty());
}

TEST(StoryCatalogue, PrefixLineIsReadWholeButOtherLinesSplitAfter79) {
    const std::string longPrefix(200, 'P');
    // 78 characters and the line end fit; a longer line gives 79 at once.
    const std::string longTitle = std::string(79, 'T') + "REST";
    const StoryCatalogue c = ReadCatalogue(longPrefix + "\nDesk\n" + longTitle + "\nstem.\n");
    EXPECT_EQ(c.codePrefix, longPrefix);
    // After the shift, "stem." is left without a partner and stands as a story of its own, which
    // makes two stories out of one pair.
    ASSERT_EQ(c.stories.size(), 2u);
    // The rest of the long line shifts the pairs: it is read as the stem.
    EXPECT_EQ(c.stories[0].title, std::string(79, 'T'));
    EXPECT_EQ(c.stories[0].stem, "REST");
    EXPECT_EQ(c.stories[1].title, "stem.");
}

TEST(StoryCatalogue, KeepsAtMost34Stories) {
    std::string bytes = "K\nDesk\n";
    // Forty pairs are offered, numbered from 0, so the last one kept is number 33.
    for (int i = 0; i < 40; ++i) {
        bytes += "Title " + std::to_string(i) + "\nstem" + std::to_string(i) + ".\n";
    }
    const StoryCatalogue c = ReadCatalogue(bytes);
    ASSERT_EQ(c.stories.size(), StoryCatalogue::kMaxStories);
    EXPECT_EQ(c.stories.back().stem, "stem33.");
}

struct ErrorListCase {
    int level;
    int total, remaining, content, errorless;
};

TEST(ErrorList, LevelsAdjustContentAndErrorless) {
    // Line order is total, usage, grammar, punctuation, vocabulary, errorless, content,
    // capitalization. Level 0 takes the content errors off the total, 12 - 2 = 10, and sets their
    // count to 0. The errorless fields are not part of the total: level 2 keeps their count of 2
    // and the total is still 12, while the lower levels set it to 0.
    const std::string bytes = "12\n3\n2\n4\n1\n2\n2\n0\n";
    for (const ErrorListCase& c : {ErrorListCase{0, 10, 10, 0, 0}, ErrorListCase{1, 12, 12, 2, 0},
                                   ErrorListCase{2, 12, 12, 2, 2}}) {
        SCOPED_TRACE(c.level);
        GameState state;
        state.level = c.level;
        TextFileReader reader(bytes);
        ReadErrorList(state, reader);
        EXPECT_EQ(state.totalErrors, c.total);
        EXPECT_EQ(state.errorsRemaining, c.remaining);
        EXPECT_EQ(state.contentTotal(), c.content);
        EXPECT_EQ(state.errorlessFieldCount, c.errorless);
        EXPECT_EQ(state.usageTotal(), 3);
        EXPECT_EQ(state.grammarTotal(), 2);
        EXPECT_EQ(state.punctuationTotal(), 4);
        EXPECT_EQ(state.vocabularyTotal(), 1);
        EXPECT_EQ(state.capitalizationTotal(), 0);
    }
}

TEST(ErrorList, CountLinesReadLikeNumbers) {
    GameState state;
    state.level = 1;
    // Blanks, a sign and trailing words; an empty line counts 0; CR LF ends lines.
    TextFileReader reader("  7 wds\r\n\r\n-2\r\n+5x\r\n1\r\n0\r\n3\r\n9\r\n");
    ReadErrorList(state, reader);
    EXPECT_EQ(state.totalErrors, 7);
    EXPECT_EQ(state.usageTotal(), 0);
    EXPECT_EQ(state.grammarTotal(), -2);
    EXPECT_EQ(state.punctuationTotal(), 5);
    EXPECT_EQ(state.contentTotal(), 3);
    EXPECT_EQ(state.capitalizationTotal(), 9);
}

TEST(ErrorList, LineOfMoreThanSevenCharactersIsSplit) {
    GameState state;
    state.level = 1;
    // Eight digits fill the first read, and the line end behind them then counts as an empty line.
    // Each later count moves down one place, so the 4 lands in grammar instead of usage.
    TextFileReader reader("12345678\n4\n");
    ReadErrorList(state, reader);
    EXPECT_EQ(state.totalErrors, 12345678);
    EXPECT_EQ(state.usageTotal(), 0);  // the line end left over
    EXPECT_EQ(state.grammarTotal(), 4);
}

TEST(ErrorList, MissingFileReportsAndKeepsState) {
    ScriptedMessages messages;
    FileLookup files(std::filesystem::temp_directory_path());
    GameState state;
    // A value no reader put there, so that a failed load which cleared or changed the total would
    // show.
    state.totalErrors = 5;
    EXPECT_FALSE(LoadErrorList(state, files, messages, "Items\\problems\\nothing-here.dat"));
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text, "Unable to find Items\\problems\\nothing-here.dat");
    EXPECT_EQ(messages.Shown()[0].caption, "File Error");
    EXPECT_EQ(messages.Shown()[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(state.totalErrors, 5);
}

TEST(ErrorList, FoundWhateverTheLetterCase) {
    test::TempDir temp;
    const auto& dir = temp.Path();
    std::filesystem::create_directories(dir / "Items" / "Problems");
    // The content line is 0, so the total stays 3 at each of the levels 0, 1 and 2 and the test
    // need not set one.
    std::ofstream(dir / "Items" / "Problems" / "Tale.DAT") << "3\n0\n1\n1\n1\n0\n0\n0\n";
    ScriptedMessages messages;
    FileLookup files(dir);
    GameState state;
    EXPECT_TRUE(LoadErrorList(state, files, messages, "items\\problems\\tale.dat"));
    EXPECT_EQ(state.errorsRemaining, 3);
    EXPECT_TRUE(messages.Shown().empty());
}

TEST(RetitledCaption, ReplacesCountAndDropsTextAfterColon) {
    struct Case {
        const char* caption;
        int remaining;
        const char* expected;
    };
    // The caption is cut at its first colon before the count is added, so repeated retitling does
    // not pile up counts. A title with a colon of its own loses its tail too: "Part One: The
    // Storm" becomes "Part One: 3 Errors".
    for (const Case& c :
         {Case{"The Lighthouse Cat", 12, "The Lighthouse Cat: 12 Errors"},
          Case{"The Lighthouse Cat: 12 Errors", 11, "The Lighthouse Cat: 11 Errors"},
          Case{"Part One: The Storm", 3, "Part One: 3 Errors"}, Case{"", 0, ": 0 Errors"}}) {
        EXPECT_EQ(RetitledCaption(c.caption, c.remaining), c.expected) << c.caption;
    }
}

}  // namespace
}  // namespace ink
