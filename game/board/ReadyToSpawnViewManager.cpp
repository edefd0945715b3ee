/*
 * Shows or hides the waiting button and shakes it on request, recording the shown state in plain
 * fields even when the scene references are unset.
 */
#include "game/board/ReadyToSpawnViewManager.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"

namespace wagtide {

void ReadyToSpawnViewManager::LoadMergeItem(const ItemImage& image) {
    readyToSpawnButtonShown = true;
    shownItemImage = image;
    if (readyToSpawnButtonImage) readyToSpawnButtonImage->SetPicture(image);
    if (readyToSpawnButton) readyToSpawnButton->SetActive(true);
}

void ReadyToSpawnViewManager::RemoveReadyToSpawnButton() {
    readyToSpawnButtonShown = false;
    if (readyToSpawnButton) readyToSpawnButton->SetActive(false);
}

void ReadyToSpawnViewManager::PlayMergeGridFullAnimation() {
    ++fullAnimationsPlayed;
    if (readyToSpawnButton == nullptr) return;
    engine::SceneObject* button = readyToSpawnButton;
    // Finishes a punch still running before the next one starts; on quick taps two tweens would
    // otherwise write the button's position at once.
    punch.Complete();
    punch = engine::Tweens()
                .Punch([button] { return button->AnchoredPosition(); },
                       [button](engine::Vec2 p) { button->SetAnchoredPosition(p); },
                       engine::Vec2{-10.0f, 0.0f}, 0.3f, 10, 1.0f)
                .SetEase(engine::Ease::InOutQuad)
                .SetTarget(button->Life());
}

}  // namespace wagtide
