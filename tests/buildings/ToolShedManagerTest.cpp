#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/BoardFixture.h"
#include "board/ScriptedRandom.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/localization/Localization.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "game/buildings/MapBuildingManager.h"
#include "game/buildings/MapInventoryItemViewManager.h"
#include "game/buildings/ToolShedManager.h"
#include "game/buildings/ToolShedScreenBuilder.h"
#include "game/save/JsonPlayerData.h"
#include "game/ui/popups/PopUpManager.h"

namespace wagtide::testing {
namespace {

// Seconds per item at levels 0 and 1. The production cases are written out for 100, and the
// expected pace label for 100 and 60, so those literals have to change along with these constants.
constexpr int kPeriod0 = 100;
constexpr int kPeriod1 = 60;
constexpr int kEnergyCost = 2;

// A shed of three levels: 2, 4 then 5 slots; level 0 makes bones of two kinds.
Building MakeShed() {
    Building shed;
    shed.BuildingId = 0;
    shed.BuildingName = "tool_shed";
    // Area 0 and node 1 are the pair that UnlockShedNode writes and that the unlock test passes to
    // CheckWhetherToUnlockBuilding; the shed opens only if they agree.
    shed.BuildingMapAreaUnlock = 0;
    shed.BuildingMapAreaNodeUnlock = 1;
    shed.CooldownTimeInSeconds = {kPeriod0, kPeriod1, 30};
    // The index is the upgrade level and the value is a total, not an addition: going from 2 to 4
    // opens slots 2 and 3, and going from 4 to 5 opens slot 4.
    shed.InventorySlots = {2, 4, 5};
    shed.SpawnEnergyCost = kEnergyCost;
    // A level lists its products with their chances, then the price of leaving it, in points and
    // in gems: 3 heart points or 30 gems lead from level 0 to 1, and 5 mind points or 50 gems from
    // 1 to 2.
    LevelSetting level0{{{items::kBone0, 50}, {items::kBone1, 50}}, CostType::Heart, 3, 30};
    LevelSetting level1{{{items::kBone1, 50}, {items::kShell0, 50}}, CostType::Mind, 5, 50};
    // No level follows this one, so its zero prices are not an offer of a free upgrade; the screen
    // hides the upgrade panel here.
    LevelSetting level2{{{items::kShell1, 100}}, CostType::Body, 0, 0};
    shed.LevelSettings = {level0, level1, level2};
    return shed;
}

// The shed and its screen beside a real board, on the manual clock; the save unlocks the shed's
// node unless a test says otherwise.
class ToolShedTest : public BoardFixture {
  protected:
    void SetUp() override {
        // The base class has to go first, because the save, the scene root, the canvas and the
        // grid used below come from it.
        BoardFixture::SetUp();
        // The texts are loaded because the tests here compare wording such as "Level 2" and not
        // term keys.
        engine::Localizer().Load(std::filesystem::path(WAGTIDE_SOURCE_DIR) / "content" /
                                 "localization");
        // The shed is the only building, so its saved record can be read as
        // `PlayerBuildings->at(0)` throughout.
        gameData.map.Buildings = {MakeShed()};
        Save().PlayerCurrentEnergy = 50;
        Save().PlayerCurrentGems = 40;
        // Upgrades without gems are paid from a puppy's points, so the save needs one; the upgrade
        // test sets its points through front().
        Save().PlayerPuppies = std::vector<PlayerPuppy>{PlayerPuppy{}};
        UnlockShedNode(true);
        popUps = root->CreateChild("PopUps")->AddComponent<PopUpManager>();
        BuildPopUpPanel(canvas, *popUps);
        shed = root->CreateChild("Shed")->AddComponent<ToolShedManager>();
        BuildToolShedScreen(canvas, *shed);
        // The shed draws its products from the same scripted source as the tests, so a pushed
        // value decides what it makes.
        shed->random = &rolls;
        buildings = root->CreateChild("Buildings")->AddComponent<MapBuildingManager>();
        buildings->mapBuildings = {shed};
    }

