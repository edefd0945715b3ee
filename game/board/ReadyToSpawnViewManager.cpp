#include "game/board/ReadyToSpawnViewManager.h"

namespace wagtide {

void ReadyToSpawnViewManager::LoadMergeItem(const ItemImage& image) {
    readyToSpawnButtonShown = true;
    readyToSpawnButtonImage = image;
}

void ReadyToSpawnViewManager::RemoveReadyToSpawnButton() {
    readyToSpawnButtonShown = false;
}

void ReadyToSpawnViewManager::PlayMergeGridFullAnimation() {
    ++fullAnimationsPlayed;
}

}  // namespace wagtide
