#include "CatalogueTestData.h"

#include "game/catalogue/ContentCheck.h"
#include "game/catalogue/ContentFiles.h"

#include "engine/core/Files.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/wait.h>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace wagtide {
namespace {

using testing_support::BuiltInContentFolder;
using testing_support::CatalogueFixture;
using testing_support::LoadBuiltInContent;

// An expected line may name figures of the built-in content by placeholder, so a chapter that adds
// items, levels or shed upgrades leaves the cases as they are: "{items}" the item count,
// "{lastLevel}" the experience table's last entry, "{shedLevels}" and "{shedLevelsLess1}" the
// shed's upgrade levels.
std::string BuiltInItemCount() {
    return std::to_string(LoadBuiltInContent().mergeItems.MergeItemsData.size());
}

std::string WithBuiltInFigures(std::string line) {
    const ContentSet content = LoadBuiltInContent();
    const auto shedLevels = content.map.Buildings.at(0).LevelSettings.size();
    const std::pair<std::string, std::string> marks[] = {
        {"{items}", std::to_string(content.mergeItems.MergeItemsData.size())},
        {"{lastLevel}",
         std::to_string(content.mergeSettings.PlayerPuppyStartingExperienceRequiredForLevel.size() -
                        1)},
        {"{shedLevelsLess1}", std::to_string(shedLevels - 1)},
        {"{shedLevels}", std::to_string(shedLevels)}};
    for (const auto& [mark, value] : marks) {
        for (auto at = line.find(mark); at != std::string::npos; at = line.find(mark))
            line.replace(at, mark.size(), value);
    }
    return line;
}

// Keeps the order of the problems, so comparing the result checks their order and number as well
// as their text, and a failed comparison prints readable lines.
std::vector<std::string> Lines(const std::vector<ContentProblem>& problems) {
    std::vector<std::string> lines;
    for (const auto& problem : problems) lines.push_back(problem.ToString());
    return lines;
}

// Gives one entry per line without its newline, so a newline at the end of the file adds no empty
// entry. A file that cannot be read gives no entries, just like an empty one.
std::vector<std::string> FileLines(const std::filesystem::path& path) {
    std::vector<std::string> lines;
    std::istringstream text(engine::Files::ReadText(path).value_or(""));
    for (std::string line; std::getline(text, line);) lines.push_back(line);
    return lines;
}

TEST(BuiltInContent, PassesTheCheck) {
    EXPECT_EQ(Lines(CheckContentFolder(BuiltInContentFolder())), std::vector<std::string>{});
}

// Both folders lie outside the content folder, so these checks take the loaded set to know which
// terms and pictures are needed.
TEST(BuiltInContent, EveryTermExistsInEveryLanguageAndEveryItemHasAPicture) {
    const ContentSet content = LoadBuiltInContent();
    const auto source = std::filesystem::path(WAGTIDE_SOURCE_DIR);
    EXPECT_EQ(Lines(CheckLocalizationFolder(content, source / "content" / "localization")),
              std::vector<std::string>{});
    EXPECT_EQ(Lines(CheckPicturesFolder(content, source / "assets" / "pictures")),
              std::vector<std::string>{});
}

TEST(BuiltInContent, EveryConsumableGivesSomethingOnATap) {
    EXPECT_EQ(Lines(ContentWarnings(LoadBuiltInContent())), std::vector<std::string>{});
}

TEST(ContentWarnings, ConsumablesThatGiveNothingOrAreRefusedAreWarnedAbout) {
    ContentSet content = LoadBuiltInContent();
    // Sets the value to 0 as well, so nothing is left of what the item gave before. The id is used
    // as the position in the list, and at() throws if it is out of range.
    auto makeConsumable = [&](int id, ConsumableType type) {
        MergeItem& item = content.mergeItems.MergeItemsData.at(id);
        item.Consumable = true;
        item.ConsumableType = type;
        item.ConsumableValue = 0;
    };
    // Item 126 is changed before item 123, yet the expected lines name 123 first: warnings follow
    // the order of the item list, not the order of the edits.
    makeConsumable(126, ConsumableType::None);
    makeConsumable(123, ConsumableType::TimeSpeedup);
    // Not a consumable: a type of None on a plain item is the normal case.
    content.mergeItems.MergeItemsData.at(10).ConsumableType = ConsumableType::None;
    EXPECT_EQ(Lines(ContentWarnings(content)),
              (std::vector<std::string>{
                  "list_merge_items: mergeItems[123].consumable_type: a consumable of type "
                  "TimeSpeedup is refused on a double tap",
                  "list_merge_items: mergeItems[126].consumable_type: a consumable of type None "
                  "is used up for nothing on a double tap"}));
    // The same set must give no problems here, because a warning alone may not keep content from
    // being used.
    EXPECT_EQ(Lines(CheckContent(content)), std::vector<std::string>{}) << "the set still loads";
}

// One broken rule each, applied to the built-in set: exactly its line comes out.
struct RuleCase {
    // For a case with a single line; the braces wrap it into a list of one, so both constructors
    // fill the same field and the tests need no special case.
    RuleCase(const char* caseName, std::function<void(ContentSet&)> breaker, std::string line)
        : name(caseName), breakIt(std::move(breaker)), expected{std::move(line)} {}
    // For an edit that breaks several rules at once. Naming the vector type at the call selects
    // this constructor; a bare pair of string literals could also be read as two iterators that
    // build one std::string.
    RuleCase(const char* caseName, std::function<void(ContentSet&)> breaker,
             std::vector<std::string> lines)
        : name(caseName), breakIt(std::move(breaker)), expected(std::move(lines)) {}