    // Replaces the whole list of areas with one area holding one node, so it can be called again
    // in the middle of a test. It changes only the save; the building manager learns of it on
    // loading or through CheckWhetherToUnlockBuilding.
    void UnlockShedNode(bool unlocked) {
        PlayerMapArea area;
        area.MapAreaId = 0;
        PlayerMapAreaNode node;
        node.MapAreaNodeId = 1;
        node.MapAreaNodeUnlocked = unlocked;
        area.MapAreaNodes = std::vector<PlayerMapAreaNode>{node};
        Save().PlayerMapAreas = std::vector<PlayerMapArea>{area};
    }

    // Hands out plain pointers to things the fixture goes on owning. `&Save()` is the live data,
    // so what the shed writes is what the tests read back.
    BuildingServices Services() {
        BuildingServices services;
        services.gameData = &gameData;
        services.mergeGridManager = grid;
        services.currencyManager = currencyManager.get();
        services.timeManager = timeManager.get();
        services.jsonPlayerData = &Save();
        services.jsonPlayerDataManager = saveManager.get();
        services.popUpManager = popUps;
        services.mergeItemAnimationManager = animations;
        return services;
    }

    // The board (every panel free unless given), then the buildings as the map loads them.
    void Start(std::vector<PlayerDataMergeItem> board = {}) {
        // An empty list stands for 63 free panels, numbered 0 to 62. A test that wants a full
        // board passes 63 occupied slots itself.
        if (board.empty()) {
            for (int panel = 0; panel < 63; ++panel) {
                board.push_back(Slot(panel, items::kBone0, ItemLockStatus::Unlocked, true));
            }
        }
        LoadBoard(board);
        buildings->LoadMapBuildings(Services(), nullptr);
    }

    // The optional must hold a building by the time this is called, which Start() sees to.
    const std::vector<InventorySlot>& Slots() {
        return *Save().PlayerBuildings->at(0).InventorySlots;
    }
    std::vector<bool> Filled() {
        std::vector<bool> filled;
        for (const auto& slot : Slots()) filled.push_back(slot.ContainsItem);
        return filled;
    }
    void Advance(double seconds) { clock->Advance(seconds); }
    // Reads the files through a separate manager, so a change that was made in memory but not
    // written does not show up. The data is returned by value and outlives the local reader.
    JsonPlayerData OnDisk() {
        JsonPlayerDataManager reader{*files, *clock, random};
        reader.LoadJsonFiles();
        return reader.GetJsonPlayerData();
    }
    std::vector<std::string> Looks() {
        std::vector<std::string> looks;
        for (auto* view : shed->inventoryItems) looks.push_back(view->Look());
        return looks;
    }

