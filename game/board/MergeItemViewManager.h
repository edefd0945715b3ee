#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/board/ItemImage.h"

namespace engine {
class Image;
class Random;
class SceneObject;
}  // namespace engine

namespace wagtide {

enum class ItemLockStatus;

// How one item object looks: its picture tinted by lock state, the locked and cobweb overlays,
// the selection frame, the energy icon of a charged generator, the recharge clock of an empty
// one, the quest check marks, and its short animations.
class MergeItemViewManager : public engine::Component {
  public:
    void SetMergeItemImage(const ItemImage& image, ItemLockStatus lockStatus, int panelId);
    void SetLockStatus(ItemLockStatus lockStatus, int panelId);
    void PlayUnlockSequence(int panelId);
    void UnlockObject(int panelId);

    void SetSelected(bool playAnimation);
    void SetDeselected();
    void SetDragged();
    void SetDropped();
    void PlaySelectSequence();
    void PlayDroppedSequence();
    void PlayMergeAnimation();
    void PlaySpawningAnimation();
    // A refused tap: the picture shakes sideways and settles where it was.
    void PlayRefusedAnimation();
    void MoveToPosition(engine::Vec2 position);
    void MoveToPositionAndScale(engine::Vec2 position, float endScale);
    void PlayMergeableAnimation();
    void DisableMergeableAnimation();
    // Ends every running animation of the item at its end state, so that a refilled or freed
    // object is not moved later by what its previous item was doing.
    void KillAnimations();

    void EnableClock(bool play);
    void SetClockFill(float fill, int totalSpawned, int currentCycle);
    void SetEnergyIcon(bool show);
    void SetClockIcon(bool show);
    void PlaySpawnPossibilityAnimation(bool show) { SetEnergyIcon(show); }
    void SetQuestItemBlueCheckMark(bool show);
    void SetQuestItemGreenCheckMark(bool show);

    // Hooks that do nothing.
    void SetLockedVisualUnlocked() {}
    void SetLockedVisualLocked() {}
    void SetLockedVisualCobweb() {}
    void EnableButton() {}
    void DisableSpawnPossibilityAnimation() {}

    // Template content.
    engine::SceneObject* mergeItemIcon = nullptr;
    // The glow behind a new item of a merge (hidden between merges).
    engine::SceneObject* mergeGlow = nullptr;
    engine::Image* mergeItemImage = nullptr;
    engine::SceneObject* mergeItemSelectedImage = nullptr;
    engine::SceneObject* mergeItemLockedOverlay = nullptr;
    engine::Image* mergeItemLockedImage = nullptr;
    engine::Image* mergeItemCobwebImage = nullptr;
    engine::SceneObject* mergeItemEnergy = nullptr;
    engine::SceneObject* mergeItemClock = nullptr;
    engine::Image* clockFill = nullptr;
    engine::SceneObject* questItemBlueCheckMark = nullptr;
    engine::SceneObject* questItemGreenCheckMark = nullptr;
    std::vector<ItemImage> lockedImages;
    std::vector<ItemImage> lightCobwebImages;
    std::vector<ItemImage> darkerCobwebImages;
    engine::Color mergeItemImageLockedColor = engine::Color::Hex(0x8a8a8a);
    engine::Color mergeItemImageUnLockedColor = engine::Color::Hex(0xffffff);
    engine::Color mergeItemImageCobwebColor = engine::Color::Hex(0xd8d8d8);
    engine::Random* random = nullptr;

    // What is shown.
    ItemImage image;
    engine::Color imageColor = engine::Color::Hex(0xffffff);
    bool itemImageShown = true;
    bool lockedOverlayShown = false;
    ItemImage lockedImage;
    bool cobwebOverlayShown = false;
    ItemImage cobwebImage;
    bool selectionFrameShown = false;
    bool energyIconShown = false;
    bool clockShown = false;
    float clockFillAmount = 0.0f;
    bool blueCheckMarkShown = false;
    bool greenCheckMarkShown = false;
    bool mergeableHintActive = false;

    // The running select and merge-hint animations.
    engine::Sequence selectSequence;
    engine::Sequence mergeAnimation;

  private:
    void ShowLook();
    void ScaleItem(engine::Sequence sequence);
    engine::Tween ItemScaleTo(float scale, float seconds);
    engine::Tween ItemScaleTo(engine::Vec2 scale, float seconds);
    void PlayMergeGlowAndSparks();
    engine::Tween PictureScaleTo(float scale, float seconds);

    engine::TweenHandle moveTween;
    engine::TweenHandle itemScaleTween;
    engine::TweenHandle unlockTween;
    engine::TweenHandle refusedTween;
    engine::TweenHandle glowTween;
    ItemImage PickImage(const std::vector<ItemImage>& images, const ItemImage& current) const;
};

}  // namespace wagtide
