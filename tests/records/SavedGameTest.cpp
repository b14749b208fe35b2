#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Messages.h"
#include "records/SavedGame.h"
#include "support/HtfText.h"

namespace ink {
namespace {

SavedGame Read(const std::string& bytes) {
    TextFileReader reader(bytes);
    return ReadSavedGame(reader);
}

TEST(SavedGameReader, ReadsEveryLineInTheFileOrder) {
    const SavedGame g = Read(
        "storm.\r\n2\r\n1\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n11\r\n-"
        "12\r\n1\r\n0\r\n1\r\n");
    EXPECT_EQ(g.storyName, "storm.");
    EXPECT_EQ(g.level, 2);
    EXPECT_EQ(g.errorlessFieldsOn, 1);
    // Counter i was written as i + 3, so two counters read in the wrong order fail under their own
    // names. The tenth is negative to show that the sign is kept.
    for (size_t i = 0; i < g.counters.size(); ++i) {
        EXPECT_EQ(g.counters[i], i == 9 ? -12 : int32_t(i) + 3) << kSavedCounters[i].name;
    }
    EXPECT_EQ(g.fieldStates, (std::vector<int32_t>{1, 0, 1}));
}

TEST(SavedGameReader, MissingLinesStayEmptyAndTheLastCharacterIsTheLineEnd) {
    // Only the first line, without a line end: it loses its last character.
    const SavedGame cut = Read("storm.");
    EXPECT_EQ(cut.storyName, "storm");
    // An absent line gives an empty optional, which callers can tell from a stored 0.
    EXPECT_FALSE(cut.level.has_value());
    EXPECT_FALSE(cut.counters[0].has_value());
    EXPECT_TRUE(cut.fieldStates.empty());

    EXPECT_FALSE(Read("").storyName.has_value());

    // Numbers follow the decimal rule; field lines are read five characters
    // at a time, so a long one counts as several, its line end as one more.
    const SavedGame odd = Read("x.\n  7 levels\nno\n\n1\n2\n3\n4\n5\n6\n7\n8\n9\n1234567890\n");
    EXPECT_EQ(odd.level, 7);
    EXPECT_EQ(odd.errorlessFieldsOn, 0);
    EXPECT_EQ(odd.counters[0], 0);
    // The ten digits split into 12345 and 67890, and the line end left over reads as 0.
    EXPECT_EQ(odd.fieldStates, (std::vector<int32_t>{12345, 67890, 0}));
}

TEST(SavedGameStem, AnyNameThatStaysInTheStoryFolderIsAStory) {
    // Teachers' stories: an apostrophe, an inner full stop, a blank and
    // letters beyond ASCII (Windows-1252) are all names.
    for (const char* good : {"lighthouse.", "storm", "farm-trip_2.", "A", "fenna's pond.", "a.b.",
                             "a b.", "\xe9t\xe9.", "caf\xc3\xa9."}) {
        EXPECT_TRUE(IsStoryStem(good)) << good;
    }
    const std::string longest(kMaxStemLength, 'a');
    EXPECT_TRUE(IsStoryStem(longest));
    for (const std::string& bad :
         {std::string("../x"), std::string("/etc/passwd"), std::string("a\\b"),
          std::string("\\share\\x."), std::string(300, 'a'), longest + "b", std::string(""),
          std::string("."), std::string(".."), std::string("a..b."), std::string("C:x."),
          std::string("tab\t."), std::string("del\x7f."), std::string("nul\0x.", 6)}) {
        EXPECT_FALSE(IsStoryStem(bad)) << bad;
    }
}

TEST(SavedGameWriter, WritesThirteenLinesThenOneLinePerField) {
    ScriptedMessages messages;
    FileLookup files(".");
    StoryPage story(messages, files);
    TextFileReader page(test::Lines({"Tale"}) + test::FieldRecord("T3.1", "run", "ran", 0) +
                        test::TextRecord(" home", 0) + test::FieldRecord("T5.1", "a", "b", 1));
    story.LoadFromReader(page, "tale.htf", {.leaveOut = StoryPage::LevelRule(1, "")});
    ASSERT_EQ(story.Fields().size(), 2u);
    story.Fields()[1]->corrected = 1;

    GameState state;
    state.storyName = "tale.";
    state.level = 1;
    state.errorsRemaining = 3;
    state.grammarFixed() = 2;
    state.capitalizationFixed() = 1;
    state.incorrectButtons = -1;
    EXPECT_EQ(SavedGameText(state, story),
              "tale.\r\n1\r\n0\r\n3\r\n0\r\n0\r\n0\r\n0\r\n2\r\n0\r\n1\r\n0\r\n-1\r\n0\r\n1\r\n");
    EXPECT_EQ(story.savePrompted, 1);

    // States go back in field order; extra lines are ignored and a field the
    // level switched off stays corrected.
    story.Fields()[0]->active = 0;
    story.Fields()[0]->corrected = 1;
    ReadFieldStates({0, 0, 1, 1}, story);
    EXPECT_EQ(story.Fields()[0]->corrected, 1);
    EXPECT_EQ(story.Fields()[1]->corrected, 0);
    ReadFieldStates({0, 7}, story);
    EXPECT_EQ(story.Fields()[1]->corrected, 1);
}

}  // namespace
}  // namespace ink