    // These point at components living on scene objects made in SetUp, so the fixture does not
    // delete them.
    PopUpManager* popUps = nullptr;
    ToolShedManager* shed = nullptr;
    MapBuildingManager* buildings = nullptr;
    engine::LogCapture log;
};

TEST_F(ToolShedTest, TheFirstLoadCreatesTheRecordWithEverySlotHoldingAnItem) {
    const std::int64_t now = clock->UnixSeconds();
    Start();
    ASSERT_TRUE(Save().PlayerBuildings.has_value());
    const PlayerBuilding& record = Save().PlayerBuildings->at(0);
    EXPECT_EQ(record.UpgradeLevel, 0);
    EXPECT_EQ(record.LastRefresh, now);
    EXPECT_EQ(Filled(), std::vector<bool>(5, true));
    // Slots 2 and 3 open at level 1 (shown as "Level 2"), slot 4 at level 2.
    EXPECT_EQ(Looks(), (std::vector<std::string>{"item", "item", "locked", "locked", "locked"}));
    EXPECT_EQ(shed->inventoryItems[2]->lockedText->Text(), "Level 2");
    EXPECT_EQ(shed->inventoryItems[4]->lockedText->Text(), "Level 3");
    EXPECT_TRUE(shed->IsFull());
    shed->InventoryButtonClicked(0);
    EXPECT_FALSE(shed->IsFull());
    Advance(kPeriod0);
    EXPECT_TRUE(shed->IsFull()) << "the period ran: full as of now, made at the next look";
    EXPECT_FALSE(Slots()[0].ContainsItem);
    ASSERT_EQ(buildings->GetBuildingFullStates().size(), 1u);
    EXPECT_TRUE(buildings->GetBuildingFullStates()[0].Full);
}

// A shed saved earlier with its two unlocked slots as given, last refreshed `secondsAgo` ago.
void SaveShed(JsonPlayerData& save, std::int64_t now, std::vector<bool> filled,
              std::int64_t secondsAgo) {
    PlayerBuilding record;
    record.LastRefresh = now - secondsAgo;
    record.InventorySlots = std::vector<InventorySlot>(5);
    for (std::size_t i = 0; i < record.InventorySlots->size(); ++i) {
        InventorySlot& slot = (*record.InventorySlots)[i];
        slot.ContainsItem = i >= 2 || filled[i];
        slot.InventorySlotMergeItemContained = NewItemRecord(items::kBone0);
    }
    save.PlayerBuildings = std::vector<PlayerBuilding>{record};
}

TEST_F(ToolShedTest, ItemsMadeWhileTheGameWasClosedAreOnDiskOnceTheShedLoads) {
    // Two and a half periods away: both empty slots fill, drawn 10 then 90.
    SaveShed(Save(), clock->UnixSeconds(), {false, false}, 250);
    rolls.Push(10);
    rolls.Push(90);
    Start();
    EXPECT_EQ(Filled(), std::vector<bool>(5, true));
    EXPECT_EQ(Slots()[0].InventorySlotMergeItemContained->ItemId, items::kBone0);
    EXPECT_EQ(Slots()[1].InventorySlotMergeItemContained->ItemId, items::kBone1);
    EXPECT_EQ(Save().PlayerBuildings->at(0).LastRefresh, clock->UnixSeconds() - 50);
    // A kill now loses nothing: the draws are on disk, so the next start cannot draw again.
    EXPECT_EQ(OnDisk().PlayerBuildings, Save().PlayerBuildings);
    shed->InventoryButtonClicked(1);
    EXPECT_EQ(ItemIdOn(0), items::kBone1);
}

TEST_F(ToolShedTest, DrawsOfTheFirstLoadAreOnDiskAtOnce) {
    Start();
    ASSERT_TRUE(OnDisk().PlayerBuildings.has_value());
    EXPECT_EQ(OnDisk().PlayerBuildings, Save().PlayerBuildings);
}

TEST_F(ToolShedTest, AnItemTheContentNoLongerHasIsDroppedAtLoadAndWhenCollected) {
    constexpr int kGone = 9999;
    SaveShed(Save(), clock->UnixSeconds(), {true, true}, 0);
    Save().PlayerBuildings->at(0).InventorySlots->at(0).InventorySlotMergeItemContained->ItemId =
        kGone;
    Start();
    EXPECT_FALSE(Slots()[0].ContainsItem);
    EXPECT_TRUE(log.ContainsError("slot 0 held merge item 9999, which the content no longer has"));
    EXPECT_FALSE(OnDisk().PlayerBuildings->at(0).InventorySlots->at(0).ContainsItem);

    // A content update while the game runs: the tap drops the item and takes no energy.
    PlayerDataMergeItem& second =
        *Save().PlayerBuildings->at(0).InventorySlots->at(1).InventorySlotMergeItemContained;
    second.ItemId = kGone;
    shed->InventoryButtonClicked(1);
    EXPECT_FALSE(Slots()[1].ContainsItem);
    EXPECT_EQ(Save().PlayerCurrentEnergy, 50);
    EXPECT_EQ(ItemOn(0), nullptr) << "nothing reached the board";
    EXPECT_TRUE(log.ContainsError("slot 1 holds merge item 9999, which the content no longer has"));
    EXPECT_FALSE(OnDisk().PlayerBuildings->at(0).InventorySlots->at(1).ContainsItem);
    EXPECT_EQ(shed->inventoryItems[1]->Look(), "empty");
}

TEST_F(ToolShedTest, CollectingPutsTheItemOnTheBoardForEnergyAndWritesTheSave) {
    Start();
    // The product was drawn, so its id is read from the slot while the item is still there instead
    // of being written as a constant.
    const int itemId = Slots()[0].InventorySlotMergeItemContained->ItemId;
    // Forty seconds pass with the shed full. If the stamp stayed at the start, they would count
    // towards the next item although there was no slot to make it in.
    const std::int64_t collectedAt = clock->UnixSeconds() + 40;
    Advance(40);
    shed->InventoryButtonClicked(0);
    EXPECT_FALSE(Slots()[0].ContainsItem);
    EXPECT_EQ(Save().PlayerCurrentEnergy, 50 - kEnergyCost);
    EXPECT_EQ(ItemIdOn(0), itemId);
    ExpectBoardConsistent();
    // The shed was full: its period starts at the collect.
    EXPECT_EQ(Save().PlayerBuildings->at(0).LastRefresh, collectedAt);
    const JsonPlayerData disk = OnDisk();
    EXPECT_FALSE(disk.PlayerBuildings->at(0).InventorySlots->at(0).ContainsItem);
    EXPECT_EQ(disk.PlayerCurrentEnergy, 50 - kEnergyCost);

    // A second collect does not restart the period.
    Advance(30);
    shed->InventoryButtonClicked(1);
    EXPECT_EQ(Save().PlayerBuildings->at(0).LastRefresh, collectedAt);
    // Locked and empty slots give nothing.
    shed->InventoryButtonClicked(0);
    shed->InventoryButtonClicked(3);
    // Two paid collects at 2 each leave 46. Slot 0 is empty by now, while slot 3 does hold an item
    // but opens only at level 1, so a press has to look at the level as well as at ContainsItem.
    EXPECT_EQ(Save().PlayerCurrentEnergy, 50 - 2 * kEnergyCost);
}

TEST_F(ToolShedTest, AFullBoardOrTooLittleEnergyTakesNothing) {
    std::vector<PlayerDataMergeItem> full;
    for (int panel = 0; panel < 63; ++panel) full.push_back(Slot(panel, items::kShell2));
    Start(full);
    shed->InventoryButtonClicked(0);
    EXPECT_TRUE(Slots()[0].ContainsItem) << "the item waits in its slot";
    EXPECT_EQ(Save().PlayerCurrentEnergy, 50) << "no energy is taken on a full board";
    EXPECT_TRUE(popUps->IsShown());

    // Freeing a panel removes the first obstacle, so the second refusal comes from energy alone: 1
    // is less than the cost of 2.
    grid->DisableMergeItem(ItemOn(5));
    Save().PlayerCurrentEnergy = 1;
    shed->InventoryButtonClicked(0);
    EXPECT_TRUE(Slots()[0].ContainsItem);
    EXPECT_EQ(Save().PlayerCurrentEnergy, 1);
}

TEST_F(ToolShedTest, UpgradingPaysFillsTheEmptySlotsOpensNewOnesAndWritesTheSave) {
    Start();
    // Empties slot 0 so that the upgrade can be seen to fill it again with no time passing.
    shed->InventoryButtonClicked(0);
    shed->UpgradeToolShedViaNonGemsAttempt();
    EXPECT_EQ(shed->Level(), 0) << "no heart points yet";
    // Exactly the price of level 0, so the payment must be accepted and leave 0 points.
    Save().PlayerPuppies->front().puppyCurrentHeartPoints = 3;
    shed->UpgradeToolShedViaNonGemsAttempt();
    EXPECT_EQ(shed->Level(), 1);
    EXPECT_EQ(Save().PlayerPuppies->front().puppyCurrentHeartPoints, 0);
    EXPECT_EQ(Filled(), std::vector<bool>(5, true));
    EXPECT_EQ(Looks(), (std::vector<std::string>{"item", "item", "item", "item", "locked"}));
    EXPECT_EQ(OnDisk().PlayerBuildings->at(0).UpgradeLevel, 1);
    // After the upgrade the screen has to offer the price of leaving level 1, mind points or 50
    // gems, and no longer the one just paid.
    EXPECT_EQ(shed->nonGemImage->Picture(), "mind");
    EXPECT_EQ(shed->upgradeGemPrice->Text(), "50");

    shed->UpgradeToolShedViaGemsAttempt();
    EXPECT_EQ(shed->Level(), 1) << "40 gems do not pay 50";
    Save().PlayerCurrentGems = 50;
    shed->UpgradeToolShedViaGemsAttempt();
    EXPECT_EQ(shed->Level(), 2);
    EXPECT_EQ(Save().PlayerCurrentGems, 0);
    EXPECT_FALSE(shed->toolShedUpgradePanel->ActiveSelf()) << "the top level has no upgrade";
    EXPECT_EQ(shed->spawnTimeText->Text().find("After upgrade"), std::string::npos);
    // There is no level 3 to go to, so an attempt that does not come through the hidden panel must
    // also leave the level at 2.
    shed->UpgradeToolShedViaGemsAttempt();
    EXPECT_EQ(shed->Level(), 2);
}

TEST_F(ToolShedTest, TheShedOpensOnlyOnceItsNodeIsUnlockedAndShowsItsLevelAndPace) {
    UnlockShedNode(false);
    Start();
    EXPECT_TRUE(buildings->activeMapBuildings.empty());
    buildings->ShowBuildingAttempt(0);
    EXPECT_FALSE(shed->toolShedCanvas->ActiveSelf());

    UnlockShedNode(true);
    buildings->CheckWhetherToUnlockBuilding(0, 1);
    ASSERT_EQ(buildings->activeMapBuildings.size(), 1u);
    buildings->CheckWhetherToUnlockBuilding(0, 1);
    EXPECT_EQ(buildings->activeMapBuildings.size(), 1u) << "unlocking again changes nothing";
    buildings->ShowBuildingAttempt(1);
    EXPECT_FALSE(shed->toolShedCanvas->ActiveSelf());
    buildings->ShowBuildingAttempt(0);
    EXPECT_TRUE(shed->toolShedCanvas->ActiveSelf());
    EXPECT_EQ(shed->toolShedLevelText->Text(), "Level 1");
    EXPECT_EQ(shed->spawnTimeText->Text(), "New item every 1 min 40 s\nAfter upgrade: 1 min");
    EXPECT_EQ(shed->nonGemPrice->Text(), "3");
    EXPECT_EQ(shed->toolShedIcon->Picture(), "tool_shed_0");
}

TEST_F(ToolShedTest, TheOpenScreenCountsDownOnTheFirstEmptySlot) {
    Start();
    // The shed was full, so this collect also starts the period, and the new item is due exactly
    // 100 seconds later.
    shed->InventoryButtonClicked(1);
    buildings->ShowBuildingAttempt(0);
    EXPECT_EQ(shed->inventoryItems[1]->Look(), "loading");
    for (int second = 0; second < kPeriod0; ++second) {
        Advance(1);
        // Neither the clock nor the routines run by themselves here. The clock moves first, so the
        // tick sees the new time, and the hundredth pass completes the period.
        engine::Routines().Tick();
    }
    EXPECT_TRUE(Slots()[1].ContainsItem) << "the period ran out while the screen was open";
    EXPECT_EQ(shed->inventoryItems[1]->Look(), "item");
}

TEST_F(ToolShedTest, ThePreviewShowsTheNextLevelsNewProductsLocked) {
    Start();
    shed->LoadAndSetGenerationItems();
    // Level 1 makes kBone1 and kShell0, which gives two previews. kBone1 is already a product of
    // level 0 and so is not locked; kShell0 comes with upgrade level 1, which the label counts as
    // 2.
    ASSERT_EQ(shed->mapGenerationItems.size(), 2u);
    EXPECT_FALSE(shed->mapGenerationItems[0]->Locked()) << "bone 1 is made already";
    EXPECT_TRUE(shed->mapGenerationItems[1]->Locked());
    EXPECT_EQ(shed->mapGenerationItems[1]->levelText->Text(), "Level 2");
}

}  // namespace
}  // namespace wagtide::testing
