#include "game/simulator/PlayerBot.h"

#include <algorithm>
#include <limits>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Button.h"
#include "game/board/MergeGridManager.h"
#include "game/board/MergeItemManager.h"
#include "game/board/ReadyToSpawnManager.h"
#include "game/board/SelectionManager.h"
#include "game/buildings/ToolShedManager.h"
#include "game/catalogue/GameData.h"
#include "game/progression/ExperienceManager.h"
#include "game/progression/ExperienceRequirement.h"
#include "game/puppies/PuppyManager.h"
#include "game/puppies/PuppyQuestManager.h"
#include "game/save/JsonPlayerData.h"
#include "game/scenes/MainSceneGraph.h"
#include "game/store/StoreManager.h"
#include "game/store/StoreOptionManager.h"

namespace wagtide {

namespace {

constexpr int kUnlocked = static_cast<int>(ItemLockStatus::Unlocked);
constexpr int kCobweb = static_cast<int>(ItemLockStatus::Cobweb);
constexpr int kMostGemsForEnergy = 10;

// The number of spawns in a full set of cycles: 3 cycles of 10 give 30. Subtracting the record's
// TotalSpawnCount gives what is left, so after 12 spawns 18 remain.
int FullCharge(const MergeItem& item) {
    return item.ItemSpawnCycleCount * item.ItemSpawnCycleReplenishAmount;
}

}  // namespace

// Being consumable is not enough: the type must be one of the four listed currencies, and other
// consumables are refused by the default case.
bool PaysOut(const MergeItem& item) {
    if (!item.Consumable) return false;
    switch (item.ConsumableType) {
        case ConsumableType::Coins:
        case ConsumableType::Energy:
        case ConsumableType::Gems:
        case ConsumableType::Xp:
            return true;
        default:
            return false;
    }
}

PlayerBot::PlayerBot(MainSceneGraph& game, ToolShedManager* toolShed, DesktopAdsService* ads)
    : game_(game), toolShed_(toolShed), ads_(ads) {}

int PlayerBot::Energy() const {
    return game_.jsonPlayerData->PlayerCurrentEnergy;
}

// Copies the facts the moves need, so they can loop without rereading the grid. The object
// pointers still belong to the grid, and a snapshot goes stale once a move changes the board.
// Locked items are included; callers filter on the lock field.
std::vector<PlayerBot::BoardItem> PlayerBot::BoardItems() const {
    std::vector<BoardItem> items;
    MergeGridManager& grid = *game_.mergeGridManager;
    for (MergeItemManager* object : grid.mergeItems) {
        // The order matters: the null test guards the two calls after it, and the slot record and
        // item data are read only for objects that passed all three tests.
        if (object == nullptr || !grid.IsOnBoard(object) || !object->HasMergeItemData()) continue;
        const PlayerDataMergeItem& record = grid.SlotRecord(object);
        items.push_back({object, record.ItemId, object->GetMergeItemData().BranchItemId,
                         static_cast<int>(record.ItemLockStatus)});
    }
    return items;
}

// Performs at most one successful move per call, and the order is the strategy. Rewards and quests
// come first, then merging and consuming, which free cells, then moves that spend energy. Buying
// energy, parking and selling are left for when nothing better worked.
BotAction PlayerBot::Act() {
    // Taken before FinishOnScreen, because the end of an advertisement shows only as a change:
    // above 0 before the call and exactly 0 after it.
    const int adsBefore = adSeconds_;
    if (FinishOnScreen()) {
        // The claim tap at the end of an advertisement is the move that watched it.
        return adsBefore > 0 && adSeconds_ == 0 ? BotAction::WatchedAd : BotAction::Watching;
    }
    if (ClaimLevel()) return BotAction::ClaimedLevel;
    if (const BotAction wheel = WheelMove(); wheel != BotAction::None) return wheel;
    if (TakeFromQueue()) return BotAction::TookFromQueue;
    std::vector<BoardItem> items = BoardItems();
    if (ClaimMapNode(items)) return BotAction::ClaimedMapNode;
    if (ClaimAreaReward()) return BotAction::ClaimedAreaReward;
    if (CompleteQuest()) return BotAction::CompletedQuest;
    if (HandIn()) return BotAction::HandedIn;
    // Read again because the attempts since the first snapshot may have changed the board even
    // though none of them reported success.
    items = BoardItems();
    if (Merge(items)) return BotAction::Merged;
    if (Consume(items)) return BotAction::Consumed;
    if (TakeFromBag(items)) return BotAction::Unparked;
    if (CollectFromShed()) return BotAction::Collected;
    if (UpgradeShed()) return BotAction::UpgradedShed;
    if (Spawn(items)) return BotAction::Spawned;
    if (WatchEnergyAd()) return BotAction::Watching;
    if (BuyEnergy()) return BotAction::BoughtEnergy;
    if (const BotAction bag = ParkInBag(items); bag != BotAction::None) return bag;
    if (SellCheapest(items)) return BotAction::Sold;
    return BotAction::None;
}

bool PlayerBot::ClaimLevel() {
    JsonPlayerData& save = *game_.jsonPlayerData;
    if (game_.experienceManager == nullptr || save.PlayerCurrentLevel < 0) return false;
    const auto required =
        ExperienceRequiredForLevel(game_.gameData->mergeSettings, save.PlayerCurrentLevel);
    if (!required || save.PlayerCurrentExperience < *required) return false;
    const int before = save.PlayerCurrentLevel;
    game_.experienceManager->ClaimLevelUpReward();
    return save.PlayerCurrentLevel > before;
}

bool PlayerBot::TakeFromQueue() {
    // A reference to the live list, so the size read after the call shows whether an item has left
    // it.
    const auto& queue = game_.jsonPlayerData->PlayerReadyToSpawnMergeItemList;
    if (game_.readyToSpawnManager == nullptr || !queue || queue->empty() ||
        !game_.mergeGridManager->HasRoomForNewItem())
        return false;
    const std::size_t before = queue->size();
    game_.readyToSpawnManager->AddReadyToSpawnItemToGrid();
    return queue->size() < before;
}

// Returns null for an absent or empty list and for an index outside it. Without a puppy manager
// the first puppy counts as active. The pointer leads into the save's list, so callers fetch it
// again after a call that may alter that list.
const PlayerPuppy* PlayerBot::ActivePuppy() const {
    const auto& puppies = game_.jsonPlayerData->PlayerPuppies;
    if (!puppies || puppies->empty()) return nullptr;
    const int index = game_.puppyManager ? game_.puppyManager->activePuppyIndex : 0;
    if (index < 0 || index >= static_cast<int>(puppies->size())) return nullptr;
    return &(*puppies)[static_cast<std::size_t>(index)];
}

// Tries the ready quests in order until one is marked achieved. A quest that the manager turns
// down does not end the search; the loop goes on to the next.
bool PlayerBot::CompleteQuest() {
    PuppyQuestManager* quests = game_.puppyQuestManager;
    const PlayerPuppy* puppy = ActivePuppy();
    if (quests == nullptr || puppy == nullptr || !puppy->puppyQuests) return false;
    for (std::size_t i = 0; i < puppy->puppyQuests->size(); ++i) {
        const PuppyQuest& quest = (*puppy->puppyQuests)[i];
        if (quest.puppyQuestTypeAchieved || !quest.puppyQuestItems ||
            quest.puppyQuestItems->empty() || !quests->QuestReady(quest))
            continue;
        // Copied before the call, since quest refers to an entry in the save that CompleteQuest
        // may change.
        const QuestType type = quest.QuestType;
        // The quest's complete button on the puppy screen.
        quests->CompleteQuest(type);
        // Fetched anew rather than reusing the old pointer: completing a quest may change the
        // active puppy or its quest list. The index is checked against the new list for the same
        // reason.
        const PlayerPuppy* after = ActivePuppy();
        if (after && after->puppyQuests && i < after->puppyQuests->size() &&
            (*after->puppyQuests)[i].puppyQuestTypeAchieved)
            return true;
    }
    return false;
}

bool PlayerBot::HandIn() {
    MergeGridManager& grid = *game_.mergeGridManager;
    const PlayerPuppy* puppy = ActivePuppy();
    if (game_.puppyQuestManager == nullptr || puppy == nullptr || !puppy->puppyQuests) return false;
    // The items the active puppy's open quests still ask for.
    std::vector<int> wanted;
    for (const PuppyQuest& quest : *puppy->puppyQuests) {
        if (quest.puppyQuestTypeAchieved || !quest.puppyQuestItems) continue;
        for (const PuppyQuestItem& item : *quest.puppyQuestItems)
            if (!item.questItemAcquired) wanted.push_back(item.questItemIdRequired);
    }
    if (wanted.empty()) return false;
    for (const BoardItem& item : BoardItems()) {
        if (item.lock != kUnlocked) continue;
        if (std::find(wanted.begin(), wanted.end(), item.itemId) == wanted.end()) continue;
        // The drop on the puppy beside the board.
        grid.HandInQuestItemAttempt(item.object);
        if (!grid.IsOnBoard(item.object)) return true;
    }
    return false;
}

// Compares each unlocked item with the others of the same id, picks the best pair and asks the
// grid to merge it. The dragged item must be unlocked, while the target may also sit under a
// cobweb. Items at the top of their branch are skipped because they have nothing to merge into.
bool PlayerBot::Merge(const std::vector<BoardItem>& items) {
    MergeGridManager& grid = *game_.mergeGridManager;
    // The copies an open map node asks for stay on the board: a pair is merged only from the
    // copies beyond those.
    const std::map<int, int> kept = MapWanted();
    // Counts unlocked copies only, so a copy under a cobweb does not help to meet a map node's
    // demand.
    std::map<int, int> onBoard;
    for (const BoardItem& item : items)
        if (item.lock == kUnlocked) ++onBoard[item.itemId];
    // The best pair: the highest level first; among equals one that clears a cobweb.
    const BoardItem* bestDragged = nullptr;
    const BoardItem* bestTarget = nullptr;
    int bestScore = std::numeric_limits<int>::min();
    for (const BoardItem& dragged : items) {
        if (dragged.lock != kUnlocked || grid.IsHighestOfBranch(dragged.itemId)) continue;
        for (const BoardItem& target : items) {
            // Compares addresses, not ids, so that an item is not paired with itself while two
            // separate copies still are.
            if (&target == &dragged || target.itemId != dragged.itemId) continue;
            if (target.lock != kUnlocked && target.lock != kCobweb) continue;
            const auto keep = kept.find(dragged.itemId);
            if (keep != kept.end()) {
                // Two unlocked copies use up two from the count, a cobweb target just one. If a
                // node wants 1, three unlocked copies allow a merge (3 - 2 = 1), but two do not (2
                // - 2 = 0).
                const int spent = target.lock == kUnlocked ? 2 : 1;
                if (onBoard[dragged.itemId] - spent < keep->second) continue;
            }
            // Doubling the level leaves room for the cobweb point without letting it outrank a
            // level: a level 3 pair scores 6, or 7 with a cobweb, and a plain level 4 pair scores
            // 8. Equal scores keep the pair found first.
            const int score = dragged.level * 2 + (target.lock == kCobweb ? 1 : 0);
            if (score > bestScore) {
                bestScore = score;
                bestDragged = &dragged;
                bestTarget = &target;
            }
        }
    }
    if (bestDragged == nullptr) return false;
    return grid.MergeItemDragOnAnotherMergeItemAttempt(bestDragged->object, bestTarget->object);
}

// Holds back each copy of an item the map wants, whatever the number asked for, unlike Merge,
// which spends the surplus. A payout counts as consumed once it has left the board.
bool PlayerBot::Consume(const std::vector<BoardItem>& items) {
    // A payout an open map node asks for stays on the board for it.
    const std::map<int, int> kept = MapWanted();
    for (const BoardItem& item : items) {
        if (item.lock != kUnlocked || !PaysOut(item.object->GetMergeItemData())) continue;
        if (kept.count(item.itemId) > 0) continue;
        game_.mergeGridManager->MergeItemDoubleTappedEvent(item.object);
        if (!game_.mergeGridManager->IsOnBoard(item.object)) return true;
    }
    return false;
}

bool PlayerBot::CollectFromShed() {
    if (toolShed_ == nullptr || !toolShed_->IsActive()) return false;
    const auto& buildings = game_.jsonPlayerData->PlayerBuildings;
    // The shed's place in the save's building list. It is checked against the list's size because
    // the two are held separately.
    const int index = toolShed_->toolShedPlayerDataIndex;
    if (!buildings || index < 0 || index >= static_cast<int>(buildings->size())) return false;
    const auto& slots = (*buildings)[static_cast<std::size_t>(index)].InventorySlots;
    if (!slots || Energy() < toolShed_->building.SpawnEnergyCost ||
        !game_.mergeGridManager->HasRoomForNewItem())
        return false;
    // Stops at the smaller of the unlocked count and the stored slots, so a save with fewer slots
    // than the shed has unlocked is not read past its end.
    for (int slot = 0; slot < toolShed_->UnlockedSlots() && slot < static_cast<int>(slots->size());
         ++slot) {
        if (!(*slots)[static_cast<std::size_t>(slot)].ContainsItem) continue;
        toolShed_->InventoryButtonClicked(slot);
        // The slot is read again through the live save. The first filled slot decides the result,
        // so a refused click ends the attempt without trying later slots.
        return !(*slots)[static_cast<std::size_t>(slot)].ContainsItem;
    }
    return false;
}

// Taps the affordable generator with the most spawns left, which spreads the use over several
// generators. Since bestCharge starts at 0 and has to be exceeded, a generator with nothing left
// is not chosen.
bool PlayerBot::Spawn(const std::vector<BoardItem>& items) {
    MergeGridManager& grid = *game_.mergeGridManager;
    if (!grid.HasRoomForNewItem()) return false;
    const BoardItem* best = nullptr;
    int bestCharge = 0;
    for (const BoardItem& item : items) {
        const MergeItem& data = item.object->GetMergeItemData();
        if (item.lock != kUnlocked || !data.ItemSpawn || data.ItemSpawnItems.empty()) continue;
        if (Energy() < data.ItemSpawnEnergyCost) continue;
        const int charge = FullCharge(data) - grid.SlotRecord(item.object).TotalSpawnCount;
        if (charge > bestCharge) {
            bestCharge = charge;
            best = &item;
        }
    }
    if (best == nullptr) return false;
    const int before = grid.SlotRecord(best->object).TotalSpawnCount;
    const int energyBefore = Energy();
    grid.MergeItemDoubleTappedEvent(best->object);
    // Either sign will do: a generator that costs no energy shows the tap only in its spawn count.
    return Energy() < energyBefore || grid.SlotRecord(best->object).TotalSpawnCount != before;
}

// Buys only when energy is what holds play back: StarvedOfEnergy has to find a charged generator
// that the bot cannot afford to tap. The store must also be unlocked at the player's level and
// have its first offer's button.
bool PlayerBot::BuyEnergy() {
    StoreManager* store = game_.storeManager;
    const JsonPlayerData& save = *game_.jsonPlayerData;
    if (store == nullptr || store->energyOptions.empty() ||
        store->energyOptions.front()->storeOptionButton == nullptr ||
        save.PlayerCurrentLevel < game_.gameData->mergeSettings.StoreLevelUnlock ||
        !StarvedOfEnergy())
        return false;
    // Sensible: only the day's first two offers (5 and 10 gems), and only when the gems are there.
    const int price = StoreManager::EnergyGemPrice(save.TotalShopGemsEnergyClaim);
    if (price > kMostGemsForEnergy || save.PlayerCurrentGems < price) return false;
    const int before = Energy();
    // The gem row of the energy top-up.
    store->energyOptions.front()->storeOptionButton->onClick.Invoke();
    return Energy() > before;
}

// A last resort for a full board: gives each sellable item a rank and sells the lowest. With a
// free cell it does nothing.
bool PlayerBot::SellCheapest(const std::vector<BoardItem>& items) {
    MergeGridManager& grid = *game_.mergeGridManager;
    if (grid.HasRoomForNewItem() || game_.selectionManager == nullptr) return false;
    // A single of a branch no generator on the board makes goes first.
    const std::vector<int> renewable = RenewableBranches(items);
    const std::map<int, int> kept = MapWanted();
    const BoardItem* cheapest = nullptr;
    long lowest = std::numeric_limits<long>::max();
    for (const BoardItem& item : items) {
        const MergeItem& data = item.object->GetMergeItemData();
        // Generators that recharge are never sold; one that is used up after some spawns only
        // when nothing else can go.
        if (item.lock != kUnlocked || (data.ItemSpawn && !data.LimitedSpawnCount)) continue;
        // The top of a branch grows no more, however many the generators make.
        const bool canGrow =
            !grid.IsHighestOfBranch(item.itemId) &&
            std::find(renewable.begin(), renewable.end(), data.BranchId) != renewable.end();
        const bool forTheMap = kept.count(item.itemId) > 0;
        // The added amounts act as bands, so the price decides only within a band. A dead-end item
        // worth 900 ranks at 900 and goes before one worth 5 that can still grow, at 10005; one
        // the map wants ranks at 100005 or more, and a limited generator above 1000000. This holds
        // while sell values stay below 10000.
        const long value = grid.SellValue(data) + (canGrow ? 10000L : 0L) +
                           (forTheMap ? 100000L : 0L) + (data.ItemSpawn ? 1000000L : 0L);
        if (value < lowest) {
            lowest = value;
            cheapest = &item;
        }
    }
    if (cheapest == nullptr) return false;
    // SellItem takes no argument and acts on the current selection, so the item has to be selected
    // first.
    game_.selectionManager->SetItemSelected(cheapest->object);
    game_.selectionManager->SellItem();
    return !grid.IsOnBoard(cheapest->object);
}

// True when at least one unlocked generator has spawns left but costs more energy than the player
// has. A full board gives false, since more energy would not help there. One affordable generator
// does not turn the answer to false.
bool PlayerBot::StarvedOfEnergy() const {
    MergeGridManager& grid = *game_.mergeGridManager;
    if (!grid.HasRoomForNewItem()) return false;
    for (const BoardItem& item : BoardItems()) {
        const MergeItem& data = item.object->GetMergeItemData();
        if (item.lock != kUnlocked || !data.ItemSpawn || data.ItemSpawnItems.empty()) continue;
        if (FullCharge(data) - grid.SlotRecord(item.object).TotalSpawnCount > 0 &&
            Energy() < data.ItemSpawnEnergyCost)
            return true;
    }
    return false;
}

bool PlayerBot::BoardFull() const {
    return !game_.mergeGridManager->HasRoomForNewItem();
}

std::string PlayerBot::WhyStuck() const {
    MergeGridManager& grid = *game_.mergeGridManager;
    int generators = 0, charged = 0, cheapest = std::numeric_limits<int>::max();
    for (const BoardItem& item : BoardItems()) {
        const MergeItem& data = item.object->GetMergeItemData();
        if (item.lock != kUnlocked || !data.ItemSpawn) continue;
        ++generators;
        if (FullCharge(data) - grid.SlotRecord(item.object).TotalSpawnCount > 0) {
            ++charged;
            cheapest = std::min(cheapest, data.ItemSpawnEnergyCost);
        }
    }
    std::string reason = "no merge possible";
    if (!grid.HasRoomForNewItem()) {
        // What fills it: the items nobody can move or sell, most first, and the generators.
        std::map<std::pair<int, int>, int> stuck;  // (lock, item) -> count
        for (const BoardItem& item : BoardItems())
            if (item.lock != kUnlocked) ++stuck[{item.lock, item.itemId}];
        std::vector<std::pair<int, std::pair<int, int>>> most;
        for (const auto& [key, count] : stuck) most.push_back({count, key});
        std::sort(most.begin(), most.end(), [](const auto& a, const auto& b) {
            return a.first != b.first ? a.first > b.first : a.second < b.second;
        });
        reason += "; the board is full (" + std::to_string(generators) + " generators";
        for (const auto& [count, key] : most) {
            const MergeItem& data =
                game_.gameData->mergeItems.MergeItemsData.at(static_cast<std::size_t>(key.second));
            reason += ", " + std::to_string(count) + " " +
                      (key.first == kCobweb ? "cobwebbed " : "locked ") + data.ItemName + " (" +
                      std::to_string(key.second) + ")";
        }
        reason += ")";
    }
    if (generators == 0)
        reason += "; no usable generator on the board";
    else if (charged == 0)
        reason += "; every generator is recharging";
    else if (Energy() < cheapest)
        reason += "; energy " + std::to_string(Energy()) + " is below the cheapest tap (" +
                  std::to_string(cheapest) + ")";
    return reason;
}

}  // namespace wagtide
