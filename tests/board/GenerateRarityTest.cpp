#include <gtest/gtest.h>

#include <vector>

#include "board/ScriptedRandom.h"
#include "engine/core/Log.h"
#include "game/board/GenerateRarity.h"

namespace wagtide {
namespace {

struct RarityCase {
    std::vector<int> chances;
    int firstRoll;
    int lastRoll;
    int expected;
    bool logsNothingFound;
};

TEST(GenerateRarityTest, RollRangesPickEntriesByRunningSum) {
    const std::vector<RarityCase> cases{
        {{50, 30, 20}, 0, 50, 0, false},  {{50, 30, 20}, 51, 80, 1, false},
        {{50, 30, 20}, 81, 99, 2, false}, {{0, 100}, 0, 0, 0, false},
        {{0, 100}, 1, 99, 1, false},      {{10, 10}, 0, 10, 0, false},
        {{10, 10}, 11, 20, 1, false},     {{10, 10}, 21, 99, 0, true},
        {{100}, 0, 99, 0, false},
    };
    for (const RarityCase& c : cases) {
        for (int roll = c.firstRoll; roll <= c.lastRoll; ++roll) {
            testing::ScriptedRandom random;
            random.Push(roll);
            engine::LogCapture log;
            EXPECT_EQ(GenerateRarity(c.chances, random), c.expected) << "roll " << roll;
            EXPECT_EQ(log.Contains("nothing found, return 0"), c.logsNothingFound) << roll;
        }
    }
}

TEST(GenerateRarityTest, RollIsDrawnFromZeroToNinetyNine) {
    testing::ScriptedRandom random;
    GenerateRarity({50, 50}, random);
    EXPECT_EQ(random.lastMin, 0);
    EXPECT_EQ(random.lastMax, 100);
}

}  // namespace
}  // namespace wagtide
