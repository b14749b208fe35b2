/*
 * Runs the tool's words command on a list of thirty made-up entries and checks which seeds it
 * takes. For an accepted seed the expected text comes from ChooseGameWords itself, called here
 * with the same generator and seed.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/ClassicRandom.h"
#include "reward/RewardSupport.h"
#include "reward/WordList.h"
#include "support/TempDir.h"
#include "support/ToolRun.h"

namespace ink {
namespace {

// The ten words the game draws with this seed, as the tool prints them.
std::string GameWordsJson(uint32_t seed) {
    ClassicRandom random;
    random.Seed(seed);
    // Thirty matches the entries in the file the test writes, since the draw is scaled by the
    // list's length.
    const GameWords drawn = *ChooseGameWords(30, random);
    std::string json = "\"gameWords\":[";
    for (int i = 1; i <= kGameWordCount; ++i) {
        json += (i > 1 ? "," : "") + std::to_string(drawn[i]);
    }
    return json + "]";
}

TEST(RewardTool, WordsTakeAnyThirtyTwoBitSeed) {
    test::TempDir temp;
    const auto list = temp.Path() / "reward.dat";
    std::ofstream(list, std::ios::binary) << test::NumberedWordFile(30);
    // "-1" wraps to 4294967295 and so must draw the same words, while 4294967296 is one past 32
    // bits and ends with exit code 2.
    const struct {
        const char* seed;
        int exitCode;
        uint32_t drawnWith;
    } cases[] = {{"4294967295", 0, 0xFFFFFFFFu}, {"-1", 0, 0xFFFFFFFFu},
                 {"2147483648", 0, 0x80000000u}, {"0", 0, 0},
                 {"4294967296", 2, 0},           {"7x", 2, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seed);
        const test::ToolRun run = test::RunTool({"words", test::Q(list), "--seed", c.seed});
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
        if (c.exitCode == 0) {
            EXPECT_NE(run.out.find(GameWordsJson(c.drawnWith)), std::string::npos) << run.out;
        } else {
            EXPECT_NE(run.err.find("a seed is a whole number"), std::string::npos) << run.err;
        }
    }
}

}  // namespace
}  // namespace ink
