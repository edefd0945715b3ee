// The bot's moves beyond the board and the puppy: the map, the tool shed, the wheel of fortune,
// advertisements and the bag.
#include <algorithm>

#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/ads/AdType.h"
#include "game/ads/AdsManager.h"
#include "game/ads/DesktopAdsService.h"
#include "game/board/MergeGridManager.h"
#include "game/board/MergeItemManager.h"
#include "game/buildings/ToolShedManager.h"
#include "game/catalogue/GameData.h"
#include "game/inventory/InventoryManager.h"
#include "game/map/MapAreaManager.h"
#include "game/map/MapAreaNodeManager.h"
#include "game/map/MapAreaRewardClaimManager.h"
#include "game/map/MapAreaRewardClaimMarkerManager.h"
#include "game/map/MapManager.h"
#include "game/map/MapNavigationManager.h"
#include "game/save/JsonPlayerData.h"
#include "game/save/PlayerPuppy.h"
#include "game/scenes/MainSceneGraph.h"
#include "game/simulator/PlayerBot.h"
#include "game/store/FortuneWheel.h"
#include "game/store/StoreManager.h"
#include "game/store/StoreOptionManager.h"
#include "game/store/WheelOfFortuneManager.h"
#include "game/ui/PopUpFrame.h"

namespace wagtide {

namespace {

constexpr int kUnlocked = static_cast<int>(ItemLockStatus::Unlocked);
// How long the bot watches a node's restoration before it goes back to the board.
constexpr int kMostRestorationSeconds = 10;
// An advertisement that never offers its claim is skipped after this long.
constexpr int kMostAdSeconds = 120;
// Free panels the board keeps before an item comes out of the bag for a later use.
constexpr int kFreePanelsBeforeUnparking = 6;

engine::Button* ActiveButton(const char* name) {
    engine::SceneObject* object = engine::Scenes().FindByName(name);
    if (object == nullptr || !object->ActiveInHierarchy()) return nullptr;
    return object->GetComponent<engine::Button>();
}

bool IntroductionShown(const MapManager& map) {
    if (map.mapAreaIntroductionPanel != nullptr) return map.mapAreaIntroductionPanel->Shown();
    return IsShowing(map.mapAreaIntroductionPanelCanvas);
}

int PuppyPoints(const JsonPlayerData& save, CostType type) {
    if (!save.PlayerPuppies || save.PlayerPuppies->empty()) return 0;
    const PlayerPuppy& puppy = save.PlayerPuppies->front();
    switch (type) {
        case CostType::Heart:
            return puppy.puppyCurrentHeartPoints;
        case CostType::Body:
            return puppy.puppyCurrentBodyPoints;
        case CostType::Mind:
            return puppy.puppyCurrentMindPoints;
        default:
            return 0;
    }
}

int FreePanels(const MergeGridManager& grid, int itemsOnBoard) {
    return static_cast<int>(grid.mergeItemsInField.size()) - itemsOnBoard;
}

}  // namespace

void PlayerBot::ShowBoard() {
    if (game_.mapManager == nullptr) return;
    if (auto* navigation = game_.mapManager->Object().GetComponent<MapNavigationManager>())
        if (navigation->MapShown()) navigation->ShowBoard();
}

bool PlayerBot::FinishOnScreen() {
    if (ads_ != nullptr && ads_->Showing()) {
        ++adSeconds_;
        // The claim shows once the advertisement has run; a player taps it.
        if (engine::Button* claim = ActiveButton("AdCloseButton")) {
            claim->Click();
            adSeconds_ = 0;
            return true;
        }
        if (adSeconds_ > kMostAdSeconds)
            if (engine::Button* skip = ActiveButton("AdSkipButton")) skip->Click();
        return true;
    }
    if (adSeconds_ > 0) {
        // The advertisement did not show (none loaded): the bot gives up on it.
        adSeconds_ = 0;
    }
    MapManager* map = game_.mapManager;
    if (restoring_ != nullptr) {
        if (!restoring_->completed && ++restoringSeconds_ < kMostRestorationSeconds) return true;
        restoring_ = nullptr;
        restoringSeconds_ = 0;
        // A newly opened area introduces itself on the map: the player reads it.
        if (map && IntroductionShown(*map)) {
            map->MapAreaIntroductionRead();
            return true;
        }
        ShowBoard();
        return true;
    }
    if (map && IntroductionShown(*map)) {
        map->MapAreaIntroductionRead();
        return true;
    }
    return false;
}

std::vector<int> PlayerBot::RenewableBranches(const std::vector<BoardItem>& items) const {
    std::vector<int> renewable;
    const auto& catalogue = game_.gameData->mergeItems.MergeItemsData;
    for (const BoardItem& item : items) {
        const MergeItem& data = item.object->GetMergeItemData();
        if (!data.ItemSpawn) continue;
        for (const Item& spawn : data.ItemSpawnItems)
            if (spawn.ItemId >= 0 && spawn.ItemId < static_cast<int>(catalogue.size()))
                renewable.push_back(catalogue[static_cast<std::size_t>(spawn.ItemId)].BranchId);
    }
    return renewable;
}

std::map<int, int> PlayerBot::MapWanted() const {
    std::map<int, int> wanted;
    const MapManager* map = game_.mapManager;
    if (map == nullptr || !map->MapLoaded()) return wanted;
    for (const MapAreaNodeManager* node : map->GetActiveMapNodes()) {
        if (node == nullptr || node->completed) continue;
        for (const MergeItemSum& sum : node->GetMergeItemsRequiredForCompletion())
            wanted[sum.mergeItemId] += sum.total;
    }
    return wanted;
}

bool PlayerBot::ClaimMapNode(const std::vector<BoardItem>& items) {
    MapManager* map = game_.mapManager;
    if (map == nullptr || !map->MapLoaded() ||
        game_.jsonPlayerData->PlayerCurrentLevel < game_.gameData->mergeSettings.MapLevelUnlock)
        return false;
    std::map<int, int> onBoard;
    for (const BoardItem& item : items)
        if (item.lock == kUnlocked) ++onBoard[item.itemId];
    // A copy of the list: the claim takes the node out of it.
    const std::vector<MapAreaNodeManager*> active = map->GetActiveMapNodes();
    for (MapAreaNodeManager* node : active) {
        if (node == nullptr || node->completed) continue;
        std::map<int, int> wanted;
        for (const MergeItemSum& sum : node->GetMergeItemsRequiredForCompletion())
            wanted[sum.mergeItemId] += sum.total;
        const bool allThere = std::all_of(wanted.begin(), wanted.end(), [&](const auto& w) {
            return onBoard[w.first] >= w.second;
        });
        if (!allThere) continue;
        // The node's marker opens its details panel; the panel's claim button claims it.
        map->LoadMapAreaNodeDetailsPanel(node);
        map->CompleteMergeQuestAttempt();
        const auto& still = map->GetActiveMapNodes();
        if (std::find(still.begin(), still.end(), node) != still.end()) {
            ShowBoard();
            continue;
        }
        restoring_ = node;
        restoringSeconds_ = 0;
        return true;
    }
    return false;
}

bool PlayerBot::ClaimAreaReward() {
    MapManager* map = game_.mapManager;
    if (map == nullptr || !map->MapLoaded() || map->mapAreaRewardClaimManager == nullptr ||
        !game_.mergeGridManager->HasRoomForNewItem())
        return false;
    MapAreaRewardClaimManager& rewards = *map->mapAreaRewardClaimManager;
    const auto& areas = game_.jsonPlayerData->PlayerMapAreas;
    // By index: a claim refreshes the markers, which may add some.
    for (std::size_t m = 0; m < rewards.mapAreaRewardClaimButtons.size(); ++m) {
        MapAreaRewardClaimMarkerManager* marker = rewards.mapAreaRewardClaimButtons[m];
        if (marker == nullptr || !marker->MarkerShown() || !areas) continue;
        const int area = marker->GetMapAreaId();
        if (area < 0 || area >= static_cast<int>(areas->size())) continue;
        // The marker on the cleared area opens its panel; the panel's button claims.
        marker->MarkerClicked();
        rewards.ClaimMapAreaReward();
        ShowBoard();
        if ((*areas)[static_cast<std::size_t>(area)].MapAreaRewardClaimed) return true;
    }
    return false;
}

bool PlayerBot::UpgradeShed() {
    if (toolShed_ == nullptr || !toolShed_->IsActive() || toolShed_->AtTopLevel()) return false;
    const int level = toolShed_->Level();
    if (level < 0 || level >= static_cast<int>(toolShed_->building.LevelSettings.size()))
        return false;
    const LevelSetting& cost = toolShed_->building.LevelSettings[static_cast<std::size_t>(level)];
    // Puppy points buy nothing else: the shed's points upgrade is always worth it. Gems pay for
    // it only when the points are not there and as many gems again stay for energy.
    if (PuppyPoints(*game_.jsonPlayerData, cost.CostType) >= cost.CostToUnlock) {
        toolShed_->UpgradeToolShedViaNonGemsAttempt();
    } else if (cost.GemCostToUnlock > 0 &&
               game_.jsonPlayerData->PlayerCurrentGems >= 2 * cost.GemCostToUnlock) {
        toolShed_->UpgradeToolShedViaGemsAttempt();
    } else {
        return false;
    }
    return toolShed_->Level() > level;
}

BotAction PlayerBot::WheelMove() {
    WheelOfFortuneManager* wheel = game_.wheelOfFortuneManager;
    if (wheel == nullptr || wheel->fortuneWheel == nullptr || !IsShowing(wheel->wheelCanvas))
        return BotAction::None;
    if (wheel->fortuneWheel->IsSpinning()) return BotAction::Watching;
    if (!wheel->rewardChosen) {
        if (wheel->fortuneWheel->wheelPieces.empty()) return BotAction::None;
        wheel->SpinWheel();
        return BotAction::SpunWheel;
    }
    // The prize is in the queue: double it with an advertisement when one is there, else close.
    if (wheel->PrizesGranted() == 1 && ads_ != nullptr && game_.adsManager != nullptr &&
        ads_->Loaded(game_.adsManager->GetAddPlacementId(AddType::DoubleWheelReward))) {
        wheel->PlayDoubleRewardAd();
        if (ads_->Showing()) {
            adSeconds_ = 1;
            return BotAction::Watching;
        }
    }
    wheel->ClaimInitialReward();
    return BotAction::Watching;
}

bool PlayerBot::WatchEnergyAd() {
    StoreManager* store = game_.storeManager;
    const JsonPlayerData& save = *game_.jsonPlayerData;
    if (ads_ == nullptr || game_.adsManager == nullptr || store == nullptr ||
        store->energyOptions.size() < 2 ||
        save.PlayerCurrentLevel < game_.gameData->mergeSettings.StoreLevelUnlock ||
        save.TotalShopAdsEnergyClaim >= game_.gameData->storeSettings.DailyEnergyAdsMaxCount ||
        !ads_->Loaded(game_.adsManager->GetAddPlacementId(AddType::EnergyReward)) ||
        !StarvedOfEnergy())
        return false;
    engine::Button* ad = store->energyOptions[1]->GetAdOptionButton();
    if (ad == nullptr) return false;
    // The advertisement row of the energy top-up.
    ad->onClick.Invoke();
    if (!ads_->Showing()) return false;
    adSeconds_ = 1;
    return true;
}

bool PlayerBot::BagOpen() const {
    const JsonPlayerData& save = *game_.jsonPlayerData;
    return game_.inventoryManager != nullptr && save.PlayerInventorySlots &&
           save.PlayerCurrentLevel >= game_.gameData->mergeSettings.InventoryLevelUnlock;
}

bool PlayerBot::TakeFromBag(const std::vector<BoardItem>& items) {
    if (!BagOpen()) return false;
    MergeGridManager& grid = *game_.mergeGridManager;
    const int free = FreePanels(grid, static_cast<int>(items.size()));
    if (free <= 0) return false;
    const std::map<int, int> forTheMap = MapWanted();
    const auto& slots = *game_.jsonPlayerData->PlayerInventorySlots;
    int chosen = -1;
    for (std::size_t i = 0; i < slots.size() && chosen < 0; ++i) {
        if (!slots[i].ContainsItem || !slots[i].InventorySlotMergeItemContained) continue;
        const int id = slots[i].InventorySlotMergeItemContained->ItemId;
        // Out when it has a partner to merge with now, or when the map asks for it and the
        // board has room to spare.
        const bool partner = std::any_of(items.begin(), items.end(), [&](const BoardItem& b) {
            return b.itemId == id && b.lock == kUnlocked && !grid.IsHighestOfBranch(id);
        });
        const bool kept = forTheMap.count(id) > 0;
        // Payouts and generators (a gift box, the starting gems) are taken out to be used.
        const auto& catalogue = game_.gameData->mergeItems.MergeItemsData;
        const bool useful = id >= 0 && id < static_cast<int>(catalogue.size()) &&
                            (PaysOut(catalogue[static_cast<std::size_t>(id)]) ||
                             catalogue[static_cast<std::size_t>(id)].ItemSpawn);
        if ((partner && !kept) || (useful && !kept) || (kept && free >= kFreePanelsBeforeUnparking))
            chosen = static_cast<int>(i);
    }
    if (chosen < 0) return false;
    InventoryManager& bag = *game_.inventoryManager;
    // The bag button opens the bag; a tap on the item puts it back on the board.
    bag.EnableInventory();
    int shownIndex = -1;
    for (std::size_t k = 0; k < bag.filledInventorySlots.size(); ++k)
        if (bag.filledInventorySlots[k].second == chosen) shownIndex = static_cast<int>(k);
    if (shownIndex >= 0) bag.InventoryButtonClicked(shownIndex);
    bag.DisableInventory();
    return !slots[static_cast<std::size_t>(chosen)].ContainsItem;
}

BotAction PlayerBot::ParkInBag(const std::vector<BoardItem>& items) {
    MergeGridManager& grid = *game_.mergeGridManager;
    if (!BagOpen() || grid.HasRoomForNewItem()) return BotAction::None;
    const auto& slots = *game_.jsonPlayerData->PlayerInventorySlots;
    const bool room = std::any_of(slots.begin(), slots.end(),
                                  [](const InventorySlot& s) { return !s.ContainsItem; });
    if (!room) {
        // A full bag grows by a slot when the coins are plainly there (half of them at most).
        InventoryManager& bag = *game_.inventoryManager;
        const int price = bag.GetInventoryExpandPrice();
        if (price > game_.jsonPlayerData->PlayerCurrentCoins / 2) return BotAction::None;
        const int before = bag.SaveSlotCount();
        // The bag's last slot on screen is the one that buys a slot.
        bag.EnableInventory();
        bag.InventoryButtonClicked(before);
        bag.DisableInventory();
        return bag.SaveSlotCount() > before ? BotAction::BoughtBagSlot : BotAction::None;
    }
    // A single of a branch the board's generators make, which may find its partner later, or a
    // copy the map asks for: parked rather than sold.
    const std::map<int, int> forTheMap = MapWanted();
    const std::vector<int> renewable = RenewableBranches(items);
    for (const BoardItem& item : items) {
        const MergeItem& data = item.object->GetMergeItemData();
        if (item.lock != kUnlocked || data.ItemSpawn || grid.IsHighestOfBranch(item.itemId))
            continue;
        const bool grows =
            std::find(renewable.begin(), renewable.end(), data.BranchId) != renewable.end();
        if (!grows && forTheMap.count(item.itemId) == 0) continue;
        // The drop on the bag button.
        grid.AddMergeItemToInventory(item.object);
        if (!grid.IsOnBoard(item.object)) return BotAction::Parked;
    }
    return BotAction::None;
}

}  // namespace wagtide
