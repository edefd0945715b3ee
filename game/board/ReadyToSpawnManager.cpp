#include "game/board/ReadyToSpawnManager.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "game/board/MergeGridManager.h"
#include "game/board/MergeItemAnimationManager.h"
#include "game/board/ReadyToSpawnViewManager.h"
#include "game/catalogue/GameData.h"
#include "game/save/JsonPlayerData.h"
#include "game/save/JsonPlayerDataManager.h"

namespace wagtide {

void ReadyToSpawnManager::LoadReadyToSpawnQueue(const Links& links) {
    links_.emplace(links);
    DropUnknownItems();
    LoadNextItem();
}

void ReadyToSpawnManager::DropUnknownItems() {
    if (!links_ || !links_->jsonPlayerData.PlayerReadyToSpawnMergeItemList) {
        return;
    }
    const auto known = static_cast<int>(links_->gameData.mergeItems.MergeItemsData.size());
    const auto& queue = *links_->jsonPlayerData.PlayerReadyToSpawnMergeItemList;
    for (int i = static_cast<int>(queue.size()) - 1; i >= 0; --i) {
        const int itemId = queue[static_cast<std::size_t>(i)].ItemId;
        if (itemId >= 0 && itemId < known) continue;
        engine::Log::Error("ready-to-spawn entry " + std::to_string(i) +
                           " holds unknown merge item " + std::to_string(itemId) + ", dropped");
        links_->jsonPlayerDataManager.RemoveReadyToSpawnItemAt(i);
    }
}

engine::Vec2 ReadyToSpawnManager::GetReadyToSpawnPosition() const {
    return readyToSpawnInitialPositionForAnimation
               ? readyToSpawnInitialPositionForAnimation->WorldCenter()
               : engine::Vec2{};
}

void ReadyToSpawnManager::AddFlyingReward(const PlayerDataMergeItem& record, engine::Vec2 from,
                                          MergeItemAnimationManager* flights, float seconds) {
    if (flights != nullptr && links_ && record.ItemId >= 0 &&
        static_cast<std::size_t>(record.ItemId) < links_->gameData.mergeItemImages.size()) {
        const auto& images = links_->gameData.mergeItemImages;
        flights->PlayAnimation(images[static_cast<std::size_t>(record.ItemId)], 1, from,
                               GetReadyToSpawnPosition(), seconds);
    }
    AddMergeItemToReadyToSpawn(record);
}

bool ReadyToSpawnManager::AddMergeItemToReadyToSpawn(const PlayerDataMergeItem& record) {
    if (links_ &&
        (record.ItemId < 0 ||
         record.ItemId >= static_cast<int>(links_->gameData.mergeItems.MergeItemsData.size()))) {
        engine::Log::Error("ready-to-spawn queue refuses unknown merge item " +
                           std::to_string(record.ItemId));
        return false;
    }
    links_->jsonPlayerDataManager.AddReadyToSpawnItem(record);
    LoadNextItem();
    return true;
}

void ReadyToSpawnManager::AddReadyToSpawnItemToGrid() {
    if (!links_ || !links_->jsonPlayerData.PlayerReadyToSpawnMergeItemList ||
        links_->jsonPlayerData.PlayerReadyToSpawnMergeItemList->empty()) {
        return;
    }
    DropUnknownItems();
    if (links_->jsonPlayerData.PlayerReadyToSpawnMergeItemList->empty()) {
        LoadNextItem();
        return;
    }
    const PlayerDataMergeItem record =
        links_->jsonPlayerData.PlayerReadyToSpawnMergeItemList->front();
    if (links_->mergeGridManager->AddMergeItemToGridRandomPositionLinear(
            record, true, GetReadyToSpawnPosition())) {
        links_->jsonPlayerDataManager.RemoveItemFromReadyToSpawn();
        LoadNextItem();
    } else if (readyToSpawnViewManager) {
        readyToSpawnViewManager->PlayMergeGridFullAnimation();
    }
}

void ReadyToSpawnManager::LoadNextItem() {
    if (readyToSpawnViewManager == nullptr) return;
    if (!links_ || !links_->jsonPlayerData.PlayerReadyToSpawnMergeItemList ||
        links_->jsonPlayerData.PlayerReadyToSpawnMergeItemList->empty()) {
        readyToSpawnViewManager->RemoveReadyToSpawnButton();
        return;
    }
    const int itemId = links_->jsonPlayerData.PlayerReadyToSpawnMergeItemList->front().ItemId;
    readyToSpawnViewManager->LoadMergeItem(
        links_->mergeGridManager ? links_->mergeGridManager->ItemImageOf(itemId) : ItemImage{});
}

}  // namespace wagtide
