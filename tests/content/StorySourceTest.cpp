/*
 * Parses small stories written as string literals and checks either the structure that comes out
 * or the message and position of the refusal. Parse runs decoding and parsing in one step, and
 * ErrorAt picks one error out of the resulting paragraphs and runs. The version tests go a step
 * further and resolve the parsed text for the main and Beginning versions. Sources that must be
 * refused stand in one table at the end, which a single parameterized test works through.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>

#include "game/StoryCatalogue.h"
#include "tools/content/StorySource.h"

namespace ink::content {
namespace {

// The file name, the prefix "K" and the stem "tale" are fixed. A source that says 3.1 is therefore
// expected back as "K3.1", and one without a Stem line gets the stem "tale.". Both steps report to
// d, so a character that cannot be shown and a missing bracket are found in the same list.
std::optional<StorySource> Parse(const std::string& text, Diagnostics& d) {
    const SourceText source = DecodeSource("tale.story", text, d);
    return ParseStorySource(source, "K", "tale", d);
}

// Both indexes count from 0, and plain text counts as a run: in "The [kat -> cat | 6.1] sat." the
// error is run 1. The run asked for must hold an error. The reference points into s, so s must
// outlive it.
const ErrorSpan& ErrorAt(const StorySource& s, size_t paragraph, size_t run) {
    return *s.main.paragraphs.at(paragraph).runs.at(run).error;
}

TEST(StorySource, ReadsTitleParagraphsAndErrors) {
    Diagnostics d;
    auto story = Parse(
        "// a comment\n"
        "Title: The Pond\n"
        "\n"
        "The frog [jumped  ->   jumps | 3.1] into\n"
        "the   water.\n"
        "\n"
        "[The sky was green. -> The sky was blue. | 2.1] [It was fine. | 0]\n",
        d);
    ASSERT_TRUE(story) << d.Text();
    EXPECT_EQ(story->title, "The Pond");
    EXPECT_EQ(story->stem, "tale.");
    ASSERT_EQ(story->main.paragraphs.size(), 2u);
    const auto& first = story->main.paragraphs[0].runs;
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first[0].text, "The frog ");
    // The line break and the three spaces in the source each come out as one space.
    EXPECT_EQ(first[2].text, " into the water.");
    const ErrorSpan& verb = ErrorAt(*story, 0, 1);
    EXPECT_EQ(verb.shown, "jumped");
    EXPECT_EQ(verb.correction, "jumps");
    EXPECT_EQ(verb.code, "K3.1");
    EXPECT_EQ(verb.pos.line, 4);
    EXPECT_EQ(verb.pos.column, 10);
    EXPECT_EQ(ErrorAt(*story, 1, 0).code, "K2.1");
    // The single space between the two brackets is run 1, so the second bracket is run 2. Code 0
    // takes no arrow, and its text is found in correction.
    const ErrorSpan& plain = ErrorAt(*story, 1, 2);
    EXPECT_TRUE(plain.Errorless());
    EXPECT_EQ(plain.correction, "It was fine.");
}

TEST(StorySource, TheStemFollowsTheGamesOneRuleForStoryNames) {
    // Each stem the compiler writes is one a saved game can name again.
    for (const char* stem : {"fenna's pond", "a.b", "caf\xc3\xa9", "../up", "C:pond", "x\\y"}) {
        Diagnostics d;
        const SourceText source = DecodeSource(
            "tale.story", std::string("Title: T\nStem: ") + stem + "\n\n[a -> b | 3.1]\n", d);
        auto story = ParseStorySource(source, "K", "tale", d);
        const std::string written = StemFromName(stem);
        // No stem is listed as good or bad here. The parser must accept exactly those whose
        // written form passes IsStoryStem, so the test still holds if that rule changes.
        EXPECT_EQ(bool(story), IsStoryStem(written)) << stem << "\n" << d.Text();
        if (story) {
            // The text, and so the stem, is kept in Windows-1252.
            EXPECT_TRUE(IsStoryStem(story->stem)) << story->stem;
        }
    }
}

TEST(StorySource, NestedErrorsMarkTheInnerPlace) {
    Diagnostics d;
    auto story = Parse(
        "Title: T\n\n"
        "[me and [him -> he | 3.5] will go -> he and I will go | 3.2]\n"
        "[the [dogs -> dog | 4.1] runs -> ^ runs | 3.1]\n",
        d);
    ASSERT_TRUE(story) << d.Text();
    const ErrorSpan& found = ErrorAt(*story, 0, 0);
    // The caret keeps the place of the inner error, whose own texts are held in inner.
    EXPECT_EQ(found.shown, "me and ^ will go");
    // Without a caret the inner correction is found as a whole word.
    EXPECT_EQ(found.correction, "^ and I will go");
    ASSERT_TRUE(found.inner);
    EXPECT_EQ(found.inner->code, "K3.5");
    // The two brackets stand on neighbouring lines without a blank one between, so they share
    // paragraph 0 and the line break is run 1.
    const ErrorSpan& marked = ErrorAt(*story, 0, 2);
    EXPECT_EQ(marked.shown, "the ^ runs");
    EXPECT_EQ(marked.correction, "^ runs");
}

TEST(StorySource, VersionsLeaveOutErrorsByTheirNotes) {
    Diagnostics d;
    auto story = Parse(
        "Title: T\n\n"
        "A [cat -> Cat | 1.1 | not at Beginning] and a [dog -> Dog | 1.1 | only at Beginning].\n"
        "[Me and [him -> he | 3.5] went -> ^ and I went | 3.2 | not at beginning]\n",
        d);
    ASSERT_TRUE(story) << d.Text();
    // The second argument chooses the version: false for the main text, true for Beginning. Both
    // calls read the same parsed text.
    const auto main = ResolveVersion(story->main, false);
    const auto beginning = ResolveVersion(story->main, true);
    ASSERT_EQ(main.size(), 1u);
    // Main: the cat error, the dog as corrected text, the nested pair.
    ASSERT_EQ(main[0].size(), 4u);
    EXPECT_EQ(main[0][1].field->shown, "cat");
    // An error that is left out turns into its corrected text and joins the text on either side: "
    // and a ", "Dog", "." and the line break become one run.
    EXPECT_EQ(main[0][2].text, " and a Dog. ");
    EXPECT_EQ(main[0][3].field->inner->shown, "him");
    // Beginning: the outer error left out, its inner one standing alone.
    ASSERT_EQ(beginning[0].size(), 5u);
    EXPECT_EQ(beginning[0][0].text, "A Cat and a ");
    EXPECT_EQ(beginning[0][1].field->shown, "dog");
    EXPECT_EQ(beginning[0][3].field->code, "K3.5");
    EXPECT_EQ(beginning[0][4].text, " and I went");
}

TEST(StorySource, BeginningVersionInTheSameFileOrBesideIt) {
    Diagnostics d;
    auto story = Parse(
        "Title: T\n\nThe [kat -> cat | 6.1] sat.\n\n=== Beginning ===\n\nA [dgo -> dog | 6.1].\n",
        d);
    ASSERT_TRUE(story) << d.Text();
    ASSERT_TRUE(story->beginning);
    // The section has its own paragraphs, counted from 0 again, and they do not follow on from
    // those of the main text.
    EXPECT_EQ(story->beginning->paragraphs.at(0).runs.at(1).error->shown, "dgo");

    // This story has no Beginning section of its own, which leaves the place free for the separate
    // source attached below.
    auto plain = Parse("Title: T\n\nThe [kat -> cat | 6.1] sat.\n", d);
    ASSERT_TRUE(plain);
    const SourceText beside =
        DecodeSource("tale.beginning.story", "Title: T\n\n[Hte -> The | 6.1] dog.\n", d);
    // Attaching changes the story in place, so the checks that follow look at plain itself.
    ASSERT_TRUE(AttachBeginningSource(*plain, beside, "K", d)) << d.Text();
    EXPECT_EQ(plain->beginning->paragraphs.at(0).runs.at(0).error->shown, "Hte");
    // Only one Beginning version.
    EXPECT_FALSE(AttachBeginningSource(*plain, beside, "K", d));
}

TEST(StorySource, TextIsConvertedToTheGamesCharacters) {
    Diagnostics d;
    // UTF-8 curly quotes and an arrow typed as one character.
    auto story =
        Parse("Title: T\n\n\xE2\x80\x9CHi,\xE2\x80\x9D she [sed \xE2\x86\x92 said | 6.1].\n", d);
    ASSERT_TRUE(story) << d.Text();
    // Each curly quote takes three bytes in UTF-8 and one in Windows-1252: E2 80 9C becomes 93.
    EXPECT_EQ(story->main.paragraphs[0].runs[0].text, "\x93Hi,\x94 she ");
    EXPECT_EQ(ErrorAt(*story, 0, 1).correction, "said");
    // A file that is not UTF-8 is taken as Windows-1252 already.
    auto legacy = Parse("Title: T\n\nThe caf\xE9 [is -> was | 3.3] open.\n", d);
    ASSERT_TRUE(legacy) << d.Text();
    EXPECT_EQ(legacy->main.paragraphs[0].runs[0].text, "The caf\xE9 ");
}

// One source that must be refused. The message is only a part of the expected wording, and line
// and column count from 1.
struct Mistake {
    const char* source;
    const char* message;
    int line;
    int column;
};

// Test names and listings show what is wrong, not the record's bytes.
void PrintTo(const Mistake& m, std::ostream* os) {
    *os << m.message;
}

// GoogleTest allows only letters, digits and underscores in these names and needs each to be
// different. Other characters become underscores, and the index separates records that share a
// message: "has no title" as the first record gives "has_no_title_0". The cast is needed because
// isalnum is undefined for negative char values.
std::string MistakeName(const ::testing::TestParamInfo<Mistake>& info) {
    std::string name;
    for (char c : std::string(info.param.message)) {
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    }
    return name + "_" + std::to_string(info.index);
}

class StorySourceMistakes : public ::testing::TestWithParam<Mistake> {};

TEST_P(StorySourceMistakes, AreReportedWhereTheyStand) {
    const Mistake& m = GetParam();
    Diagnostics d;
    EXPECT_FALSE(Parse(m.source, d));
    bool found = false;
    // A source may give more than one message, so those that do not match are passed over. Each
    // one that does match must stand at the expected place.
    for (const Diagnostic& item : d.Items()) {
        if (item.message.find(m.message) != std::string::npos) {
            found = true;
            EXPECT_EQ(item.pos.line, m.line) << item.Format();
            EXPECT_EQ(item.pos.column, m.column) << item.Format();
        }
    }
    // Needed because the position checks above are never reached if no message matches.
    EXPECT_TRUE(found) << "wanted \"" << m.message << "\" in:\n" << d.Text();
}

INSTANTIATE_TEST_SUITE_P(
    Table, StorySourceMistakes,
    ::testing::Values(
        Mistake{"Once upon a time.\n", "has no title", 1, 1},
        Mistake{"Title: Ducks: a tale\n\nText [a -> b | 3.1].\n", "cannot hold a colon", 1, 7},
        Mistake{"Title: T\n\nThe [cat -> dog | 3.1 sat.\n", "never closed", 3, 5},
        Mistake{"Title: T\n\nThe cat] sat [a -> b | 3.1].\n", "closes no error", 3, 8},
        Mistake{"Title: T\n\nThe [stares -> stairs] up.\n", "no rule code", 3, 5},
        Mistake{"Title: T\n\nThe [stares | 6.2] up.\n", "no correction", 3, 5},
        Mistake{"Title: T\n\nA\n[cat -> Cat | 9.1].\n", "names no category", 4, 1},
        Mistake{"Title: T\n\n[cat -> Cat | 7.1].\n",
                "its first digit is 1 capitalization, 2 content, 3 grammar, 4 usage, 5 "
                "punctuation or 6 vocabulary/spelling (0 marks",
                3, 1},
        Mistake{"Title: T\n\n[cat -> Cat | 1] sat.\n", "needs a rule part", 3, 1},
        Mistake{"Title: T\n\n[cat -> Cat | Q1.1] sat.\n", "must begin with", 3, 1},
        Mistake{"Title: T\n\n[A fact. -> B fact. | 21.1]\n", "full stop right after the 2", 3, 1},
        Mistake{"Title: T\n\n[good -> fine | 0]\n", "shown as written", 3, 1},
        Mistake{"Title: T\n\n[K0 stuff | 00]\n", "code 0 alone", 3, 1},
        Mistake{"Title: T\n\nThe [ -> , | 5.1] end.\n", "text that the player can click", 3, 5},
        // The example is a comma before a joining "and": the shipped guide's
        // rule 5.3.
        Mistake{"Title: T\n\nI ran [ -> , | 5.3] and hid.\n", "[home and -> home, and | 5.3]", 3,
                7},
        Mistake{"Title: T\n\nThe [cat -> cat | 6.1].\n", "same as the text shown", 3, 5},
        Mistake{"Title: T\n\n[a [b [c -> d | 6.1] -> e | 6.1] -> f | 6.1]\n", "one deep", 3, 7},
        Mistake{"Title: T\n\n[x [a -> b | 6.1] [c -> d | 6.1] -> y | 3.1]\n", "only one error", 3,
                19},
        Mistake{"Title: T\n\n[my [dgo -> dog | 6.1] ran -> the cat ran | 3.1]\n", "mark with ^", 3,
                1},
        Mistake{"Title: T\n\n[cat -> Cat | 1.1 | sometimes]\n", "is not known", 3, 1},
        Mistake{"Title: T\n\nA cat.\n\n=== Beginning ===\n\n[cat -> Cat | 1.1 | not at "
                "beginning]\n",
                "belongs in the main text", 7, 1},
        Mistake{"Title: T\n\nCaf\xC3\xA9 \xE2\x98\x83 [a -> b | 3.1]\n", "cannot be shown", 3, 6},
        // An emoji is two UTF-16 units, and still one character to report.
        Mistake{"Title: T\n\nA frog \xF0\x9F\x90\xB8 [a -> b | 3.1]\n", "cannot be shown", 3, 8},
        Mistake{"Title: T\n\n[cat -> Cat | 6.1.] sat.\n", "second full stop", 3, 1},
        Mistake{"Title: T\n\n[cat -> Cat | 6.x1] sat.\n", "x in the wrong place", 3, 1},
        Mistake{"Title: T\n\n[cat -> Cat | 6x1.2] sat.\n", "x in the wrong place", 3, 1},
        Mistake{"Title: T\n\n[cat -> Cat | 6.] sat.\n", "needs a rule part", 3, 1}),
    MistakeName);

}  // namespace
}  // namespace ink::content
