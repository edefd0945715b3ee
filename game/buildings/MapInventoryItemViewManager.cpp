#include "game/buildings/MapInventoryItemViewManager.h"
#include "game/ui/TimeText.h"

#include <cmath>

#include "engine/localization/Localization.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace wagtide {
namespace {

void Show(engine::SceneObject* object, bool shown) {
    if (object != nullptr) object->SetActive(shown);
}

std::string LevelText(int level) {
    return engine::Localizer().Translate("GENERAL/level") + " " + std::to_string(level);
}

}  // namespace

void MapInventoryItemViewManager::SetMapInventoryUnlockedItem(const std::string& picture) {
    Show(unlockedPanel, true);
    if (itemImage != nullptr) {
        itemImage->SetPicture(picture);
        itemImage->Object().SetActive(true);
    }
    Show(energyIcon, true);
    Show(lockedPanel, false);
    Show(loadingBarPanel, false);
    look_ = "item";
}

void MapInventoryItemViewManager::SetMapInventoryUnlockedItem() {
    if (itemImage != nullptr) itemImage->Object().SetActive(false);
    // The unlocked panel stays on for an empty slot, so the price has to be hidden on its own.
    Show(energyIcon, false);
    Show(unlockedPanel, true);
    Show(lockedPanel, false);
    Show(loadingBarPanel, false);
    look_ = "empty";
}

void MapInventoryItemViewManager::SetMapInventoryLockedItem(int levelRequiredToUnlock) {
    Show(energyIcon, false);
    Show(unlockedPanel, false);
    Show(loadingBarPanel, false);
    Show(lockedPanel, true);
    if (lockedText != nullptr) lockedText->SetText(LevelText(levelRequiredToUnlock));
    look_ = "locked";
}

void MapInventoryItemViewManager::SetMapInventoryLoadingBar(float fillAmount, int secondsLeft) {
    Show(energyIcon, false);
    Show(unlockedPanel, false);
    Show(lockedPanel, false);
    Show(loadingBarPanel, true);
    loadingBar.SetProgress(fillAmount);
    loadingBar.SetText(secondsLeft >= 0
                           ? FormatCountdown(secondsLeft)
                           : std::to_string(static_cast<int>(std::floor(fillAmount * 100.0f))));
    look_ = "loading";
}

void MapInventoryItemViewManager::PlayUnlockAnimation() {
    SetMapInventoryUnlockedItem();
    if (lockedPanel == nullptr) return;
    // The call above has just hidden this panel; it comes back on so that it can be seen shrinking
    // over the empty slot.
    lockedPanel->SetActive(true);
    lockedPanel->SetScale({1, 1});
    engine::SceneObject* panel = lockedPanel;
    // The callback holds the panel, not this view. It restores the scale after hiding, or the next
    // locked look would show a panel of size zero.
    engine::DoScale(*panel, 0.0f, 1.0f).OnComplete([panel] {
        panel->SetActive(false);
        panel->SetScale({1, 1});
    });
}

void MapInventoryGenerationItemViewManager::SetGenerationItem(bool locked,
                                                              const std::string& mergeItemImage,
                                                              int levelRequiredForUnlock) {
    locked_ = locked;
    if (itemImage != nullptr) itemImage->SetPicture(mergeItemImage);
    Show(lockedPanel, locked);
    Show(unlockedPanel, !locked);
    if (levelText != nullptr) {
        levelText->Object().SetActive(locked);
        if (locked) levelText->SetText(LevelText(levelRequiredForUnlock));
    }
    // A spare view may have been switched off by SetGenerationItemState, so filling it also brings
    // it back.
    Object().SetActive(true);
}

void MapInventoryGenerationItemViewManager::SetGenerationItemState(bool shown) {
    Object().SetActive(shown);
}

void MapInventoryGenerationItemViewManager::UnlockItem() {
    locked_ = false;
    Show(lockedPanel, false);
    Show(unlockedPanel, true);
    if (levelText != nullptr) levelText->Object().SetActive(false);
}

}  // namespace wagtide
