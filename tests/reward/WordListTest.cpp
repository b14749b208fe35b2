/*
 * Checks how the word list is parsed and how ten of its entries are drawn for a game.
 * ClassicRandom gives repeatable draws from a seed, and ScriptedRandom feeds chosen values where
 * one particular path is wanted. PlainDraw is a simple reference that the real draw must match,
 * both in its result and in how far it moves the generator.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/ClassicRandom.h"
#include "platform/ScriptedRandom.h"
#include "reward/RewardSupport.h"
#include "reward/WordList.h"

namespace ink {
namespace {

WordList Read(const std::string& bytes) {
    TextFileReader reader(bytes);
    return ReadWordList(reader);
}

TEST(RewardWordList, SplitsEachLineAtItsFirstComma) {
    const struct {
        const char* line;
        const char* correct;
        const char* misspelled;
    } cases[] = {
        {"friend, freind", "friend", "freind"},
        {"friend   ,freind  ", "friend", "freind"},
        {"  friend,\tfreind", "  friend", "freind"},
        {"a,b,c", "a", "b,c"},
        {"  lonely  ", "", "lonely"},
        {"same,same", "same", "same"},
        {"tail,end\r", "tail", "end"},
        {",", "", ""},
    };
    // Blanks are trimmed from the end of both words but from the front of the misspelling only. A
    // line without a comma counts as a misspelling whose correct word is empty.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const WordList list = Read(std::string(c.line) + "\n");
        ASSERT_EQ(list.Size(), 1u);
        EXPECT_EQ(list.wordList[0], c.correct);
        EXPECT_EQ(list.misspellings[0], c.misspelled);
    }
}

TEST(RewardWordList, AnEmptyLineEndsTheList) {
    const WordList list = Read("one, won\r\ntwo, too\r\n\r\nthree, thre\r\n");
    EXPECT_EQ(list.wordList, (std::vector<std::string>{"one", "two"}));
    EXPECT_EQ(Read("one,won").Size(), 1u);
    EXPECT_EQ(Read("").Size(), 0u);
    EXPECT_EQ(Read("\none, won\n").Size(), 0u);
    // A line of blanks is not empty: an entry with nothing in it.
    EXPECT_EQ(Read("  \none, won\n").Size(), 2u);
}

TEST(RewardRandom, RndScalesTheGeneratorsRange) {
    ScriptedRandom random;
    for (int r : {0, 16383, 32766, 32767}) {
        random.Queue(r);
    }
    EXPECT_EQ(Rnd(random, 10), 0);
    // 10 * 16383 / 32767 is just under 5 and is cut to 4. Only the generator's top value, 32767,
    // gives the limit 10 itself.
    EXPECT_EQ(Rnd(random, 10), 4);
    EXPECT_EQ(Rnd(random, 10), 9);
    EXPECT_EQ(Rnd(random, 10), 10);
}

// The draw as it stands where it finishes: redraw until no drawn entry or
// neighbour of one is hit.
GameWords PlainDraw(size_t entries, RandomService& random) {
    GameWords w{};
    const uint32_t u = static_cast<uint32_t>(entries - 1);
    for (int i = 1; i <= kGameWordCount; ++i) {
        while (true) {
            const uint32_t r = u * static_cast<uint32_t>(random.Next()) / 32767u;
            bool ok = true;
            // The loop takes in slot i, which is still 0. That rejects r = 0 and r = 1, so no
            // drawn entry is below 2.
            for (int j = 1; j <= i; ++j) {
                ok =
                    ok && r != uint32_t(w[j]) && r + 1 != uint32_t(w[j]) && r != uint32_t(w[j]) + 1;
            }
            if (ok) {
                w[i] = static_cast<int>(r);
                break;
            }
        }
    }
    return w;
}

void ExpectFair(const GameWords& w, size_t entries) {
    std::set<int> seen;
    for (int i = 1; i <= kGameWordCount; ++i) {
        EXPECT_GE(w[i], 2);
        EXPECT_LT(w[i], static_cast<int>(entries));
        for (int j = 1; j < i; ++j) {
            EXPECT_GT(std::abs(w[i] - w[j]), 1) << "slots " << j << " and " << i;
        }
    }
}

TEST(RewardGameWords, DrawsTenApartEntriesFromTheThirdOn) {
    // Twenty-one is the shortest list that can work: ten entries at least two apart, starting at
    // 2, reach 20.
    for (size_t entries : {21u, 22u, 25u, 29u, 30u, 60u, 250u}) {
        for (uint32_t seed = 0; seed < 40; ++seed) {
            SCOPED_TRACE(testing::Message() << entries << " entries, seed " << seed);
            ClassicRandom random;
            random.Seed(seed);
            auto w = ChooseGameWords(entries, random);
            ASSERT_TRUE(w.has_value());
            ExpectFair(*w, entries);
        }
    }
}

TEST(RewardGameWords, WhereThePlainDrawFinishesTheResultIsTheSame) {
    for (size_t entries : {40u, 60u, 250u}) {
        for (uint32_t seed : {1u, 7u, 1734567890u}) {
            ClassicRandom a;
            ClassicRandom b;
            a.Seed(seed);
            b.Seed(seed);
            EXPECT_EQ(ChooseGameWords(entries, a), PlainDraw(entries, b));
            // Equal states mean both draws took the same number of random values, so whatever is
            // drawn next agrees as well.
            EXPECT_EQ(a.State(), b.State());
        }
    }
}

TEST(RewardGameWords, AStuckDrawStartsAgainWithTheGeneratorGoingOn) {
    // 21 entries leave one way only: every other entry from 2 to 20.
    ScriptedRandom random;
    // 32767 * 3 / 20 + 1 is 4916, and 20 * 4916 / 32767 gives 3. Entries 5 to 20 then hold at most
    // eight that lie apart, not the nine still needed, so the draw has to start over.
    random.Queue(32767 * 3 / 20 + 1);  // entry 3 blocks 2 to 4 at once
    auto w = ChooseGameWords(21, random);
    ASSERT_TRUE(w.has_value());
    // Slot 0 is skipped, as the drawn entries sit in slots 1 to 10.
    std::set<int> drawn(w->begin() + 1, w->end());
    EXPECT_EQ(drawn, (std::set<int>{2, 4, 6, 8, 10, 12, 14, 16, 18, 20}));
}

TEST(RewardGameWords, TooShortAListDrawsNothing) {
    ScriptedRandom random;
    random.Queue(123);
    EXPECT_FALSE(ChooseGameWords(20, random).has_value());
    EXPECT_FALSE(ChooseGameWords(0, random).has_value());
    // The queued value is still there, so a refused draw must leave the generator untouched.
    EXPECT_EQ(random.Next(), 123);
}

}  // namespace
}  // namespace ink
