#include "board/BoardFixture.h"

#include <algorithm>
#include <set>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "game/board/DragAndDropManager.h"
#include "game/board/MergeBoardBuilder.h"
#include "game/board/MergeGridLoader.h"
#include "game/board/MergeGridManager.h"
#include "game/board/MergeGridNavigationManager.h"
#include "game/board/MergeItemAnimationManager.h"
#include "game/board/MergeItemManager.h"
#include "game/board/MergeItemPanelManager.h"
#include "game/board/MergeItemTemplate.h"
#include "game/board/ReadyToSpawnManager.h"
#include "game/board/ReadyToSpawnViewManager.h"
#include "game/board/SelectionManager.h"
#include "game/board/timers/TimeManager.h"
#include "game/progression/CurrencyManager.h"
#include "game/save/JsonPlayerDataManager.h"

namespace wagtide::testing {
namespace {

// Sets the identity fields only. Generator and Consumable start from this and add their own.
MergeItem Plain(int id, int branch, int level) {
    MergeItem item;
    item.ItemId = id;
    item.BranchId = branch;
    item.BranchItemId = level;
    return item;
}

Item Product(int id, int count, ItemLockStatus lock, int chance) {
    Item product;
    product.ItemId = id;
    product.ItemSpawnCount = count;
    product.ItemLockStatus = lock;
    product.ItemSpawnChance = chance;
    return product;
}

// For kBasket0 the numbers 2, 3, 2, 100 mean two cycles of three, an energy cost of 2 and a
// recharge of 100 seconds.
MergeItem Generator(int id, int branch, int level, int cycles, int perCycle, int cost,
                    int rechargeSeconds, std::vector<Item> table) {
    MergeItem item = Plain(id, branch, level);
    item.ItemSpawn = true;
    item.ItemSpawnCycleCount = cycles;
    item.ItemSpawnCycleReplenishAmount = perCycle;
    item.ItemSpawnEnergyCost = cost;
    item.ItemSpawnCycleRechargeTime = rechargeSeconds;
    item.ItemSpawnItems = std::move(table);
    return item;
}

MergeItem Consumable(int id, int branch, int level, ConsumableType type, int value) {
    MergeItem item = Plain(id, branch, level);
    item.Consumable = true;
    item.ConsumableType = type;
    item.ConsumableValue = value;
    return item;
}

// Returns a reference into the field, so it must not outlive it. A status other than Cobweb or
// Locked falls through to the unlocked list.
const std::vector<MergeItemManager*>& ListFor(const MergeItemInField& field, ItemLockStatus s) {
    if (s == ItemLockStatus::Cobweb) return field.cobwebMergeItemsInField;
    if (s == ItemLockStatus::Locked) return field.lockedMergeItemsInField;
    return field.unlockedMergeItemsInField;
}

}  // namespace

// Fields not set here, such as UnlockTimeStart, keep their defaults. The record is only a carrier:
// LoadBoard passes its fields on to the save manager.
PlayerDataMergeItem Slot(int panelId, int itemId, ItemLockStatus lock, bool disabled,
                         int totalSpawnCount) {
    PlayerDataMergeItem record;
    record.PanelId = panelId;
    record.ItemId = itemId;
    record.Disabled = disabled;
    record.ItemLockStatus = lock;
    record.TotalSpawnCount = totalSpawnCount;
    record.TimeUnlocked = true;
    // Created at the fixture clock's start, so a generator has not been recharging for ages.
    record.CooldownTime = static_cast<std::int64_t>(engine::ManualClock().UnixTime());
    return record;
}

// An item's id is also its index in the item list, so the list is sized first and filled by id.
// Keep ids and positions equal when adding an item.
GameData BoardFixture::MakeCatalogue() {
    using namespace items;
    GameData data;
    auto& list = data.mergeItems.MergeItemsData;
    list.resize(kCount);
    // Branch 0 starts at id 0, so here the id also serves as the level.
    for (int id : {kBone0, kBone1, kBone2, kBone3, kBone4}) list[id] = Plain(id, 0, id);
    // The three chances add up to 100. The products differ in count and lock status, so a test can
    // tell from the result which row was drawn.
    list[kBasket0] = Generator(kBasket0, 1, 0, 2, 3, 2, 100,
                               {Product(kBone0, 1, ItemLockStatus::Unlocked, 50),
                                Product(kBone1, 2, ItemLockStatus::Unlocked, 30),
                                Product(kBone2, 3, ItemLockStatus::Locked, 20)});
    list[kBasket1] = Generator(kBasket1, 1, 1, 3, 5, 1, 100,
                               {Product(kBone0, 1, ItemLockStatus::Unlocked, 100)});
    list[kCoins0] = Consumable(kCoins0, 2, 0, ConsumableType::Coins, 5);
    // Consumable leaves the cycle fields alone, so they are set afterwards: 2 cycles of 4 make 8.
    list[kCoins0].ItemSpawnCycleCount = 2;
    list[kCoins0].ItemSpawnCycleReplenishAmount = 4;
    list[kCoins1] = Consumable(kCoins1, 2, 1, ConsumableType::Coins, 12);
    list[kLimited0] = Generator(kLimited0, 3, 0, 10, 1, 1, 100,
                                {Product(kBone0, 1, ItemLockStatus::Unlocked, 100)});
    // Ten cycles of one would allow ten taps, so the total of 4 is what runs out first.
    list[kLimited0].LimitedSpawnCount = true;
    list[kLimited0].LimitedSpawnTotal = 4;
    list[kLimited1] = Plain(kLimited1, 3, 1);
    list[kShell0] = Plain(kShell0, 14, 0);
    list[kShell1] = Plain(kShell1, 14, 1);
    list[kShell2] = Plain(kShell2, 14, 2);
    list[kEnergyDrink] = Consumable(kEnergyDrink, 4, 0, ConsumableType::Energy, 10);
    list[kGemStone] = Consumable(kGemStone, 5, 0, ConsumableType::Gems, 3);
    list[kXpStar] = Consumable(kXpStar, 6, 0, ConsumableType::Xp, 7);
    list[kHourglass] = Consumable(kHourglass, 7, 0, ConsumableType::TimeSpeedup, 60);

    auto& tree = data.mergeTree.MergeTreeData;
    // The index is the branch id, and 14 is the highest in use. Branches 8 to 13 stay empty, which
    // leaves room for tests to add their own.
    tree.resize(15);
    tree[0].BranchItems = {kBone0, kBone1, kBone2, kBone3, kBone4};
    tree[1].BranchItems = {kBasket0, kBasket1};
    tree[2].BranchItems = {kCoins0, kCoins1};
    tree[3].BranchItems = {kLimited0, kLimited1};
    tree[4].BranchItems = {kEnergyDrink};
    tree[5].BranchItems = {kGemStone};
    tree[6].BranchItems = {kXpStar};
    tree[7].BranchItems = {kHourglass};
    tree[14].BranchItems = {kShell0, kShell1, kShell2};

    data.mergeSettings.MergeRewardByLevel = {0, 0, kCoins0, 0, 0};
    data.mergeSettings.CoinsSellValueByLevel = {1, 2, 5, 10, 40};
    data.mergeSettings.EnergyReplenishTimeInSeconds = 300;
    data.mergeSettings.PlayerPuppyStartingExperienceRequiredForLevel = {50, 100, 200};
    // Pictures are found by item id as well: entry 5 is "item_5", the picture of kBasket0.
    for (int id = 0; id < kCount; ++id)
        data.mergeItemImages.push_back("item_" + std::to_string(id));
    return data;
}

BoardFixture::BoardFixture() = default;
BoardFixture::~BoardFixture() = default;

void BoardFixture::SetUp() {
    engine::Log::SetEcho(false);
    panels.clear();
    sounds = RecordingSounds{};
    tasks = RecordingTasks{};
    highlights.possibilities.clear();
    highlights.removed.clear();
    inventory.accept = true;
    inventory.stored.clear();
    inventoryManager = &inventory;
    host = std::make_unique<engine::HeadlessHost>();
    clock = &host->Clock();
    folder = host->DataFolder();
    files = std::make_unique<engine::Files>(folder, folder / "res");
    saveManager = std::make_unique<JsonPlayerDataManager>(*files, *clock, random);
    saveManager->GetJsonPlayerData();
    gameData = MakeCatalogue();
    gameData.jsonPlayerData = &Save();
    gameData.jsonPlayerDataManager = saveManager.get();

    canvas = engine::SceneObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::CanvasScaler>();
    root = canvas->CreateChild("Board");
    root->SetSize({1080.0f, 1920.0f});
    MergeBoardOptions options;
    options.boardCanvas = canvas->GetComponent<engine::Canvas>();
    options.random = &random;
    MergeBoard board = BuildMergeBoard(root, options);
    board.board->SetAnchoredPosition({0.0f, -120.0f});
    panels = board.panels;
    grid = board.mergeGridManager;
    loader = board.mergeGridLoader;
    navigation = board.mergeGridNavigationManager;
    dragAndDrop = board.dragAndDropManager;
    animations = board.mergeItemAnimationManager;
    animations->animationPrefab = nullptr;
    selection = BuildSelectionPanel(root, {980.0f, 300.0f});
    selection->Object().SetAnchoredPosition({0.0f, 720.0f});
    readyToSpawn = BuildReadyToSpawnButton(root, 120.0f, &readyToSpawnView);
    readyToSpawn->Object().SetAnchoredPosition({-420.0f, -840.0f});

    grid->mergeGridHighlightManager = &highlights;
    grid->random = &rolls;
    selection->translate = [](const std::string& term) { return "[" + term + "]"; };
    readyToSpawn->readyToSpawnViewManager = readyToSpawnView;
    dragAndDrop->mergeGridManager = grid;

    timeManager = std::make_unique<TimeManager>(*clock);
    currencyManager = std::make_unique<CurrencyManager>();
}

void BoardFixture::TearDown() {
    // Tweens go first, so none is left running on objects that are about to disappear. Unlike in
    // FinishAnimations, they are not asked to jump to their end.
    engine::Tweens().KillAll();
    // The time manager points at the host's clock, so it is released before the host.
    timeManager.reset();
    currencyManager.reset();
    host.reset();
    engine::Scenes().Reset();
}

void BoardFixture::LoadBoard(const std::vector<PlayerDataMergeItem>& slots) {
    for (const PlayerDataMergeItem& s : slots) {
        saveManager->AddPlayerDataMergeItem(s.PanelId, s.ItemId, s.Disabled, s.ItemLockStatus,
                                            s.CooldownTime, s.TotalSpawnCount, s.UnlockTimeStart,
                                            s.TimeUnlocked);
    }
    JsonPlayerData& save = Save();
    currencyManager->energyCapLeft.Connect([this] { timeManager->CalculateEnergyReplenish(); });
    currencyManager->coinSpendAttempted.Connect([this] { selection->SetBaseTexts(); });
    currencyManager->LoadCurrencies(
        {.gameData = gameData, .jsonPlayerData = save, .jsonPlayerDataManager = *saveManager});
    timeManager->StartTime({.jsonPlayerData = save,
                            .jsonPlayerDataManager = *saveManager,
                            .gameData = gameData,
                            .currencyManager = *currencyManager,
                            .mergeGridHighlightManager = &highlights});
    grid->LoadGrid({.jsonPlayerData = save,
                    .jsonPlayerDataManager = *saveManager,
                    .gameData = gameData,
                    .currencyManager = *currencyManager,
                    .inventoryManager = inventoryManager,
                    .selectionManager = selection,
                    .timeManager = timeManager.get(),
                    .readyToSpawnManager = readyToSpawn,
                    .tasksManager = &tasks,
                    .audioManager = &sounds});
    dragAndDrop->Load({.selectionManager = selection,
                       .inventoryPanelEventHandler = inventoryDrop,
                       .puppyPanelEventHandler = puppyDrop});
    readyToSpawn->LoadReadyToSpawnQueue({.gameData = gameData,
                                         .jsonPlayerData = save,
                                         .jsonPlayerDataManager = *saveManager,
                                         .mergeGridManager = grid});
    selection->SetNoItemSelected({.gameData = gameData,
                                  .jsonPlayerData = save,
                                  .mergeGridManager = grid,
                                  .currencyManager = currencyManager.get(),
                                  .timeManager = timeManager.get()});
}

// Returns the live save, not a copy, so a change made through the reference is seen by the
// managers.
JsonPlayerData& BoardFixture::Save() const {
    return saveManager->GetJsonPlayerData();
}

// The reference points into the save's list and may dangle once a record is added, so fetch it
// again after a spawn. An index outside the list throws.
PlayerDataMergeItem& BoardFixture::Record(const MergeItemManager* item) const {
    return Save().PlayerMergeItems->at(item->playerDataMergeItemIndex);
}

// Gives null for an empty panel, and throws for a panel id outside the board.
MergeItemManager* BoardFixture::ItemOn(int panelId) const {
    return panels.at(panelId)->GetMergeItemContained();
}

int BoardFixture::ItemIdOn(int panelId) const {
    MergeItemManager* item = ItemOn(panelId);
    // An empty panel gives -1 because 0 is a real item, kBone0.
    return item ? Record(item).ItemId : -1;
}

int BoardFixture::ActiveCount() const {
    int count = 0;
    // Free slots stay in the list with Disabled set, so the size of the list is not the number of
    // items on the board.
    for (const PlayerDataMergeItem& s : *Save().PlayerMergeItems) count += s.Disabled ? 0 : 1;
    return count;
}

const std::vector<PlayerDataMergeItem>& BoardFixture::Queue() const {
    // A save without a queue still needs something to refer to, so one empty list lives for the
    // whole run.
    static const std::vector<PlayerDataMergeItem> none;
    const auto& queue = Save().PlayerReadyToSpawnMergeItemList;
    return queue ? *queue : none;
}

void BoardFixture::FinishAnimations() const {
    engine::Tweens().KillAll(true);
}

// Walks from each slot to its object, panel and index entry, then back from each panel to its
// slot, and finally compares the totals. A failed ASSERT leaves only this function; the calling
// test runs on.
void BoardFixture::ExpectBoardConsistent() const {
    // Positions are compared below, so running moves must first reach their end. Calling this
    // check therefore ends any animation a test is watching.
    FinishAnimations();
    const auto& slots = *Save().PlayerMergeItems;
    ASSERT_EQ(grid->mergeItems.size(), slots.size());
    // The two free lists run in parallel: the same position holds a slot number and the object
    // bound to that slot.
    ASSERT_EQ(grid->inactiveMergeItems.size(), grid->inactivePlayerDataMergeItems.size());
    std::set<const MergeItemManager*> objects(grid->mergeItems.begin(), grid->mergeItems.end());
    // A set drops duplicates, so a smaller size means that one object appears twice.
    ASSERT_EQ(objects.size(), slots.size()) << "an object is bound to two slots";
    std::set<int> freeSlots(grid->inactivePlayerDataMergeItems.begin(),
                            grid->inactivePlayerDataMergeItems.end());
    ASSERT_EQ(freeSlots.size(), grid->inactivePlayerDataMergeItems.size())
        << "a slot is on the free list twice";

    // Counts every index entry, whatever its lock status. The loop over slots only looks up
    // objects it expects, so a stale entry shows up only in this total.
    size_t indexed = 0;
    for (const MergeItemInField& field : grid->mergeItemsInField) {
        indexed += field.unlockedMergeItemsInField.size() + field.cobwebMergeItemsInField.size() +
                   field.lockedMergeItemsInField.size();
    }
    size_t active = 0;
    for (int i = 0; i < static_cast<int>(slots.size()); ++i) {
        const PlayerDataMergeItem& record = slots[i];
        MergeItemManager* object = grid->mergeItems[i];
        // The link must hold both ways: the object at position i must also carry i as its own
        // index.
        ASSERT_EQ(object->playerDataMergeItemIndex, i);
        const auto freeAt = std::find(grid->inactivePlayerDataMergeItems.begin(),
                                      grid->inactivePlayerDataMergeItems.end(), i);
        if (record.Disabled) {
            ASSERT_NE(freeAt, grid->inactivePlayerDataMergeItems.end()) << "free slot " << i;
            // With free slots {4, 2} and i equal to 2, the position is 1, so inactiveMergeItems[1]
            // must be the object of slot 2.
            const size_t at = freeAt - grid->inactivePlayerDataMergeItems.begin();
            ASSERT_EQ(grid->inactiveMergeItems[at], object) << "free slot " << i;
            ASSERT_FALSE(object->IsActive()) << "free slot " << i;
            continue;
        }
        ++active;
        ASSERT_EQ(freeAt, grid->inactivePlayerDataMergeItems.end()) << "active slot " << i;
        ASSERT_TRUE(object->IsActive()) << "slot " << i;
        ASSERT_GE(record.PanelId, 0);
        // The board has 7 × 9 = 63 panels. The range is checked before the id is used as an index.
        ASSERT_LT(record.PanelId, 63);
        ASSERT_EQ(panels[record.PanelId]->GetMergeItemContained(), object) << "slot " << i;
        ASSERT_TRUE(panels[record.PanelId]->ContainsMergeItem());
        ASSERT_EQ(object->GetMergeItemData().ItemId, record.ItemId) << "slot " << i;
        const auto& field = grid->mergeItemsInField.at(record.ItemId);
        for (ItemLockStatus s :
             {ItemLockStatus::Cobweb, ItemLockStatus::Locked, ItemLockStatus::Unlocked}) {
            const auto& list = ListFor(field, s);
            const auto n = std::count(list.begin(), list.end(), object);
            // The object must be once in the list of its own lock status and in neither of the
            // others. An unlock that adds to one list without removing from another fails here.
            ASSERT_EQ(n, s == record.ItemLockStatus ? 1 : 0) << "slot " << i;
        }
        const engine::Vec2 at = panels[record.PanelId]->GetMergeItemPanelPosition();
        ASSERT_NEAR(object->GetPosition().x, at.x, 0.01f) << "slot " << i;
        ASSERT_NEAR(object->GetPosition().y, at.y, 0.01f) << "slot " << i;
    }
    // With three active slots and four index entries, one entry is stale or doubled.
    ASSERT_EQ(indexed, active) << "the index lists objects that are not on the board";
    size_t occupied = 0;
    // The way back finds a panel that still holds an object whose record has moved elsewhere,
    // which the loop over slots would not notice.
    for (const MergeItemPanelManager* panel : panels) {
        if (!panel->ContainsMergeItem()) {
            ASSERT_EQ(panel->GetMergeItemContained(), nullptr);
            continue;
        }
        ++occupied;
        const MergeItemManager* object = panel->GetMergeItemContained();
        ASSERT_NE(object, nullptr);
        ASSERT_EQ(slots[object->playerDataMergeItemIndex].PanelId, panel->itemPanelId);
        ASSERT_FALSE(slots[object->playerDataMergeItemIndex].Disabled);
    }
    ASSERT_EQ(occupied, active);
    // Each slot is either on the board or free, so the two counts must fill the list exactly.
    ASSERT_EQ(active + grid->inactiveMergeItems.size(), slots.size());
}

}  // namespace wagtide::testing
