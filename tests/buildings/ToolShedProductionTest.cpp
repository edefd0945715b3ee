#include "game/buildings/ToolShedProduction.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/ScriptedRandom.h"
#include "engine/core/Log.h"

namespace wagtide::testing {
namespace {

constexpr int kBoneA = 0, kBoneB = 1, kShellA = 11, kShellB = 12;
constexpr std::int64_t kStart = 1'700'000'000;

// Three levels: 2, 4 then 5 slots, one item per 100, 60 then 30 seconds.
Building MakeShed() {
    Building shed;
    shed.CooldownTimeInSeconds = {100, 60, 30};
    shed.InventorySlots = {2, 4, 5};
    shed.LevelSettings = {
        LevelSetting{{{kBoneA, 50}, {kBoneB, 50}}, CostType::Heart, 3, 30},
        LevelSetting{{{kBoneB, 50}, {kShellA, 50}}, CostType::Mind, 5, 50},
        LevelSetting{{{kShellB, 100}}, CostType::Body, 0, 0},
    };
    return shed;
}

// A record of five slots, filled as given, last refreshed at kStart.
PlayerBuilding Record(std::vector<bool> filled, int level = 0) {
    PlayerBuilding record;
    record.UpgradeLevel = level;
    record.LastRefresh = kStart;
    record.InventorySlots = std::vector<InventorySlot>(filled.size());
    for (std::size_t i = 0; i < filled.size(); ++i) {
        (*record.InventorySlots)[i].ContainsItem = filled[i];
        (*record.InventorySlots)[i].InventorySlotMergeItemContained = NewItemRecord(kBoneA);
    }
    return record;
}

std::vector<bool> Filled(const PlayerBuilding& record) {
    std::vector<bool> filled;
    for (const auto& slot : *record.InventorySlots) filled.push_back(slot.ContainsItem);
    return filled;
}

int ItemIn(const PlayerBuilding& record, int slot) {
    return record.InventorySlots->at(static_cast<std::size_t>(slot))
        .InventorySlotMergeItemContained->ItemId;
}

struct ProductionCase {
    const char* name;
    std::vector<bool> filledBefore;  // the two unlocked slots; the locked three are full
    std::int64_t secondsAway;
    std::vector<bool> filledAfter;
    std::int64_t lastRefreshMoves;
    std::int64_t secondsIntoPeriod;
};

const ProductionCase kProduction[] = {
    {"less than a period", {false, false}, 99, {false, false}, 0, 99},
    {"one period", {false, false}, 100, {true, false}, 100, 0},
    {"two and a half periods", {false, false}, 250, {true, true}, 200, 50},
    {"more periods than empty slots", {true, false}, 1000, {true, true}, 100, 0},
    {"a full shed banks nothing", {true, true}, 1000, {true, true}, 0, 0},
    {"a clock set back makes nothing", {false, false}, -500, {false, false}, 0, 0},
};

class ToolShedProductionClock : public ::testing::TestWithParam<ProductionCase> {};

TEST_P(ToolShedProductionClock, EveryWholePeriodAwayFillsOneEmptyUnlockedSlot) {
    const ProductionCase& c = GetParam();
    const Building shed = MakeShed();
    PlayerBuilding record = Record({c.filledBefore[0], c.filledBefore[1], true, true, true});
    ScriptedRandom rolls;
    const bool fullBefore = ToolShedProduction(shed).IsFull(record, kStart + c.secondsAway);
    const ShedAdvance advance =
        ToolShedProduction(shed).Advance(record, kStart + c.secondsAway, rolls);
    const std::vector<bool> filled = Filled(record);
    EXPECT_EQ(std::vector<bool>(filled.begin(), filled.begin() + 2), c.filledAfter);
    EXPECT_EQ(record.LastRefresh - kStart, c.lastRefreshMoves);
    EXPECT_EQ(advance.period, 100);
    EXPECT_EQ(advance.secondsIntoPeriod, c.secondsIntoPeriod);
    EXPECT_EQ(advance.filledSlots.size(),
              static_cast<std::size_t>(c.filledAfter[0] && !c.filledBefore[0]) +
                  static_cast<std::size_t>(c.filledAfter[1] && !c.filledBefore[1]));
    // Asking beforehand tells what the advance then does, and changes nothing itself.
    EXPECT_EQ(fullBefore, c.filledAfter[0] && c.filledAfter[1]);
}

INSTANTIATE_TEST_SUITE_P(Clock, ToolShedProductionClock, ::testing::ValuesIn(kProduction),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             for (char& ch : name) {
                                 if (ch == ' ') ch = '_';
                             }
                             return name;
                         });

TEST(ToolShedProductionTest, IsFullAsksWithoutMakingAnything) {
    const Building shed = MakeShed();
    PlayerBuilding record = Record({false, true, true, true, true});
    const PlayerBuilding before = record;
    EXPECT_FALSE(ToolShedProduction(shed).IsFull(record, kStart + 99));
    EXPECT_TRUE(ToolShedProduction(shed).IsFull(record, kStart + 100));
    EXPECT_EQ(record, before);
}

TEST(ToolShedProductionTest, TheProductDrawFollowsTheRunningSumOfChances) {
    const Building shed = MakeShed();
    engine::LogCapture log;
    ScriptedRandom rolls;
    // Weights 50/50 give the first product for draws up to 50, the second above.
    rolls.Push(0);
    rolls.Push(50);
    rolls.Push(51);
    rolls.Push(99);
    const ToolShedProduction production(shed);
    EXPECT_EQ(production.Draw(0, rolls), kBoneA);
    EXPECT_EQ(production.Draw(0, rolls), kBoneA);
    EXPECT_EQ(production.Draw(0, rolls), kBoneB);
    EXPECT_EQ(production.Draw(0, rolls), kBoneB);
    EXPECT_EQ(rolls.lastMin, 0);
    EXPECT_EQ(rolls.lastMax, 100);

    // Chances that fall short of the draw give the first product, with a line saying so.
    Building shortChances = shed;
    shortChances.LevelSettings[0].ItemPossibilities = {{kBoneA, 10}, {kBoneB, 10}};
    rolls.Push(80);
    EXPECT_EQ(ToolShedProduction(shortChances).Draw(0, rolls), kBoneA);
    EXPECT_TRUE(log.Contains("nothing found, return 0"));

    // A level without products draws nothing.
    shortChances.LevelSettings[0].ItemPossibilities.clear();
    EXPECT_FALSE(ToolShedProduction(shortChances).Draw(0, rolls).has_value());
    EXPECT_FALSE(ToolShedProduction(shed).Draw(7, rolls).has_value());
}

TEST(ToolShedProductionTest, ANewRecordGetsEverySlotFullAndAnUpgradeFillsFromTheLevelLeft) {
    const Building shed = MakeShed();
    ScriptedRandom rolls;
    PlayerBuilding record;
    record.LastRefresh = kStart;
    const ToolShedProduction production(shed);
    EXPECT_EQ(production.AddMissingSlots(record, rolls), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(Filled(record), std::vector<bool>(5, true));
    EXPECT_TRUE(production.AddMissingSlots(record, rolls).empty());

    record.InventorySlots->at(0).ContainsItem = false;
    record.InventorySlots->at(3).ContainsItem = false;
    record.UpgradeLevel = 1;
    rolls.Push(99);
    rolls.Push(99);
    EXPECT_EQ(production.FillEmptySlots(record, 0, rolls), (std::vector<int>{0, 3}));
    EXPECT_EQ(ItemIn(record, 0), kBoneB) << "level 0's second product, not level 1's";
    EXPECT_EQ(ItemIn(record, 3), kBoneB);
}

TEST(ToolShedProductionTest, LevelsPastTheTablesKeepTheirLastEntries) {
    const Building shed = MakeShed();
    const ToolShedProduction production(shed);
    EXPECT_EQ(production.Period(1), 60);
    EXPECT_EQ(production.Period(9), 30);
    EXPECT_EQ(production.UnlockedSlots(0), 2);
    EXPECT_EQ(production.UnlockedSlots(9), 5);
    EXPECT_EQ(production.TotalSlots(), 5);

    Building broken = MakeShed();
    broken.CooldownTimeInSeconds = {0};
    engine::LogCapture log;
    ScriptedRandom rolls;
    PlayerBuilding record = Record({false, false, true, true, true});
    const ShedAdvance advance = ToolShedProduction(broken).Advance(record, kStart + 1000, rolls);
    EXPECT_EQ(advance.period, 0);
    EXPECT_TRUE(advance.filledSlots.empty());
    EXPECT_TRUE(log.Contains("refresh period of level 0 is not above 0"));
    EXPECT_FALSE(ToolShedProduction(broken).IsFull(record, kStart + 1000));
}

TEST(ToolShedProductionTest, CollectingFromAFullShedStartsItsPeriodAgain) {
    const Building shed = MakeShed();
    const ToolShedProduction production(shed);
    PlayerBuilding record = Record({true, true, true, true, true});
    EXPECT_TRUE(production.Empty(record, 0, kStart + 500));
    EXPECT_EQ(record.LastRefresh, kStart + 500);
    EXPECT_FALSE(production.Empty(record, 1, kStart + 530)) << "the shed was no longer full";
    EXPECT_EQ(record.LastRefresh, kStart + 500);
    EXPECT_EQ(Filled(record), (std::vector<bool>{false, false, true, true, true}));
    EXPECT_FALSE(production.Empty(record, 9, kStart + 600));
}

TEST(ToolShedProductionTest, UnknownItemIdsLeaveTheirSlots) {
    const Building shed = MakeShed();
    const ToolShedProduction production(shed);
    PlayerBuilding record = Record({true, true, true, false, true});
    record.InventorySlots->at(1).InventorySlotMergeItemContained->ItemId = 40;
    record.InventorySlots->at(3).InventorySlotMergeItemContained->ItemId = 40;  // empty already
    record.InventorySlots->at(4).InventorySlotMergeItemContained->ItemId = -1;
    const auto dropped = production.DropUnknownItems(record, 40);
    ASSERT_EQ(dropped.size(), 2u);
    EXPECT_EQ(dropped[0].slot, 1);
    EXPECT_EQ(dropped[0].itemId, 40);
    EXPECT_EQ(dropped[1].slot, 4);
    EXPECT_EQ(Filled(record), (std::vector<bool>{true, false, true, false, false}));
}

}  // namespace
}  // namespace wagtide::testing
