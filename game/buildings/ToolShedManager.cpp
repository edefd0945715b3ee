#include "game/buildings/ToolShedManager.h"

#include <stdexcept>

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/localization/Localization.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/routine/Wait.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/board/MergeGridManager.h"
#include "game/board/MergeItemAnimationManager.h"
#include "game/board/timers/TimeManager.h"
#include "game/buildings/MapInventoryItemViewManager.h"
#include "game/catalogue/GameData.h"
#include "game/progression/CurrencyManager.h"
#include "game/save/JsonPlayerData.h"
#include "game/save/JsonPlayerDataManager.h"
#include "game/ui/PopUpFrame.h"
#include "game/ui/TimeText.h"
#include "game/ui/popups/PopUpManager.h"

namespace wagtide {
namespace {

std::string Translate(const char* term) {
    return engine::Localizer().Translate(term);
}

}  // namespace

// Looks the record up on each call and does no bounds check, so it needs the index set by
// LoadBuilding. The reference points into the save's list and must not be kept while buildings are
// added to that list.
PlayerBuilding& ToolShedManager::Record() const {
    return (*services_.jsonPlayerData
                 ->PlayerBuildings)[static_cast<std::size_t>(toolShedPlayerDataIndex)];
}

// Prefers the time manager and falls back on the save manager's clock. The result is compared with
// LastRefresh and divided by periods in seconds, so both sources have to count seconds on the same
// scale.
std::int64_t ToolShedManager::Now() const {
    if (services_.timeManager != nullptr) return services_.timeManager->GetCurrentTime();
    return services_.jsonPlayerDataManager->GetCurrentTime();
}

int ToolShedManager::Level() const {
    return Record().UpgradeLevel;
}

// Levels count from 0: with five settings the top level is 4. An empty settings list also counts
// as the top, which keeps the upgrade code from indexing into it.
bool ToolShedManager::AtTopLevel() const {
    return Level() >= static_cast<int>(building.LevelSettings.size()) - 1;
}

int ToolShedManager::UnlockedSlots() const {
    return Production().UnlockedSlots(Level());
}

int ToolShedManager::TotalSlots() const {
    return Production().TotalSlots();
}

engine::Random& ToolShedManager::Source() {
    if (random != nullptr) return *random;
    if (engine::Engine::Current() != nullptr) return engine::Engine::Current()->GetRandom();
    return fallbackRandom_;
}

int ToolShedManager::KnownItems() const {
    return static_cast<int>(services_.gameData->mergeItems.MergeItemsData.size());
}

void ToolShedManager::Save() const {
    if (!services_.jsonPlayerDataManager->SaveJsonPlayerData()) {
        engine::Log::Error("tool shed: the save could not be written");
    }
}

// Has to run after each level change, because GenerateItem and the preview read these copies. A
// level past the end gets an empty setting, and at the last level the next setting equals the
// current one.
void ToolShedManager::SetLevelSettings() {
    const auto& levels = building.LevelSettings;
    const auto level = static_cast<std::size_t>(std::max(0, Level()));
    levelSetting = level < levels.size() ? levels[level] : LevelSetting{};
    nextLevelSetting = level + 1 < levels.size() ? levels[level + 1] : levelSetting;
}

void ToolShedManager::LoadBuilding() {
    JsonPlayerData& save = *services_.jsonPlayerData;
    bool created = false;
    if (!save.PlayerBuildings || static_cast<int>(save.PlayerBuildings->size()) < buildingId + 1) {
        PlayerBuilding record;
        record.BuildingId = buildingId;
        record.BuildingType = buildingType;
        record.InventorySlots = std::vector<InventorySlot>{};
        record.UpgradeLevel = 0;
        record.LastRefresh = Now();
        record.CurrentlyGeneratingIndex = 0;
        services_.jsonPlayerDataManager->AddPlayerBuilding(record);
        created = true;
    }
    toolShedPlayerDataIndex = 0;
    for (std::size_t i = 0; i < save.PlayerBuildings->size(); ++i) {
        if ((*save.PlayerBuildings)[i].BuildingType == buildingType) {
            toolShedPlayerDataIndex = static_cast<int>(i);
            break;
        }
    }
    for (const auto& candidate : services_.gameData->map.Buildings) {
        if (candidate.BuildingId == buildingId) building = candidate;
    }
    SetLevelSettings();
    buildingActive = true;
    bool changed = LoadInventorySlots() || created;
    for (const DroppedShedItem& dropped : Production().DropUnknownItems(Record(), KnownItems())) {
        engine::Log::Error("tool shed: slot " + std::to_string(dropped.slot) + " held merge item " +
                           std::to_string(dropped.itemId) +
                           ", which the content no longer has; the slot was emptied");
        ShowSlot(dropped.slot);
        changed = true;
    }
    totalEmptyInventorySlots = Production().EmptySlots(Record());
    engine::Log::Info("initial empty inventory slots " + std::to_string(totalEmptyInventorySlots));
    if (!Produce() && changed) Save();
}

bool ToolShedManager::LoadInventorySlots() {
    const bool added = !Production().AddMissingSlots(Record(), Source()).empty();
    const int total = TotalSlots();
    for (int i = 0; i < total; ++i) {
        if (i >= static_cast<int>(inventoryItems.size())) {
            if (!mapInventoryItemPrefab || inventoryItemsHolder == nullptr) break;
            MapInventoryItemViewManager* view = mapInventoryItemPrefab(inventoryItemsHolder);
            view->SetInventoryItem(i);
            view->InventoryClickedEvent.AddListener([this](int id) { InventoryButtonClicked(id); });
            inventoryItems.push_back(view);
        }
        ShowSlot(i);
    }
    return added;
}

void ToolShedManager::ShowSlot(int slot) {
    if (slot < 0 || slot >= static_cast<int>(inventoryItems.size())) return;
    MapInventoryItemViewManager* view = inventoryItems[static_cast<std::size_t>(slot)];
    if (slot >= UnlockedSlots()) {
        const auto& slots = building.InventorySlots;
        // Finds the first level whose slot count exceeds this index. With counts 3, 4, 6 at level
        // 0, slot 4 passes over level 1 (4 is not above 4) and stops at 2, shown as level 3. The
        // search can start at 1 because a locked slot is already beyond the count of level 0.
        int level = 1;
        while (level < static_cast<int>(slots.size()) &&
               slot >= slots[static_cast<std::size_t>(level)]) {
            ++level;
        }
        view->SetMapInventoryLockedItem(level + 1);
        return;
    }
    const InventorySlot& record = (*Record().InventorySlots)[static_cast<std::size_t>(slot)];
    if (record.ContainsItem && record.InventorySlotMergeItemContained) {
        const int itemId = record.InventorySlotMergeItemContained->ItemId;
        const auto& images = services_.gameData->mergeItemImages;
        if (view->energyCostText != nullptr) {
            view->energyCostText->SetText(std::to_string(building.SpawnEnergyCost));
        }
        // An item id outside the picture list gives an empty picture name, not a read past the
        // end.
        view->SetMapInventoryUnlockedItem(itemId >= 0 && itemId < static_cast<int>(images.size())
                                              ? images[static_cast<std::size_t>(itemId)]
                                              : std::string());
    } else {
        view->SetMapInventoryUnlockedItem();
    }
}

bool ToolShedManager::Produce() {
    stopLoadingBar = true;
    const ShedAdvance advance = Production().Advance(Record(), Now(), Source());
    if (advance.period > 0) refreshTime = advance.period;
    toolShedTimePassed = advance.secondsIntoPeriod;
    totalEmptyInventorySlots = Production().EmptySlots(Record());
    for (int slot : advance.filledSlots) ShowSlot(slot);
    if (advance.filledSlots.empty()) return false;
    Save();
    return true;
}

void ToolShedManager::EmptySlot(int slot) {
    // A shed that was full starts its period again from now.
    const bool restarted = Production().Empty(Record(), slot, Now());
    totalEmptyInventorySlots = Production().EmptySlots(Record());
    engine::Log::Info("totalEmptyInventorySlots" + std::to_string(totalEmptyInventorySlots));
    if (restarted) Produce();
    ShowSlot(slot);
}

bool ToolShedManager::IsFull() const {
    return Production().IsFull(Record(), Now());
}

void ToolShedManager::LoadBuildingData() {
    const int level = Level();
    if (toolShedTitle != nullptr) {
        toolShedTitle->SetText(engine::Localizer().Translate("MAP/" + building.BuildingName));
    }
    if (toolShedIcon != nullptr) {
        if (shedPicture) {
            toolShedIcon->SetPicture(shedPicture(level));
        } else {
            const auto& images = services_.gameData->mapBuildingImages;
            if (building.BuildingId >= 0 && building.BuildingId < static_cast<int>(images.size())) {
                toolShedIcon->SetPicture(images[static_cast<std::size_t>(building.BuildingId)]);
            }
        }
    }
    if (toolShedLevelText != nullptr) {
        toolShedLevelText->SetText(Translate("GENERAL/level") + " " + std::to_string(level + 1));
    }
    if (spawnTimeText != nullptr) {
        const auto& periods = building.CooldownTimeInSeconds;
        auto periodOf = [&](int l) {
            return periods.empty() ? 0
                                   : periods[std::min<std::size_t>(static_cast<std::size_t>(l),
                                                                   periods.size() - 1)];
        };
        std::string text =
            Translate("GENERAL/spawn_time") + " " + FormatDuration(periodOf(level)) + "\n";
        if (!AtTopLevel()) {
            text += Translate("GENERAL/upgrade") + ": " + FormatDuration(periodOf(level + 1));
        }
        spawnTimeText->SetText(text);
    }
}

// Shows the price of leaving the current level, which is stored in the current level's entry and
// not in the next one's. The panel is hidden at the top level, where there is nothing to buy.
void ToolShedManager::SetUpgradeSection() {
    if (AtTopLevel()) {
        if (toolShedUpgradePanel != nullptr) toolShedUpgradePanel->SetActive(false);
        return;
    }
    if (toolShedUpgradePanel != nullptr) toolShedUpgradePanel->SetActive(true);
    const LevelSetting& current = building.LevelSettings[static_cast<std::size_t>(Level())];
    if (nonGemPrice != nullptr) nonGemPrice->SetText(std::to_string(current.CostToUnlock));
    if (upgradeGemPrice != nullptr)
        upgradeGemPrice->SetText(std::to_string(current.GemCostToUnlock));
    std::string picture;
    switch (current.CostType) {
        case CostType::Mind:
            picture = mindImage;
            break;
        case CostType::Heart:
            picture = heartImage;
            break;
        case CostType::Body:
            picture = bodyImage;
            break;
        default:
            // A cost type without a picture is an error in the level data. The same three types
            // are the ones UpgradeToolShedViaNonGemsAttempt can charge.
            throw std::out_of_range("costType");
    }
    if (nonGemImage != nullptr) nonGemImage->SetPicture(picture);
}

void ToolShedManager::ShowBuilding() {
    if (!buildingActive) return;
    LoadBuildingData();
    SetUpgradeSection();
    Produce();
    StartClockIfNeeded();
    if (toolShedFrame != nullptr) {
        if (!toolShedFrame->Shown()) toolShedFrame->Show();
    } else if (toolShedCanvas != nullptr) {
        toolShedCanvas->SetActive(true);
    }
}

void ToolShedManager::StartClockIfNeeded() {
    const auto& slots = *Record().InventorySlots;
    const int unlocked = std::min<int>(UnlockedSlots(), static_cast<int>(slots.size()));
    int first = -1;
    for (int i = 0; i < unlocked; ++i) {
        if (!slots[static_cast<std::size_t>(i)].ContainsItem) {
            first = i;
            break;
        }
    }
    if (first < 0 || first >= static_cast<int>(inventoryItems.size())) return;
    MapInventoryItemViewManager* previous = inventoryToUseForLoadingBar;
    inventoryToUseForLoadingBar = inventoryItems[static_cast<std::size_t>(first)];
    stopLoadingBar = false;
    if (refreshTime > 0) {
        inventoryToUseForLoadingBar->SetMapInventoryLoadingBar(
            static_cast<float>(toolShedTimePassed) / static_cast<float>(refreshTime),
            refreshTime - toolShedTimePassed);
    }
    engine::Routines().Start(Life(), CountdownRoutine());
    if (previous != nullptr && previous != inventoryToUseForLoadingBar) {
        ShowSlot(previous->GetInventoryItemId());
    }
}

engine::Routine ToolShedManager::CountdownRoutine() {
    if (loadingBarActive) co_return;
    loadingBarActive = true;
    co_await engine::WaitSeconds(1.0);
    loadingBarActive = false;
    ++toolShedTimePassed;
    MapInventoryItemViewManager* view = inventoryToUseForLoadingBar;
    if (view == nullptr) co_return;
    const int slot = view->GetInventoryItemId();
    if ((*Record().InventorySlots)[static_cast<std::size_t>(slot)].ContainsItem) {
        ShowSlot(slot);
        inventoryToUseForLoadingBar = nullptr;
        StartClockIfNeeded();
        co_return;
    }
    if (refreshTime > 0) {
        view->SetMapInventoryLoadingBar(
            static_cast<float>(toolShedTimePassed) / static_cast<float>(refreshTime),
            refreshTime - toolShedTimePassed);
    }
    if (toolShedTimePassed >= refreshTime) {
        Produce();
        StartClockIfNeeded();
    } else if (!stopLoadingBar) {
        engine::Routines().Start(Life(), CountdownRoutine());
    }
}

void ToolShedManager::InventoryButtonClicked(int inventoryId) {
    const auto& slots = *Record().InventorySlots;
    if (inventoryId < 0 || inventoryId >= UnlockedSlots() ||
        inventoryId >= static_cast<int>(slots.size())) {
        return;
    }
    const InventorySlot& slot = slots[static_cast<std::size_t>(inventoryId)];
    if (!slot.ContainsItem || !slot.InventorySlotMergeItemContained) return;
    const int itemId = slot.InventorySlotMergeItemContained->ItemId;
    if (itemId < 0 || itemId >= KnownItems()) {
        // Content updated while the game ran: the item cannot go on the board, and nothing is paid.
        engine::Log::Error("tool shed: slot " + std::to_string(inventoryId) + " holds merge item " +
                           std::to_string(itemId) +
                           ", which the content no longer has; the slot was emptied");
        EmptySlot(inventoryId);
        StartClockIfNeeded();
        Save();
        return;
    }
    // A full board takes nothing: the energy stays with the player and the item in its slot.
    if (!services_.mergeGridManager->HasRoomForNewItem()) {
        if (services_.popUpManager != nullptr) services_.popUpManager->LoadPopUpInventoryFull();
        return;
    }
    if (!services_.currencyManager->DecreaseEnergyValue(building.SpawnEnergyCost)) return;
    const PlayerDataMergeItem item = *slot.InventorySlotMergeItemContained;
    engine::Vec2 from{0, 0};
    MapInventoryItemViewManager* view = inventoryId < static_cast<int>(inventoryItems.size())
                                            ? inventoryItems[static_cast<std::size_t>(inventoryId)]
                                            : nullptr;
    if (view != nullptr) from = view->Object().Position();
    if (!services_.mergeGridManager->AddMergeItemToGridRandomPositionLinear(item, false, from)) {
        if (services_.popUpManager != nullptr) services_.popUpManager->LoadPopUpInventoryFull();
        return;
    }
    EmptySlot(inventoryId);
    StartClockIfNeeded();
    if (view != nullptr && services_.mergeItemAnimationManager != nullptr &&
        readyToSpawn != nullptr) {
        const auto& images = services_.gameData->mergeItemImages;
        if (item.ItemId >= 0 && item.ItemId < static_cast<int>(images.size())) {
            services_.mergeItemAnimationManager->PlayAnimation(
                images[static_cast<std::size_t>(item.ItemId)], 1, from, readyToSpawn->Position(),
                1.0f);
        }
    }
    Save();
}

// The level rises only if the gems could be taken. The top level is refused first, because its
// entry has no next level to pay for.
void ToolShedManager::UpgradeToolShedViaGemsAttempt() {
    if (AtTopLevel()) return;
    engine::Log::Info("upgrade panel  gems");
    const LevelSetting& current = building.LevelSettings[static_cast<std::size_t>(Level())];
    if (services_.currencyManager->DecreaseGemsValue(current.GemCostToUnlock)) UpgradeToolShed();
}

void ToolShedManager::UpgradeToolShedViaNonGemsAttempt() {
    if (AtTopLevel()) return;
    const LevelSetting& current = building.LevelSettings[static_cast<std::size_t>(Level())];
    // The level data and the currency manager use different enums, so the cost type is mapped to
    // the quest type whose points are charged.
    QuestType type = QuestType::None;
    switch (current.CostType) {
        case CostType::Body:
            type = QuestType::Body;
            break;
        case CostType::Heart:
            type = QuestType::Heart;
            break;
        case CostType::Mind:
            type = QuestType::Mind;
            break;
        default:
            throw std::out_of_range("costType");
    }
    if (services_.currencyManager->DecreasePuppyCurrencyValue(current.CostToUnlock, type)) {
        UpgradeToolShed();
    }
}

void ToolShedManager::UpgradeToolShed() {
    stopLoadingBar = true;
    const int levelLeft = Level();
    services_.jsonPlayerDataManager->UpgradeBuildingLevel(toolShedPlayerDataIndex);
    // Every empty slot fills at once, with the products of the level just left.
    for (int slot : Production().FillEmptySlots(Record(), levelLeft, Source())) ShowSlot(slot);
    totalEmptyInventorySlots = Production().EmptySlots(Record());
    SetLevelSettings();
    LoadInventorySlots();
    ShowBuilding();
    Save();
}

// Fills the preview with the next level's products, those already available first. Views are
// reused between calls and made only when there are too few, so opening the preview again does not
// add more.
void ToolShedManager::LoadAndSetGenerationItems() {
    nextUpgradeLevel = AtTopLevel() ? Level() : Level() + 1;
    const auto& products = nextLevelSetting.ItemPossibilities;
    while (mapGenerationItems.size() < products.size() && mapInventoryGenerationItemPrefab &&
           inventoryGenerationItemsHolder != nullptr) {
        mapGenerationItems.push_back(
            mapInventoryGenerationItemPrefab(inventoryGenerationItemsHolder));
    }
    // A level with fewer products than an earlier one leaves views over, and these are hidden so
    // that old products do not remain.
    for (std::size_t i = products.size(); i < mapGenerationItems.size(); ++i) {
        mapGenerationItems[i]->SetGenerationItemState(false);
    }
    std::vector<int> now;
    std::vector<int> later;
    for (const auto& product : products) {
        // At the top level nothing is left to unlock, so each product counts as available. Below
        // it, a product is available if the current level makes it too.
        bool current = AtTopLevel();
        for (const auto& have : levelSetting.ItemPossibilities) {
            if (have.ItemId == product.ItemId) current = true;
        }
        (current ? now : later).push_back(product.ItemId);
    }
    const auto& images = services_.gameData->mergeItemImages;
    auto image = [&](int id) {
        return id >= 0 && id < static_cast<int>(images.size())
                   ? images[static_cast<std::size_t>(id)]
                   : std::string();
    };
    std::size_t view = 0;
    for (int id : now) {
        if (view < mapGenerationItems.size())
            mapGenerationItems[view++]->SetGenerationItem(false, image(id), 0);
    }
    for (int id : later) {
        if (view < mapGenerationItems.size()) {
            // Levels count from 0 but are shown from 1: at level 0 the next level is 1, and the
            // card reads level 2.
            mapGenerationItems[view++]->SetGenerationItem(true, image(id), nextUpgradeLevel + 1);
        }
    }
}

}  // namespace wagtide