    // Becomes the last part of the test name, so within a suite it must be unique and hold only
    // characters GoogleTest accepts there, such as letters and digits.
    const char* name;
    // Changes the set it is given in place; each test run hands it a freshly loaded one.
    std::function<void(ContentSet&)> breakIt;
    // The complete output in the order the check reports it, not just lines that must occur
    // somewhere.
    std::vector<std::string> expected;
};

// Needs no members of its own: it ties the table of cases to the test body below, which runs once
// per case.
class ContentRule : public testing::TestWithParam<RuleCase> {};

TEST_P(ContentRule, ReportsExactlyTheBrokenRule) {
    ContentSet content = LoadBuiltInContent();
    GetParam().breakIt(content);
    std::vector<std::string> expected;
    for (const auto& line : GetParam().expected) expected.push_back(WithBuiltInFigures(line));
    EXPECT_EQ(Lines(CheckContent(content)), expected);
}

// Returns a reference into the given set, so assigning through it edits that set. Ids are
// positions in the list; an id past the end throws. The reference must not be kept across a change
// in the list's length.
MergeItem& ItemOf(ContentSet& c, int id) {
    return c.mergeItems.MergeItemsData.at(id);
}

// Content the game plays although a designer likely did not mean it: a warning, never refused.
class ContentWarning : public testing::TestWithParam<RuleCase> {};

// Checks both sides of the split: the plain check stays empty while the check with warnings
// returns the line. A rule moved from warning to problem would fail the first comparison.
TEST_P(ContentWarning, IsReportedButNotRefused) {
    ContentSet content = LoadBuiltInContent();
    GetParam().breakIt(content);
    EXPECT_EQ(Lines(CheckContent(content)), std::vector<std::string>{});
    EXPECT_EQ(Lines(CheckContentWithWarnings(content).warnings), GetParam().expected);
}

// The lambda at the end supplies the case name, so a failure reads as
// IsReportedButNotRefused/NoCoinPacks instead of ending in a bare number. A new case needs a set
// that still passes CheckContent after its edit.
INSTANTIATE_TEST_SUITE_P(
    BuiltInSetChangedOnce, ContentWarning,
    testing::Values(
        RuleCase{"ConsumableGenerator",
                 [](ContentSet& c) {
                     // Item 9 already spawns items, so marking it as a consumable is enough to
                     // create the conflict. It also gets the type Coins, since a consumable of
                     // type None would draw a warning of its own.
                     ItemOf(c, 9).Consumable = true;
                     ItemOf(c, 9).ConsumableType = ConsumableType::Coins;
                 },
                 "list_merge_items: mergeItems[9]: an item is both a consumable and a generator "
                 "(a tap spends it; it never spawns)"},
        RuleCase{"NoCoinPacks",
                 [](ContentSet& c) { c.storeSettings.StoreIapPurchaseOptions.pop_back(); },
                 "list_store: store_iap_purchase_options: has no Coins group"},
        RuleCase{"NoGemPacks",
                 [](ContentSet& c) {
                     // The Gems group comes first and the Coins group last, so this case removes
                     // the front entry while the one before it removes the back entry.
                     auto& groups = c.storeSettings.StoreIapPurchaseOptions;
                     groups.erase(groups.begin());
                 },
                 "list_store: store_iap_purchase_options: has no Gems group"},
        RuleCase{"BranchWithoutName",
                 [](ContentSet& c) { c.mergeTree.MergeTreeData[2].BranchName.clear(); },
                 "list_merge_tree: mergeTree[2].branch_name: a branch has no name (its title "
                 "term)"}),
    [](const testing::TestParamInfo<RuleCase>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    BuiltInSetBrokenOnce, ContentRule,
    testing::Values(
        RuleCase{"SpawnChancesBelow100",
                 [](ContentSet& c) { ItemOf(c, 24).ItemSpawnItems[0].ItemSpawnChance -= 10; },
                 "list_merge_items: mergeItems[24].item_spawn_items: the chances add up to 90, "
                 "not 100"},
        RuleCase{"ProductThatDoesNotExist",
                 [](ContentSet& c) { ItemOf(c, 60).ItemSpawnItems[1].ItemId = 999; },
                 "list_merge_items: mergeItems[60].item_spawn_items[1].item_id: item 999 is not "
                 "in list_merge_items ({items} items)"},
        RuleCase{"ProductCountZero",
                 [](ContentSet& c) { ItemOf(c, 79).ItemSpawnItems[2].ItemSpawnCount = 0; },
                 "list_merge_items: mergeItems[79].item_spawn_items[2].item_spawn_count: a "
                 "product must make at least 1 item, not 0"},
        RuleCase{"GeneratorWithoutRechargeTime",
                 [](ContentSet& c) { ItemOf(c, 44).ItemSpawnCycleRechargeTime = 0; },
                 "list_merge_items: mergeItems[44].item_spawn_cycle_recharge_time: the recharge "
                 "time must be above 0 seconds"},
        RuleCase{"LimitedGeneratorThatEmptiesBeforeItsTotal",
                 [](ContentSet& c) {
                     ItemOf(c, 140).LimitedSpawnTotal = 9;  // 5 cycles of 1
                     ItemOf(c, 140).ItemSpawnCycleCount = 1;
                 },
                 "list_merge_items: mergeItems[140].item_spawn_cycle_count: a recharging "
                 "generator needs at least 2 cycles (with 1 it never recharges)"},
        RuleCase{"OriginBuildingUnknown",
                 [](ContentSet& c) { ItemOf(c, 96).ComesFrom[1].OriginId = 1; },
                 "list_merge_items: mergeItems[96].comes_from[1].origin_id: building 1 is not in "
                 "list_map"},
        RuleCase{"ItemInTwoBranches",
                 [](ContentSet& c) { c.mergeTree.MergeTreeData[1].BranchItems[11] = 30; },
                 std::vector<std::string>{
                     "list_merge_items: mergeItems[21].branch_item_id: branch 1 does not list "
                     "item 21 at level 11",
                     "list_merge_tree: mergeTree[1].branch_Items[11]: item 30 says branch 3 level "
                     "0, not branch 1 level 11",
                     "list_merge_tree: mergeTree[3].branch_Items[0]: item 30 is listed more than "
                     "once in the tree",
                     "list_merge_tree: mergeTree: item 21 is in no branch"}},
        RuleCase{"ItemLevelDisagreesWithTree",
                 [](ContentSet& c) { ItemOf(c, 12).BranchItemId = 3; },
                 std::vector<std::string>{
                     "list_merge_items: mergeItems[12].branch_item_id: branch 1 does not list "
                     "item 12 at level 3",
                     "list_merge_tree: mergeTree[1].branch_Items[2]: item 12 says branch 1 level "
                     "3, not branch 1 level 2"}},
        RuleCase{"SellTableShorterThanTheLongestBranch",
                 [](ContentSet& c) { c.mergeSettings.CoinsSellValueByLevel.pop_back(); },
                 "list_merge_settings: coins_sell_value_by_level: has 11 entries; the longest "
                 "branch has 12 levels, so every level needs one"},
        RuleCase{
            "PuppyExperienceTableShort",
            [](ContentSet& c) { c.puppies.PuppiesExperienceRewardPerItemBranchIdLevel.resize(4); },
            "list_puppies: puppiesExperienceRewardPerItemBranchIdLevel: has 4 entries; the "
            "longest branch has 12 levels, so every level needs one"},
        RuleCase{"ExperienceTableEndingInAFall",
                 [](ContentSet& c) {
                     auto& curve = c.mergeSettings.PlayerPuppyStartingExperienceRequiredForLevel;
                     curve.back() = curve[curve.size() - 2] - 1;
                 },
                 "list_merge_settings: "
                 "player_puppy_starting_experience_required_for_level[{lastLevel}]: "
                 "levels past the end of the table repeat its last step, so the last level "
                 "cannot need less experience than the one before"},
        RuleCase{"MergeRewardThatDoesNotExist",
                 [](ContentSet& c) { c.mergeSettings.MergeRewardByLevel[5] = 400; },
                 "list_merge_settings: merge_reward_by_level[5]: item 400 is not in "
                 "list_merge_items ({items} items)"},
        RuleCase{"TutorialMergeWithReward",
                 [](ContentSet& c) { c.mergeSettings.MergeRewardByLevel[3] = 117; },
                 "list_merge_settings: merge_reward_by_level[3]: the tutorial merges into item 3 "
                 "must give no reward (the board is full)"},
        RuleCase{"StartingFieldShortRow",
                 [](ContentSet& c) { c.mergeSettings.StartingField[8].pop_back(); },
                 "list_merge_settings: startingField[8]: has 6 entries; a board row has 7"},
        RuleCase{"StartingFieldMissingARow",
                 [](ContentSet& c) { c.mergeSettings.StartingField.pop_back(); },
                 "list_merge_settings: startingField: has 8 rows; the board has 9 (63 panels)"},
        RuleCase{"TutorialBoardWithoutCobwebTwo",
                 [](ContentSet& c) {
                     c.mergeSettings.StartingField[6][4].ItemLockStatus = ItemLockStatus::Locked;
                 },
                 "list_merge_settings: startingField: the tutorial needs two Unlocked item 1 "
                 "and a Cobweb item 2 on the board (has 2 and 0)"},
        RuleCase{"OneStartingSlot",
                 [](ContentSet& c) { c.mergeSettings.PlayerStartingInventorySlots = 1; },
                 "list_merge_settings: player_starting_inventory_slots: must be at least 2: a "
                 "first launch fills slots 0 and 1"},
        RuleCase{"NoEnergyPeriod",
                 [](ContentSet& c) { c.mergeSettings.EnergyReplenishTimeInSeconds = 0; },
                 "list_merge_settings: energy_replenish_time_in_seconds: must be above 0 "
                 "seconds"},
        RuleCase{"FirstSpawnNotTheQuestItem",
                 [](ContentSet& c) { c.mergeSettings.FixedItemSpawnIdPerTotalSpawned[0] = 11; },
                 "list_merge_settings: fixed_item_spawn_id_per_total_spawned: the first spawn "
                 "must be item 10 (the tutorial's first quest item)"},
        RuleCase{"TutorialGeneratorSpawnsCobwebs",
                 [](ContentSet& c) {
                     ItemOf(c, 3).ItemSpawnItems[2].ItemLockStatus = ItemLockStatus::Cobweb;
                 },
                 "list_merge_items: mergeItems[3].item_spawn_items[2].item_lock_status: the "
                 "tutorial's generator must spawn Unlocked items"},
        RuleCase{"GeneratorSpawnsLockedItems",
                 [](ContentSet& c) {
                     ItemOf(c, 65).ItemSpawnItems[3].ItemLockStatus = ItemLockStatus::Locked;
                 },
                 "list_merge_items: mergeItems[65].item_spawn_items[3].item_lock_status: Meadow "
                 "Park (item 65) spawns Bird Nest (item 74) Locked: a locked item is freed only "
                 "by a merge on a cobwebbed neighbour, so these can fill the board with items "
                 "nobody can merge, move or sell (give it Cobweb or Unlocked)"},
        RuleCase{"GeneratorSpawnsCobwebbedTopItems",
                 [](ContentSet& c) { ItemOf(c, 8).ItemSpawnItems[3].ItemId = 21; },
                 "list_merge_items: mergeItems[8].item_spawn_items[3].item_lock_status: Toy Shop "
                 "(item 8) spawns Toy Train (item 21), the top item of branch 1 (toys), "
                 "cobwebbed: a top item takes no merge, so these can fill the board with items "
                 "nobody can merge, move or sell (give it Unlocked)"},
        RuleCase{"GeneratorSpawnsLockedTopItemsOnce",
                 [](ContentSet& c) {
                     ItemOf(c, 8).ItemSpawnItems[3] = {21, 1, ItemLockStatus::Locked, 10};
                 },
                 "list_merge_items: mergeItems[8].item_spawn_items[3].item_lock_status: Toy Shop "
                 "(item 8) spawns Toy Train (item 21) Locked: a locked item is freed only by a "
                 "merge on a cobwebbed neighbour, so these can fill the board with items nobody "
                 "can merge, move or sell (give it Cobweb or Unlocked)"},
        RuleCase{"LevelUpRewardCobwebbedTopItem",
                 [](ContentSet& c) {
                     c.mergeSettings.LevelUpReward[0].ItemId = 132;
                     c.mergeSettings.LevelUpReward[0].ItemLockStatus = ItemLockStatus::Cobweb;
                 },
                 "list_merge_settings: level_up_reward[0].item_lock_status: every level-up gives "
                 "Gift Box (item 132), the top item of branch 16 (party), cobwebbed: a top item "
                 "takes no merge, so these can fill the board with items nobody can merge, move "
                 "or sell (give it Unlocked)"},
        RuleCase{"TutorialChainBroken",
                 [](ContentSet& c) {
                     std::swap(c.mergeTree.MergeTreeData[0].BranchItems[2],
                               c.mergeTree.MergeTreeData[0].BranchItems[3]);
                     ItemOf(c, 2).BranchItemId = 3;
                     ItemOf(c, 3).BranchItemId = 2;
                 },
                 "list_merge_items: mergeItems[1]: items 1, 2 and 3 must be consecutive levels of "
                 "one branch (the tutorial merges 1 + 1 into 2 and 2 + 2 into 3)"},
        RuleCase{"FirstHeartQuestNotTen",
                 [](ContentSet& c) {
                     c.puppies.PuppyInitialQuests[0].PuppyInitialQuestItemsRequired[0] = {10, 11};
                 },
                 "list_puppies: puppyInitialQuests[0].puppy_initial_quest_items_required: the "
                 "first heart quest must ask for item 10 alone (the tutorial hands it in)"},
        RuleCase{"ScriptedQuestWithMoreItemsThanSlots",
                 [](ContentSet& c) {
                     c.puppies.PuppyInitialQuests[1].PuppyInitialQuestItemsRequired[0] = {10, 11,
                                                                                          12, 13};
                 },
                 "list_puppies: puppyInitialQuests[1].puppy_initial_quest_items_required[0]: asks "
                 "for 4 items, more than the 3 slots a quest shows"},
        RuleCase{"NoMindQuestRules", [](ContentSet& c) { c.puppies.PuppyInitialQuests.pop_back(); },
                 "list_puppies: puppyInitialQuests: has no Mind quest rules"},
        RuleCase{"QuestLevelBeyondItsBranch",
                 [](ContentSet& c) {
                     auto& entry = c.puppies.PuppyInitialQuests[1].PuppyQuestItemsToGenerate[1];
                     entry.BranchItemIdMinPer5_Levels[5] = 4;
                     entry.BranchItemIdMaxPer5_Levels[5] = 10;  // grooming has levels 0 to 9
                 },
                 "list_puppies: puppyInitialQuests[1].puppy_quest_items_to_generate[1]."
                 "branch_item_id_max_per_5_levels[5]: levels 4 to 10 do not fit branch 5 (levels "
                 "0 to 9)"},
        RuleCase{"QuestWithTwoBranchesOnly",
                 [](ContentSet& c) {
                     c.puppies.PuppyInitialQuests[2].PuppyQuestItemsToGenerate.resize(2);
                 },
                 "list_puppies: puppyInitialQuests[2].puppy_quest_items_to_generate: needs 2 main "
                 "and at least 1 supportive branch, has 2"},
        RuleCase{"OnboardingOffersAnUnknownPuppy",
                 [](ContentSet& c) { c.puppies.PuppiesStartingOptions.push_back(5); },
                 "list_puppies: puppiesStartingOptions[5]: puppy 5 is not in puppyAssetSetup"},
        RuleCase{"PuppyIdNotItsPosition",
                 [](ContentSet& c) { c.puppies.PuppyAssetSetup[3].PuppyId = 4; },
                 "list_puppies: puppyAssetSetup[3].puppy_id: puppy at position 3 has id 4"},
        RuleCase{"AreaRewardThatDoesNotExist",
                 [](ContentSet& c) { c.map.MapArea[2].ClearanceReward = -1; },
                 "list_map: mapArea[2].clearance_reward: item -1 is not in list_merge_items "
                 "({items} items)"},
        RuleCase{"ShedPeriodZero",
                 [](ContentSet& c) { c.map.Buildings[0].CooldownTimeInSeconds[4] = 0; },
                 "list_map: buildings[0].cooldown_time_in_seconds[4]: a refresh period must be "
                 "above 0 seconds"},
        RuleCase{"ShedSlotsPerLevelMissing",
                 [](ContentSet& c) { c.map.Buildings[0].InventorySlots.pop_back(); },
                 "list_map: buildings[0].inventory_slots: has {shedLevelsLess1} entries for "
                 "{shedLevels} "
                 "levels"},
        RuleCase{"ShedUnlockedByAnUnknownArea",
                 [](ContentSet& c) { c.map.Buildings[0].BuildingMapAreaUnlock = 30; },
                 "list_map: buildings[0].building_map_area_unlock: area 30 is not in mapArea"},
        RuleCase{"BuildingIdNotItsPosition",
                 [](ContentSet& c) { c.map.Buildings[0].BuildingId = 1; },
                 "list_map: buildings[0].building_id: building at position 0 has id 1"},
        RuleCase{
            "DailyOfferWithMaximumZero",
            [](ContentSet& c) { c.storeSettings.DailyShopOffers[3].DailyShopMaxItemCount = 0; },
            "list_store: daily_shop_offers[3].daily_shop_max_item_count: must be at least 1 "
            "(an offer with 0 is redrawn without end)"},
        RuleCase{"WheelOptionThatDoesNotExist",
                 [](ContentSet& c) { c.storeSettings.SpinningWheel[7].Options[0].ItemId = 999; },
                 "list_store: spinning_wheel[7].options[0].item_id: item 999 is not in "
                 "list_merge_items ({items} items)"}),
    [](const testing::TestParamInfo<RuleCase>& info) { return std::string(info.param.name); });

// Ids are positions, so the piggy bank (140) is missing only from a catalogue cut back to fewer
// items; the later items' references break with it, and among the lines are the piggy bank's own
// and those of the coins it made.
TEST(ContentRuleFixedItems, ACatalogueEndingBeforeThePiggyBankNamesIt) {
    ContentSet c = LoadBuiltInContent();
    c.mergeItems.MergeItemsData.resize(140);
    for (auto& branch : c.mergeTree.MergeTreeData)
        std::erase_if(branch.BranchItems, [](int id) { return id >= 140; });
    const std::vector<std::string> lines = Lines(CheckContent(c));
    for (const char* line :
         {"list_merge_items: mergeItems[135].comes_from[0].origin_id: item 140 is not in "
          "list_merge_items (140 items)",
          "list_merge_items: mergeItems[136].comes_from[0].origin_id: item 140 is not in "
          "list_merge_items (140 items)",
          "list_merge_items: mergeItems: item 140 (the piggy bank) is missing"})
        EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
}

// The expected lines are stored in the same folder as the broken content. To change a rule's
// wording or order, update that text file along with the check.
TEST(ContentFolderCheck, BrokenRulesFixturePrintsOneLinePerProblem) {
    const auto folder = CatalogueFixture("broken_rules");
    EXPECT_EQ(Lines(CheckContentFolder(folder)), FileLines(folder / "expected_problems.txt"));
}

TEST(ContentFolderCheck, UnreadableFilesNameTheirPlace) {
    // Device copies carry no extension; one is missing, the others do not parse.
    const auto folder = CatalogueFixture("unreadable");
    // Failures to read or parse come back through the same list as broken rules, so one comparison
    // covers them.
    EXPECT_EQ(Lines(CheckContentFolder(folder)), FileLines(folder / "expected_problems.txt"));
}

struct ToolRun {
    // Stays at -1 if the tool could not be started through the pipe or did not end by exiting, so
    // it cannot be mistaken for a real exit code of 0 or 1.
    int exitCode = -1;
    std::string output;
};

// Runs the built tool through the shell and waits for it to end. The shell splits the arguments at
// spaces, so paths passed in must not contain any. Error output is discarded; only standard output
// is captured.
ToolRun RunContentTool(const std::string& arguments) {
    const std::string command =
        std::string(WAGTIDE_BINARY_DIR) + "/app/wagtide-content " + arguments + " 2>/dev/null";
    ToolRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    char buffer[4096];
    // Appends exactly the n bytes read, since the buffer has no terminating zero. A count of 0
    // means the end of the output or a read error and ends the loop.
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        run.output.append(buffer, n);
    // pclose returns a wait status, not the exit code, so it has to be unpacked: a tool that exits
    // with 1 gives 1 here, while one ended by a signal gives -1. If the binary does not exist, the
    // shell itself exits with 127.
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST(ContentTool, BuiltInSetExitsZero) {
    const std::string source = WAGTIDE_SOURCE_DIR;
    const ToolRun run = RunContentTool("check " + source + "/content/JsonFiles --localization " +
                                       source + "/content/localization --pictures " + source +
                                       "/assets/pictures --scenes " + source + "/content/scenes");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    const ContentSet content = LoadBuiltInContent();
    EXPECT_EQ(run.output, "content ok: " + BuiltInItemCount() + " items, " +
                              std::to_string(content.mergeTree.MergeTreeData.size()) +
                              " branches, 5 puppies, 10 map areas, 1 buildings\n");
}

TEST(ContentTool, BrokenFixtureExitsNonZeroWithTheProblemLines) {
    const auto folder = CatalogueFixture("broken_rules");
    const ToolRun run = RunContentTool("check " + folder.string());
    EXPECT_EQ(run.exitCode, 1);
    // The tool prints warnings ahead of the problems. The problem file does not contain the
    // warning, because CheckContentFolder is compared with the same file and returns problems
    // only. The fallback "?" keeps an unreadable file from counting as an empty list.
    EXPECT_EQ(run.output,
              "warning: list_store: store_iap_purchase_options: has no Coins group\n" +
                  engine::Files::ReadText(folder / "expected_problems.txt").value_or("?"));
}

TEST(ContentTool, WarningsArePrintedAndTheSetPasses) {
    // Works on a copy, so the edit below never touches the content in the source tree.
    const testsupport::TempDir temp("content-warnings");
    const auto folder = temp.Path();
    std::filesystem::copy(BuiltInContentFolder(), folder, std::filesystem::copy_options::recursive);
    auto store = nlohmann::json::parse(*engine::Files::ReadText(folder / "list_store.json"));
    // Entry 1 is the Coins group, the same one the NoCoinPacks case removes in memory.
    store["store_iap_purchase_options"].erase(1);
    engine::Files::WriteTextAtomically(folder / "list_store.json", store.dump());
    const ToolRun run = RunContentTool("check " + folder.string());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // Searching backwards from position 0 can only match at the very start, so this is a test for
    // a prefix: 0 if the output begins with the text, npos otherwise. The counts after "content
    // ok: " are left open.
    EXPECT_EQ(run.output.rfind("warning: list_store: store_iap_purchase_options: has no Coins "
                               "group\ncontent ok: ",
                               0),
              0u)
        << run.output;
}

TEST(ContentTerms, MissingOrEmptyTermsAreNamed) {
    const ContentSet content = LoadBuiltInContent();
    std::map<std::string, std::string> terms;
    // Starts from a complete translation, so the two edits below are the only causes of a report.
    for (const auto& term : ContentTerms(content)) terms[term] = "text";
    terms.erase("MERGEITEMS/b16_i06_title");
    // The key stays but its text is empty, which has its own message, distinct from a missing key.
    // The missing item title is reported first although the map sorts MAP before MERGEITEMS, so
    // the report does not follow the map's order.
    terms["MAP/tool_shed"] = "";
    EXPECT_EQ(Lines(CheckTerms(content, terms, "fr.json")),
              (std::vector<std::string>{"fr.json: MERGEITEMS/b16_i06_title: the term is missing",
                                        "fr.json: MAP/tool_shed: the term has no text"}));
}

TEST(ContentTerms, ItemTitlesUseBranchAndLevelWithTwoDigits) {
    const ContentSet content = LoadBuiltInContent();
    const auto terms = ContentTerms(content);
    // Stops the test if the list is too short, because the fixed positions up to 140 below are
    // read without a bounds check.
    ASSERT_GE(terms.size(), 141u);
    EXPECT_EQ(terms[0], "MERGEITEMS/b00_i00_title");
    // The item titles come first, each at the position of its item id. Item 21 is level 11 of
    // branch 1, so its title reads b01_i11, with both numbers padded to two digits.
    EXPECT_EQ(terms[21], "MERGEITEMS/b01_i11_title");
    EXPECT_EQ(terms[140], "MERGEITEMS/b14_i07_title");
    // The terms after the item titles are looked up by name, so their order is free to change.
    EXPECT_NE(std::find(terms.begin(), terms.end(), "MERGETREE/toys"), terms.end());
    EXPECT_NE(std::find(terms.begin(), terms.end(), "PUPPIES/puppy_4_description"), terms.end());
    EXPECT_NE(std::find(terms.begin(), terms.end(), "MAP/area_1_description"), terms.end());
}

TEST(ItemPictures, AnItemWithoutPictureIsNamed) {
    const ContentSet content = LoadBuiltInContent();
    std::set<std::string> names;
    for (std::size_t id = 0; id < content.mergeItems.MergeItemsData.size(); ++id)
        names.insert("item_" + std::to_string(id));
    names.erase("item_119");
    EXPECT_EQ(Lines(CheckItemPictures(content, names, "items.json")),
              std::vector<std::string>{"items.json: item_119: item 119 has no picture"});
}

// The download path checks a fetched text together with the other files it would join.
TEST(ReadContentFile, ReplacesOneFileOrLeavesTheSetAlone) {
    ContentSet content = LoadBuiltInContent();
    auto map = nlohmann::json::parse(
        engine::Files::ReadText(BuiltInContentFolder() / "list_map.json").value());
    map["jsonLastUpdate"] = 7;
    map["mapArea"][1]["clearance_reward"] = 999;
    ASSERT_FALSE(ReadContentFile(content, "list_map", map.dump()));
    EXPECT_EQ(content.map.JsonLastUpdate, 7);
    EXPECT_EQ(Lines(CheckContent(content)),
              std::vector<std::string>{
                  WithBuiltInFigures("list_map: mapArea[1].clearance_reward: item 999 is not in "
                                     "list_merge_items ({items} items)")});

    const auto error = ReadContentFile(content, "list_store", "{\"spinning_wheel\": 3}");
    ASSERT_TRUE(error);
    EXPECT_EQ(error->ToString(), "list_store: spinning_wheel: expected a list, found a number");
    EXPECT_EQ(content.storeSettings.SpinningWheel.size(), 8u);

    EXPECT_TRUE(ReadContentFile(content, "list_everything", "{}"));
    ASSERT_FALSE(ReadContentFile(content, "list_last_updates", R"({"wagtideMapLastUpdate": 3})"));
    EXPECT_EQ(content.lastUpdates->WagtideMapLastUpdate, 3);
}

}  // namespace
}  // namespace wagtide
