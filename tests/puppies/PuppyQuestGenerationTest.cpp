// Quest generation: scripted quests below level 5 (the built-in catalogue's), random two-item
// quests by tier of five points and the supportive branches' share (under heart rules of the
// test's own, so the balance of the built-in quests can change without these cases).

#include <gtest/gtest.h>

#include <set>

#include "board/ScriptedRandom.h"
#include "game/catalogue/GameData.h"
#include "game/puppies/PuppyQuestManager.h"
#include "game/save/JsonPlayerData.h"
#include "game/startup/GameManager.h"
#include "puppies/PuppyWorld.h"

namespace wagtide::testing {
namespace {

std::vector<int> Ids(const std::vector<PuppyQuestItem>& items) {
    std::vector<int> ids;
    for (const auto& item : items) ids.push_back(item.questItemIdRequired);
    return ids;
}

class PuppyQuestGenerationTest : public PuppyWorld {
  protected:
    void SetUp() override {
        PuppyWorld::SetUp();
        // Heart: main branches toys (1) and cosy (10) with tiers 0-2, 1-3, ..., 5-7; supportive
        // garden (7) and meals (3) with tiers 0-1, 0-2, 1-3, ..., 4-6; 25 per cent supportive.
        for (auto& rules : Game().gameData->puppies.PuppyInitialQuests) {
            if (rules.QuestType != QuestType::Heart) continue;
            const std::vector<int> mainMin{0, 1, 2, 3, 4, 5}, mainMax{2, 3, 4, 5, 6, 7};
            const std::vector<int> supportMin{0, 0, 1, 2, 3, 4}, supportMax{1, 2, 3, 4, 5, 6};
            rules.PuppyQuestItemsToGeneratePercentageSupportiveItems = 25;
            rules.PuppyQuestItemsToGenerate = {{1, mainMin, mainMax},
                                               {10, mainMin, mainMax},
                                               {7, supportMin, supportMax},
                                               {3, supportMin, supportMax}};
        }
    }

    std::vector<int> Generate(int points, int level, QuestType type, std::vector<int> rolls) {
        ScriptedRandom scripted;
        for (int roll : rolls) scripted.Push(roll);
        Quests().random = &scripted;
        Save().PlayerCurrentLevel = level;
        const auto items = Quests().GetQuestItems(points, type);
        for (const auto& item : items) {
            EXPECT_EQ(item.questItemIdTotalRequired, 1);
            EXPECT_FALSE(item.questItemAcquired);
        }
        Quests().random = nullptr;
        return Ids(items);
    }
};

TEST_F(PuppyQuestGenerationTest, ANewPuppysPlaceholdersBecomeTheFirstScriptedQuests) {
    EXPECT_FALSE(QuestOf(QuestType::Heart).puppyQuestTypeAchieved);
    EXPECT_EQ(Ids(*QuestOf(QuestType::Heart).puppyQuestItems), std::vector<int>{10});
    EXPECT_EQ(Ids(*QuestOf(QuestType::Mind).puppyQuestItems), std::vector<int>{85});
    EXPECT_EQ(Ids(*QuestOf(QuestType::Body).puppyQuestItems), std::vector<int>{30});
}

struct GenerationCase {
    const char* what;
    int points;
    int level;
    QuestType type;
    std::vector<int> rolls;
    std::vector<int> expected;
};

TEST_F(PuppyQuestGenerationTest, ScriptedQuestsBelowLevelFiveThenTiersOfFivePoints) {
    const GenerationCase cases[] = {
        {"first scripted quest", 0, 0, QuestType::Heart, {}, {10}},
        {"last scripted quest at level 4", 3, 4, QuestType::Heart, {}, {12, 96}},
        {"scripted mind quest", 2, 1, QuestType::Mind, {}, {86, 11}},
        // At level 5 the scripted quests are over even with scripted entries left.
        {"level 5, 2 points: tier 0", 2, 5, QuestType::Heart, {99, 1, 2}, {11, 98}},
        {"past the scripted quests: tier 0", 4, 0, QuestType::Heart, {99, 2, 0}, {12, 96}},
        {"5 points: still tier 0", 5, 5, QuestType::Heart, {99, 9, 9}, {12, 98}},
        {"6 points: tier 1", 6, 5, QuestType::Heart, {99, 0, 0}, {11, 97}},
        {"12 points: tier 2", 12, 5, QuestType::Heart, {99, 0, 0}, {12, 98}},
        {"100 points: the last tier", 100, 9, QuestType::Heart, {99, 9, 0}, {17, 101}},
        // r ≤ 25: one of the main branches, then a supportive one.
        {"r = 25 picks a supportive branch", 6, 5, QuestType::Heart, {25, 1, 3, 0, 0}, {97, 30}},
        {"r = 0 picks a supportive branch", 6, 5, QuestType::Heart, {0, 0, 2, 0, 0}, {11, 66}},
        {"r = 26 keeps the main branches", 6, 5, QuestType::Heart, {26, 0, 0}, {11, 97}},
    };
    for (const GenerationCase& c : cases) {
        EXPECT_EQ(Generate(c.points, c.level, c.type, c.rolls), c.expected) << c.what;
    }
}

TEST_F(PuppyQuestGenerationTest, PointsPastTheListedTiersUseTheLastListedTier) {
    for (auto& rules : Game().gameData->puppies.PuppyInitialQuests) {
        for (auto& entry : rules.PuppyQuestItemsToGenerate) {
            entry.BranchItemIdMinPer5_Levels.resize(2);
            entry.BranchItemIdMaxPer5_Levels.resize(2);
        }
    }
    // 12 points would be tier 2; with two tiers listed tier 1 (levels 1 to 3) is used.
    EXPECT_EQ(Generate(12, 5, QuestType::Heart, {99, 0, 9}), (std::vector<int>{11, 99}));
}

TEST_F(PuppyQuestGenerationTest, TheSupportiveShareIsThePercentagePlusOneInAHundred) {
    // Over seeded draws, 26 values in 100 (0 to 25) ask for a supportive item.
    engine::SeededRandom seeded(2024);
    Quests().random = &seeded;
    Save().PlayerCurrentLevel = 5;
    const std::set<int> supportive = {66, 67, 30, 31};
    int withSupportive = 0;
    constexpr int kDraws = 4000;
    for (int i = 0; i < kDraws; ++i) {
        const auto ids = Ids(Quests().GetQuestItems(3, QuestType::Heart));
        ASSERT_EQ(ids.size(), 2u);
        if (supportive.count(ids[1])) ++withSupportive;
    }
    Quests().random = nullptr;
    EXPECT_NEAR(withSupportive / double(kDraws), 0.26, 0.03);
}

}  // namespace
}  // namespace wagtide::testing
