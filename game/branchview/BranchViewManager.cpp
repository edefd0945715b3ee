#include "game/branchview/BranchViewManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LocalizedText.h"
#include "game/board/MergeItemManager.h"
#include "game/board/SelectionManager.h"
#include "game/branchview/BranchViewSlotManager.h"
#include "game/catalogue/GameData.h"
#include "game/save/JsonPlayerData.h"
#include "game/save/JsonPlayerDataManager.h"
#include "game/ui/PopUpFrame.h"

namespace wagtide {

void BranchViewManager::LoadBranchViewData(const Links& links) {
    links_.emplace(links);
    CheckMergeItemsTotalUpdate();
}

void BranchViewManager::CheckMergeItemsTotalUpdate() {
    if (!links_) return;
    links_->jsonPlayerDataManager.PadPlayerMergeItemsIdObtained(
        static_cast<int>(links_->gameData.mergeItems.MergeItemsData.size()));
}

bool BranchViewManager::Obtained(int mergeItemId) const {
    if (!links_ || !links_->jsonPlayerData.PlayerMergeItemsIdObtained) return false;
    const auto& obtained = *links_->jsonPlayerData.PlayerMergeItemsIdObtained;
    return mergeItemId >= 0 && mergeItemId < static_cast<int>(obtained.size()) &&
           obtained[mergeItemId];
}

std::string BranchViewManager::ItemImageOf(int mergeItemId) const {
    const auto& images = links_->gameData.mergeItemImages;
    if (mergeItemId < 0 || mergeItemId >= static_cast<int>(images.size())) return {};
    return images[mergeItemId];
}

void BranchViewManager::LoadBranchView(int mergeItemId) {
    if (!links_) return;
    const auto& items = links_->gameData.mergeItems.MergeItemsData;
    if (mergeItemId < 0 || mergeItemId >= static_cast<int>(items.size())) {
        engine::Log::Error("branch view: unknown merge item " + std::to_string(mergeItemId));
        return;
    }
    ShowBranchView(items[mergeItemId]);
}

void BranchViewManager::LoadBranchView() {
    if (!links_ || links_->selectionManager == nullptr ||
        !links_->jsonPlayerData.PlayerMergeItems) {
        return;
    }
    const MergeItemManager* selected = links_->selectionManager->GetLastSelectedItem();
    if (selected == nullptr) return;
    const int slot = selected->playerDataMergeItemIndex;
    const auto& records = *links_->jsonPlayerData.PlayerMergeItems;
    if (slot < 0 || slot >= static_cast<int>(records.size())) return;
    LoadBranchView(records[slot].ItemId);
}

void BranchViewManager::CloseBranchView() {
    branchViewShown = false;
    // With a frame, hiding is left to it; the root is switched off directly just when there is no
    // frame.
    if (branchViewFrame) {
        branchViewFrame->Hide();
    } else if (branchView) {
        branchView->SetActive(false);
    }
}

void BranchViewManager::ShowBranchView(const MergeItem& mergeItem) {
    const auto& tree = links_->gameData.mergeTree.MergeTreeData;
    if (mergeItem.BranchId < 0 || mergeItem.BranchId >= static_cast<int>(tree.size())) {
        engine::Log::Error("branch view: merge item " + std::to_string(mergeItem.ItemId) +
                           " has no branch");
        return;
    }
    const MergeTreeElement& branch = tree[mergeItem.BranchId];
    branchViewShown = true;
    if (branchView) branchView->SetActive(true);
    if (branchViewFrame && !branchViewFrame->Shown()) branchViewFrame->Show();

    const int n = static_cast<int>(branch.BranchItems.size());
    while (static_cast<int>(branchViewSlots.size()) < n) {
        if (AddBranchViewSlot() == nullptr) break;
    }
    if (static_cast<int>(branchViewSlots.size()) > n) {
        for (BranchViewSlotManager* tile : branchViewSlots) tile->DisableBranchViewSlot();
    }
    titleTerm = "MERGETREE/" + branch.BranchName;
    if (branchViewText) branchViewText->SetTerm(titleTerm);
    UpdateBranchViewSlots(branch, mergeItem);
    SetComesFrom(mergeItem);
    UpdateInventorySizes(n);
}

BranchViewSlotManager* BranchViewManager::AddBranchViewSlot() {
    if (!branchViewSlotPrefab) return nullptr;
    engine::SceneObject* grid = branchViewGrid
                                    ? &branchViewGrid->Object()
                                    : (branchViewContent ? branchViewContent : &Object());
    BranchViewSlotManager* tile = branchViewSlotPrefab(grid);
    if (tile == nullptr) return nullptr;
    branchViewSlots.push_back(tile);
    tile->SetBranchMergeItemIndex(static_cast<int>(branchViewSlots.size()));
    return tile;
}

void BranchViewManager::UpdateInventorySizes(int totalMergeItemCountInBranch) {
    const int columns = std::max(branchViewGrid ? branchViewGrid->columns : defaultColumnCount, 1);
    const float rowHeight = branchViewGrid ? branchViewGrid->cellSize.y + branchViewGrid->spacing.y
                                           : defaultCellHeight + defaultRowSpacing;
    const int rows = (totalMergeItemCountInBranch + columns - 1) / columns;
    contentHeight = rows * rowHeight;
    panelHeight = branchViewPanelBaseHeight + rows * rowHeight +
                  (comesFromShown ? comesFromPanelHeight : 0.0f);
    if (branchViewContent) branchViewContent->SetHeight(contentHeight);
    if (branchViewPanel) branchViewPanel->SetHeight(panelHeight);
}

void BranchViewManager::UpdateBranchViewSlots(const MergeTreeElement& branch,
                                              const MergeItem& asked) {
    const int n = static_cast<int>(branch.BranchItems.size());
    for (int k = 0; k < n && k < static_cast<int>(branchViewSlots.size()); ++k) {
        const int id = branch.BranchItems[k];
        const bool isAsked = id == asked.ItemId;
        // The last item has no arrow after it. The item asked about is marked and stays in full
        // colour even if the save does not list it as obtained.
        branchViewSlots[k]->SetMergeItem(ItemImageOf(id), k < n - 1, !isAsked && !Obtained(id),
                                         isAsked);
    }
}

void BranchViewManager::SetComesFrom(const MergeItem& mergeItem) {
    const auto& origins = mergeItem.ComesFrom;
    if (origins.empty()) {
        comesFromShown = false;
        if (comesFromPanel) comesFromPanel->SetActive(false);
        return;
    }
    comesFromShown = true;
    if (comesFromPanel) comesFromPanel->SetActive(true);
    const int tiles = static_cast<int>(comesFromSlots.size());
    if (static_cast<int>(origins.size()) > tiles) {
        engine::Log::Error("branch view: merge item " + std::to_string(mergeItem.ItemId) +
                           " comes from more places than the view has tiles");
    }
    for (int j = 0; j < static_cast<int>(origins.size()) && j < tiles; ++j) {
        const ComesFrom& origin = origins[j];
        std::string image;
        if (origin.OriginType == OriginType::MergeItem) {
            image = ItemImageOf(origin.OriginId);
        } else {
            const auto& buildings = links_->gameData.mapBuildingImages;
            if (origin.OriginId >= 0 && origin.OriginId < static_cast<int>(buildings.size()))
                image = buildings[origin.OriginId];
        }
        comesFromSlots[j]->SetMergeItem(image, false, false, false);
    }
    for (int j = static_cast<int>(origins.size()); j < tiles; ++j) {
        comesFromSlots[j]->DisableBranchViewSlot();
    }
}

}  // namespace wagtide
