#include <gtest/gtest.h>

#include <random>

#include "server/CommitCost.h"

namespace {

using wagtide::server::CommitCost;

// Commits of varied sizes costing a fixed 400 µs plus 12 µs an upload, a fifth of them slowed
// five times (a checkpoint, a busy disk), and a little noise on all.
TEST(CommitCostTest, TellsTheFixedCostFromVariedCommitsDespiteSlowOnes) {
    struct Case {
        double fixed;
        double perUpload;
    };
    for (const Case c : {Case{400, 12}, Case{3500, 5}, Case{60, 20}}) {
        SCOPED_TRACE(c.fixed);
        CommitCost cost;
        std::mt19937 random(7);
        for (int i = 0; i < 200; ++i) {
            const std::size_t uploads = 8 + random() % 249;
            double micros = c.fixed + c.perUpload * static_cast<double>(uploads);
            micros *= 1.0 + 0.05 * static_cast<double>(random() % 100) / 100.0;
            if (random() % 5 == 0) micros *= 5;
            cost.Add(uploads, micros);
        }
        EXPECT_FALSE(cost.SizesAlike());
        EXPECT_NEAR(cost.FixedMicros(), c.fixed, c.fixed * 0.15 + 30);
    }
}

// Until commits of different sizes come, the cost is unknown; commits all of one size say so
// and keep what was told before.
TEST(CommitCostTest, CommitsOfOneSizeTellNothingNew) {
    CommitCost cost;
    for (int i = 0; i < 40; ++i) cost.Add(64, 2000);
    EXPECT_TRUE(cost.SizesAlike());
    EXPECT_EQ(cost.FixedMicros(), CommitCost::kUnknownMicros);

    for (int i = 0; i < 40; ++i) cost.Add(i % 2 == 0 ? 16 : 128, i % 2 == 0 ? 360 : 1480);
    EXPECT_NEAR(cost.FixedMicros(), 200, 1);
    for (int i = 0; i < 40; ++i) cost.Add(100, 1200);
    EXPECT_TRUE(cost.SizesAlike());
    EXPECT_NEAR(cost.FixedMicros(), 200, 1);
}

}  // namespace
