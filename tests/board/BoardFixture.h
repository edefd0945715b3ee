#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "board/ScriptedRandom.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Random.h"
#include "engine/headless/HeadlessHost.h"
#include "game/board/BoardTasks.h"
#include "game/board/DragAndDropManager.h"
#include "game/board/MergeGridLoader.h"
#include "game/board/MergeGridManager.h"
#include "game/board/MergeGridNavigationManager.h"
#include "game/board/MergeItemAnimationManager.h"
#include "game/board/MergeItemManager.h"
#include "game/board/MergeItemPanelManager.h"
#include "game/board/MergeItemViewManager.h"
#include "game/board/ReadyToSpawnManager.h"
#include "game/board/ReadyToSpawnViewManager.h"
#include "game/board/SelectionManager.h"
#include "game/board/hints/MergeGridHighlightManager.h"
#include "game/board/timers/TimeManager.h"
#include "game/catalogue/GameData.h"
#include "game/inventory/InventoryManager.h"
#include "game/progression/CurrencyManager.h"
#include "game/save/JsonPlayerData.h"
#include "game/save/JsonPlayerDataManager.h"
#include "game/save/PlayerDataMergeItem.h"
#include "game/services/BoardSounds.h"

namespace engine {
class SceneObject;
}

namespace wagtide {

namespace testing {

// Item ids of the small test catalogue.
namespace items {
// Branch 0, five plain levels.
inline constexpr int kBone0 = 0, kBone1 = 1, kBone2 = 2, kBone3 = 3, kBone4 = 4;
// Branch 1: generators. Level 0 holds 2 cycles of 3 taps, costs 2 energy, recharges in 100 s.
inline constexpr int kBasket0 = 5, kBasket1 = 6;
// Branch 2: coin consumables (5 and 12 coins), 2 cycles of 4 for the count rule.
inline constexpr int kCoins0 = 7, kCoins1 = 8;
// Branch 3: a limited generator (4 taps in all) and its next level.
inline constexpr int kLimited0 = 9, kLimited1 = 10;
// Branch 14: no merge rewards.
inline constexpr int kShell0 = 11, kShell1 = 12, kShell2 = 13;
// Single-item consumables of other kinds (branch 4).
inline constexpr int kEnergyDrink = 14, kGemStone = 15, kXpStar = 16, kHourglass = 17;
inline constexpr int kCount = 18;
}  // namespace items

// Counts what the board told its collaborators.
struct RecordingSounds : BoardSounds {
    void PlaySpawnSound() override { ++spawns; }
    void PlayMergeSound(int level) override { mergeLevels.push_back(level); }
    void PlayDropSound() override { ++drops; }
    int spawns = 0;
    int drops = 0;
    std::vector<int> mergeLevels;
};

struct RecordingTasks : BoardTasks {
    void CheckQuestUpdates() override { ++checks; }
    int checks = 0;
};

struct RecordingHighlights : MergeGridHighlightManager {
    void LoadMergeGridHighlightData(GameData*, std::vector<MergeItemInField>*, JsonPlayerData*,
                                    DragAndDropManager*) override {}
    void AddHighlightPossibility(int id) override { possibilities.push_back(id); }
    void MergeItemRemoved(MergeItemManager* item) override { removed.push_back(item); }
    std::vector<int> possibilities;
    std::vector<MergeItemManager*> removed;
};

struct AcceptingInventory : InventoryManager {
    bool AddItemToInventory(const PlayerDataMergeItem& record) override {
        if (!accept) return false;
        stored.push_back(record);
        return true;
    }
    bool accept = true;
    std::vector<PlayerDataMergeItem> stored;
};

// A record for a slot of the board list.
PlayerDataMergeItem Slot(int panelId, int itemId, ItemLockStatus lock = ItemLockStatus::Unlocked,
                         bool disabled = false, int totalSpawnCount = 0);

// A 7 × 9 board in a scene, with the real board managers, the clock and the currencies, over
// the small catalogue above. Call LoadBoard with the slots of the save.
class BoardFixture : public ::testing::Test {
  protected:
    BoardFixture();
    ~BoardFixture() override;
    void SetUp() override;
    void TearDown() override;

    void LoadBoard(const std::vector<PlayerDataMergeItem>& slots);

    // Every invariant of the board model: objects, slots, panels and the index agree.
    void ExpectBoardConsistent() const;
    // Every running animation jumps to its end.
    void FinishAnimations() const;

    JsonPlayerData& Save() const;
    PlayerDataMergeItem& Record(const MergeItemManager* item) const;
    MergeItemManager* ItemOn(int panelId) const;
    int ItemIdOn(int panelId) const;
    int ActiveCount() const;
    const std::vector<PlayerDataMergeItem>& Queue() const;

    static GameData MakeCatalogue();

    // The engine with no window; frames run only when a test steps them.
    std::unique_ptr<engine::HeadlessHost> host;
    std::filesystem::path folder;
    engine::ManualClock* clock = nullptr;
    engine::SeededRandom random{42};
    ScriptedRandom rolls;
    std::unique_ptr<engine::Files> files;
    std::unique_ptr<JsonPlayerDataManager> saveManager;
    GameData gameData;

    RecordingSounds sounds;
    RecordingTasks tasks;
    RecordingHighlights highlights;
    AcceptingInventory inventory;
    // The bag the board stores into: the accepting one above unless a test sets its own.
    InventoryManager* inventoryManager = &inventory;

    engine::SceneObject* canvas = nullptr;
    engine::SceneObject* root = nullptr;
    std::vector<MergeItemPanelManager*> panels;
    MergeGridManager* grid = nullptr;
    MergeGridLoader* loader = nullptr;
    MergeGridNavigationManager* navigation = nullptr;
    SelectionManager* selection = nullptr;
    ReadyToSpawnManager* readyToSpawn = nullptr;
    ReadyToSpawnViewManager* readyToSpawnView = nullptr;
    DragAndDropManager* dragAndDrop = nullptr;
    // Drop targets beside the board that LoadBoard hands to the drag (none unless a test sets
    // them first).
    DropPanelEventHandler* inventoryDrop = nullptr;
    DropPanelEventHandler* puppyDrop = nullptr;
    MergeItemAnimationManager* animations = nullptr;
    std::unique_ptr<TimeManager> timeManager;
    std::unique_ptr<CurrencyManager> currencyManager;
};

}  // namespace testing
}  // namespace wagtide
