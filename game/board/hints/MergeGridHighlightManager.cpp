#include "game/board/hints/MergeGridHighlightManager.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/TweenManager.h"
#include "game/board/DragAndDropManager.h"
#include "game/board/MergeItemManager.h"
#include "game/catalogue/GameData.h"
#include "game/save/JsonPlayerData.h"

namespace wagtide {

void MergeGridHighlightManager::LoadMergeGridHighlightData(
    GameData* gameDataToSet, std::vector<MergeItemInField>* mergeItemsInFieldToSet,
    JsonPlayerData* jsonPlayerDataToSet, DragAndDropManager* dragAndDropManagerToSet) {
    gameData = gameDataToSet;
    mergeItemsInField = mergeItemsInFieldToSet;
    jsonPlayerData = jsonPlayerDataToSet;
    dragAndDropManager = dragAndDropManagerToSet;
    SetInitialHighlightDataLoad();
}

// ---- reading the board ----

const MergeItemInField* MergeGridHighlightManager::Field(int mergeItemId) const {
    if (mergeItemsInField == nullptr || mergeItemId < 0 ||
        mergeItemId >= static_cast<int>(mergeItemsInField->size())) {
        return nullptr;
    }
    return &(*mergeItemsInField)[mergeItemId];
}

// Missing data and ids or branches out of range count as highest, so they get no pulse. In a
// branch of 5 items the last BranchItemId is 4, and 4 >= 5 - 1 gives true.
bool MergeGridHighlightManager::IsHighestOfBranch(int mergeItemId) const {
    if (gameData == nullptr) return true;
    const auto& items = gameData->mergeItems.MergeItemsData;
    if (mergeItemId < 0 || mergeItemId >= static_cast<int>(items.size())) return true;
    const MergeItem& item = items[mergeItemId];
    const auto& tree = gameData->mergeTree.MergeTreeData;
    if (item.BranchId < 0 || item.BranchId >= static_cast<int>(tree.size())) return true;
    return item.BranchItemId >= static_cast<int>(tree[item.BranchId].BranchItems.size()) - 1;
}

bool MergeGridHighlightManager::HasPair(int mergeItemId) const {
    const MergeItemInField* field = Field(mergeItemId);
    if (field == nullptr || IsHighestOfBranch(mergeItemId)) return false;
    const size_t unlocked = field->unlockedMergeItemsInField.size();
    const size_t cobweb = field->cobwebMergeItemsInField.size();
    // Two Cobweb items alone are no pair, since one side must be Unlocked.
    return unlocked > 1 || (unlocked >= 1 && cobweb >= 1);
}

// ---- the pulsing pair ----

void MergeGridHighlightManager::SetInitialHighlightDataLoad() {
    highlightPossibilities.clear();
    if (gameData == nullptr) return;
    const int count = static_cast<int>(gameData->mergeItems.MergeItemsData.size());
    // Ids are pushed in rising order, so the highest id with a pair ends up at the back and pulses
    // first.
    for (int id = 0; id < count; ++id) {
        if (HasPair(id)) highlightPossibilities.push_back(id);
    }
    HighlightNewMergeItems();
}

void MergeGridHighlightManager::AddHighlightPossibility(int mergeItemId) {
    if (IsHighestOfBranch(mergeItemId)) return;
    // An id can be on the stack more than once. A copy without a pair is dropped when
    // HighlightNewMergeItems reaches it.
    if (HasPair(mergeItemId)) highlightPossibilities.push_back(mergeItemId);
    if (!highlightCurrentlyActive) HighlightNewMergeItems();
}

void MergeGridHighlightManager::MergeItemRemoved(MergeItemManager* mergeItem) {
    if (firstHighlightedMergeItem == nullptr || secondHighlightedMergeItem == nullptr) return;
    if (mergeItem != firstHighlightedMergeItem && mergeItem != secondHighlightedMergeItem) return;
    RemoveHighlightsAndCheckWhetherToHighlightNew();
}

// Needs both highlighted pointers to be set, which MergeItemRemoved checks. The flag must go down
// first, because HighlightNewMergeItems returns at once while it is up. An item still in the
// board's lists at this point can be picked again.
void MergeGridHighlightManager::RemoveHighlightsAndCheckWhetherToHighlightNew() {
    highlightCurrentlyActive = false;
    firstHighlightedMergeItem->DisableMergeableHighlight();
    secondHighlightedMergeItem->DisableMergeableHighlight();
    HighlightNewMergeItems();
}

// The chosen id stays on the stack while its pair pulses, so the cursor hint can use it and
// another pair of the same id can follow. With {3, 7} on the stack and no pair left for 7, 7 is
// popped and 3 is tried.
void MergeGridHighlightManager::HighlightNewMergeItems() {
    if (highlightCurrentlyActive) return;
    while (!highlightPossibilities.empty()) {
        const int id = highlightPossibilities.back();
        const MergeItemInField* field = Field(id);
        MergeItemManager* first = nullptr;
        MergeItemManager* second = nullptr;
        if (field && !IsHighestOfBranch(id)) {
            const auto& unlocked = field->unlockedMergeItemsInField;
            const auto& cobweb = field->cobwebMergeItemsInField;
            // A Cobweb partner is preferred to a second Unlocked item.
            if (!unlocked.empty() && !cobweb.empty()) {
                first = unlocked.back();
                second = cobweb.back();
            } else if (unlocked.size() > 1) {
                first = unlocked.back();
                second = unlocked[unlocked.size() - 2];
            }
        }
        if (first == nullptr) {
            highlightPossibilities.pop_back();
            continue;
        }
        firstHighlightedMergeItem = first;
        secondHighlightedMergeItem = second;
        first->HighLightAsMergeable();
        second->HighLightAsMergeable();
        highlightCurrentlyActive = true;
        return;
    }
}

// ---- the cursor hint ----

bool MergeGridHighlightManager::PlayExtraHighlight() {
    if (jsonPlayerData == nullptr || !jsonPlayerData->TutorialCompleted) return false;
    if (dragAndDropManager && dragAndDropManager->dragInProgress) return false;
    if (highlightPossibilities.empty()) return false;
    const MergeItemInField* field = Field(highlightPossibilities.back());
    if (field == nullptr) return false;
    const auto& unlocked = field->unlockedMergeItemsInField;
    const auto& cobweb = field->cobwebMergeItemsInField;
    MergeItemManager* from = nullptr;
    MergeItemManager* to = nullptr;
    if (!unlocked.empty() && !cobweb.empty()) {
        from = unlocked.back();
        to = cobweb.back();
    } else if (unlocked.size() >= 3) {
        // Two Unlocked items already pulse; the hand comes in once the player has more.
        from = unlocked.back();
        to = unlocked[unlocked.size() - 2];
    } else {
        return false;
    }
    cursorFrom = from;
    cursorTo = to;
    if (highlightCursor == nullptr) return true;
    engine::SceneObject* cursor = highlightCursor;
    cursorSequence.Kill();
    cursor->SetPosition(from->Object().Position());
    cursor->SetScale(1.0f);
    SetCursorState(true);
    cursorSequence = engine::Tweens().NewSequence();
    cursorSequence.Append(engine::DoScale(*cursor, 0.8f, 0.3f))
        .Append(
            engine::DoMove(*cursor, to->Object().Position(), 1.0f).SetEase(engine::Ease::InOutQuad))
        .Append(engine::DoScale(*cursor, 1.0f, 0.3f))
        .AppendCallback([this, life = Life()] {
            if (life.Alive()) SetCursorState(false);
        })
        .SetTarget(cursor->Life());
    return true;
}

void MergeGridHighlightManager::SetCursorState(bool shown) {
    cursorShown = shown;
    if (highlightCursor) highlightCursor->SetActive(shown);
}

void MergeGridHighlightManager::OnDestroy() {
    cursorSequence.Kill();
}

}  // namespace wagtide
