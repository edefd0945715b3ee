#include "game/board/MergeItemViewManager.h"

#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "game/board/MergeItemTemplate.h"
#include "game/catalogue/Enums.h"
#include "game/ui/UiBurst.h"

namespace wagtide {
namespace {

constexpr float kSpawnFlightHeight = 130.0f;
constexpr float kSpawnFlightSeconds = 0.55f;
constexpr float kRefusedShakeSeconds = 0.4f;
constexpr float kMergeGlowSeconds = 0.5f;
constexpr int kMergeSparks = 8;
constexpr float kMergeSparkReach = 120.0f;
constexpr float kMergeSparkSize = 42.0f;
constexpr float kMergeSparkSeconds = 0.55f;
constexpr float kRefusedShakeStrength = 14.0f;

void Show(engine::SceneObject* object, bool show) {
    if (object) object->SetActive(show);
}

engine::Tween ScaleTo(engine::SceneObject* object, engine::Vec2 scale, float seconds) {
    return engine::Tweens()
        .To([object] { return object->Scale(); }, [object](engine::Vec2 v) { object->SetScale(v); },
            scale, seconds)
        .SetTarget(object->Life());
}

engine::Tween ScaleTo(engine::SceneObject* object, float scale, float seconds) {
    return ScaleTo(object, engine::Vec2{scale, scale}, seconds);
}

// Screen y grows downwards, so a hop upwards has a negative height.
engine::Tween JumpTo(engine::SceneObject* object, engine::Vec2 end, float height, float seconds) {
    return engine::Tweens()
        .Jump([object] { return object->Position(); },
              [object](engine::Vec2 p) { object->SetPosition(p); }, end, -height, 1, seconds)
        .SetTarget(object->Life());
}

}  // namespace

// Pushes the look kept in the fields onto the template's objects.
void MergeItemViewManager::ShowLook() {
    if (mergeItemImage) {
        mergeItemImage->SetPicture(image);
        mergeItemImage->SetColor(imageColor);
        Show(&mergeItemImage->Object(), itemImageShown);
    }
    Show(mergeItemLockedOverlay, lockedOverlayShown);
    // An empty name means that none has been picked yet, and the picture set when the object was
    // built stays.
    if (mergeItemLockedImage && !lockedImage.empty()) mergeItemLockedImage->SetPicture(lockedImage);
    if (mergeItemCobwebImage) {
        if (!cobwebImage.empty()) mergeItemCobwebImage->SetPicture(cobwebImage);
        Show(&mergeItemCobwebImage->Object(), cobwebOverlayShown);
    }
    Show(mergeItemSelectedImage, selectionFrameShown);
    Show(mergeItemEnergy, energyIconShown);
    Show(mergeItemClock, clockShown);
    if (clockFill) clockFill->SetFillAmount(clockFillAmount);
    Show(questItemBlueCheckMark, blueCheckMarkShown);
    Show(questItemGreenCheckMark, greenCheckMarkShown);
}

ItemImage MergeItemViewManager::PickImage(const std::vector<ItemImage>& images,
                                          const ItemImage& current) const {
    // An empty list keeps the current picture, and without a random source the first one is used.
    if (images.empty()) return current;
    if (random == nullptr) return images.front();
    // Relies on Range leaving out its upper bound: with 3 pictures the valid indices are 0 to 2.
    return images[random->Range(0, static_cast<int>(images.size()))];
}

void MergeItemViewManager::SetMergeItemImage(const ItemImage& newImage, ItemLockStatus lockStatus,
                                             int panelId) {
    image = newImage;
    SetLockStatus(lockStatus, panelId);
}

void MergeItemViewManager::SetLockStatus(ItemLockStatus lockStatus, int panelId) {
    switch (lockStatus) {
        case ItemLockStatus::Cobweb:
            imageColor = mergeItemImageCobwebColor;
            itemImageShown = true;
            lockedOverlayShown = false;
            cobwebOverlayShown = true;
            // Odd panels are the darker squares of the board.
            cobwebImage =
                PickImage(panelId % 2 != 0 ? darkerCobwebImages : lightCobwebImages, cobwebImage);
            break;
        case ItemLockStatus::Locked:
            imageColor = mergeItemImageLockedColor;
            lockedImage = PickImage(lockedImages, lockedImage);
            itemImageShown = false;
            lockedOverlayShown = true;
            cobwebOverlayShown = false;
            break;
        // Any value other than Cobweb and Locked gets the unlocked look. MergeItemManager rejects
        // unknown values before it calls SetMergeItemImage.
        default:
            imageColor = mergeItemImageUnLockedColor;
            itemImageShown = true;
            lockedOverlayShown = false;
            cobwebOverlayShown = false;
            break;
    }
    ShowLook();
}

void MergeItemViewManager::PlayUnlockSequence(int panelId) {
    unlockTween.Kill();
    // With no overlay to shake, the cobweb look is applied at once.
    if (mergeItemLockedOverlay == nullptr) {
        SetLockStatus(ItemLockStatus::Cobweb, panelId);
        return;
    }
    engine::SceneObject* overlay = mergeItemLockedOverlay;
    // The shake moves the overlay about, so its place is remembered and written back at the end,
    // or a small offset could remain.
    const engine::Vec2 rest = overlay->AnchoredPosition();
    // The lock stays visible during the half second of shaking; the cobweb look replaces it only
    // on completion.
    unlockTween = engine::Tweens()
                      .Shake([overlay] { return overlay->AnchoredPosition(); },
                             [overlay](engine::Vec2 p) { overlay->SetAnchoredPosition(p); }, 0.5f,
                             engine::Vec2{5.0f, 5.0f}, 10, 90.0f, true)
                      .SetTarget(Object().Life())
                      .OnComplete([this, overlay, rest, panelId] {
                          overlay->SetAnchoredPosition(rest);
                          SetLockStatus(ItemLockStatus::Cobweb, panelId);
                      });
}

void MergeItemViewManager::UnlockObject(int panelId) {
    SetLockStatus(ItemLockStatus::Cobweb, panelId);
}

void MergeItemViewManager::SetSelected(bool playAnimation) {
    selectionFrameShown = true;
    ShowLook();
    if (playAnimation) PlaySelectSequence();
}

void MergeItemViewManager::SetDeselected() {
    selectionFrameShown = false;
    ShowLook();
}

void MergeItemViewManager::SetDragged() {
    // Dragging has no look of its own; it just takes the selection frame away.
    SetDeselected();
}

void MergeItemViewManager::SetDropped() {
    PlayDroppedSequence();
}

engine::Tween MergeItemViewManager::ItemScaleTo(float scale, float seconds) {
    return ScaleTo(&Object(), scale, seconds);
}

engine::Tween MergeItemViewManager::ItemScaleTo(engine::Vec2 scale, float seconds) {
    return ScaleTo(&Object(), scale, seconds);
}

engine::Tween MergeItemViewManager::PictureScaleTo(float scale, float seconds) {
    // Without a picture the whole item pulses instead.
    engine::SceneObject* picture = mergeItemImage ? &mergeItemImage->Object() : &Object();
    return ScaleTo(picture, scale, seconds);
}

void MergeItemViewManager::ScaleItem(engine::Sequence sequence) {
    // The old sequence may still be writing the item's scale, so it is stopped before the new one
    // takes over the handle.
    itemScaleTween.Kill();
    itemScaleTween = sequence;
}

void MergeItemViewManager::PlaySelectSequence() {
    selectSequence.Kill();
    // A killed pulse can stop anywhere between 1 and 1.2, so the picture is set back to 1 to give
    // each pulse the same start. The four steps of 0.15 seconds make two beats in 0.6 seconds.
    if (mergeItemImage) mergeItemImage->Object().SetScale(1.0f);
    selectSequence = engine::Tweens().NewSequence();
    selectSequence.Append(PictureScaleTo(1.2f, 0.15f))
        .Append(PictureScaleTo(1.0f, 0.15f))
        .Append(PictureScaleTo(1.2f, 0.15f))
        .Append(PictureScaleTo(1.0f, 0.15f))
        .SetTarget(Object().Life());
}

void MergeItemViewManager::PlayDroppedSequence() {
    // Selecting and dropping share one handle because both scale the picture. The drop starts from
    // the current scale, dips to 0.9 and is back at 1 after 0.3 seconds.
    selectSequence.Kill();
    selectSequence = engine::Tweens().NewSequence();
    selectSequence.Append(PictureScaleTo(0.9f, 0.2f).SetEase(engine::Ease::InBounce))
        .Append(PictureScaleTo(1.0f, 0.1f).SetEase(engine::Ease::OutQuad))
        .SetTarget(Object().Life());
}

void MergeItemViewManager::PlayMergeAnimation() {
    // The new item pops out of nothing, squashes, stretches and settles (about 0.45 s), over a
    // glow that fades and a ring of sparks.
    Object().SetScale(0.0f);
    engine::Sequence sequence = engine::Tweens().NewSequence();
    sequence.Append(ItemScaleTo(1.25f, 0.13f).SetEase(engine::Ease::OutQuad))
        .Append(ItemScaleTo(engine::Vec2{1.3f, 0.78f}, 0.07f).SetEase(engine::Ease::OutQuad))
        .Append(ItemScaleTo(engine::Vec2{0.86f, 1.16f}, 0.09f).SetEase(engine::Ease::InOutQuad))
        .Append(ItemScaleTo(1.0f, 0.16f).SetEase(engine::Ease::OutBack))
        .SetTarget(Object().Life());
    ScaleItem(sequence);
    PlayMergeGlowAndSparks();
}

void MergeItemViewManager::PlayMergeGlowAndSparks() {
    if (mergeGlow != nullptr) {
        engine::SceneObject* glow = mergeGlow;
        glowTween.Kill();
        glow->SetActive(true);
        glow->SetScale(0.5f);
        engine::Image* look = glow->GetComponent<engine::Image>();
        if (look != nullptr) look->SetColor(engine::Color::Hex(0xFFFFFF, 0.95f));
        engine::Sequence fade = engine::Tweens().NewSequence();
        fade.Append(ScaleTo(glow, 1.25f, kMergeGlowSeconds).SetEase(engine::Ease::OutCubic));
        if (look != nullptr) {
            fade.Join(engine::Tweens()
                          .To([look] { return look->GetColor().a; },
                              [look](float a) { look->SetColor(look->GetColor().WithAlpha(a)); },
                              0.0f, kMergeGlowSeconds)
                          .SetEase(engine::Ease::InQuad));
        }
        fade.SetTarget(glow->Life()).OnComplete([glow] { glow->SetActive(false); });
        glowTween = fade;
    }
    if (engine::SceneObject* board = Object().Parent()) {
        PlayBurst(*board, Object().WorldCenter(), kMergeSparkPicture, kMergeSparks,
                  kMergeSparkReach, kMergeSparkSize, kMergeSparkSeconds);
    }
}

void MergeItemViewManager::PlaySpawningAnimation() {
    engine::Sequence sequence = engine::Tweens().NewSequence();
    // Unlike the merge, this starts from the current scale: an item at 1 squeezes to 0.7 and
    // springs back.
    sequence.Append(ItemScaleTo(0.7f, 0.25f).SetEase(engine::Ease::InOutBounce))
        .Append(ItemScaleTo(1.0f, 0.2f).SetEase(engine::Ease::InOutBounce))
        .SetTarget(Object().Life());
    ScaleItem(sequence);
}

void MergeItemViewManager::PlayRefusedAnimation() {
    engine::SceneObject* icon = mergeItemIcon ? mergeItemIcon : &Object();
    if (refusedTween.IsActive()) return;  // one shake at a time, from the rest position
    const engine::Vec2 rest = icon->AnchoredPosition();
    refusedTween =
        engine::Tweens()
            .Shake([icon] { return icon->AnchoredPosition(); },
                   [icon](engine::Vec2 p) { icon->SetAnchoredPosition(p); }, kRefusedShakeSeconds,
                   engine::Vec2{kRefusedShakeStrength, 0.0f}, 14, 0.0f, true)
            .SetTarget(icon->Life())
            .OnComplete([icon, rest] { icon->SetAnchoredPosition(rest); });
}

void MergeItemViewManager::MoveToPosition(engine::Vec2 position) {
    // Only the position tween is replaced, so a scale animation that is under way carries on
    // during the move.
    moveTween.Kill();
    moveTween = JumpTo(&Object(), position, 5.0f, 0.3f).SetEase(engine::Ease::InQuad);
}

void MergeItemViewManager::MoveToPositionAndScale(engine::Vec2 position, float endScale) {
    // A new item pops out of where it comes from and arcs over the board to its panel, drawn
    // above its neighbours on the way, so the player sees where it landed.
    Object().SetAsLastSibling();
    // It lands with a bounce: a squash as it touches down, then back up to its size.
    engine::Sequence sequence = engine::Tweens().NewSequence();
    sequence.Append(
        ItemScaleTo(endScale, kSpawnFlightSeconds * 0.6f).SetEase(engine::Ease::OutBack));
    if (endScale > 0.0f) {
        sequence.AppendInterval(kSpawnFlightSeconds * 0.4f)
            .Append(ItemScaleTo(engine::Vec2{endScale * 1.18f, endScale * 0.82f}, 0.07f)
                        .SetEase(engine::Ease::OutQuad))
            .Append(ItemScaleTo(endScale, 0.16f).SetEase(engine::Ease::OutBack));
    }
    sequence.SetTarget(Object().Life());
    ScaleItem(sequence);
    moveTween.Kill();
    moveTween = JumpTo(&Object(), position, kSpawnFlightHeight, kSpawnFlightSeconds)
                    .SetEase(engine::Ease::OutQuad);
}

void MergeItemViewManager::PlayMergeableAnimation() {
    engine::SceneObject* icon = mergeItemIcon ? mergeItemIcon : &Object();
    // Set before the tween is built, so that the pulse swings between 1 and 1.3 even if an earlier
    // hint left the icon enlarged.
    icon->SetScale(1.0f);
    mergeAnimation.Kill();
    mergeAnimation = engine::Tweens().NewSequence();
    // One pass lasts 2 seconds, a 1 second wait and 1 second of growth, and Yoyo then plays it
    // backwards. The loop has no end of its own and runs until DisableMergeableAnimation.
    mergeAnimation.AppendInterval(1.0)
        .Append(ScaleTo(icon, 1.3f, 1.0f))
        .SetEase(engine::Ease::InOutCubic)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetTarget(icon->Life());
    mergeableHintActive = true;
}

void MergeItemViewManager::DisableMergeableAnimation() {
    // Rewind has to come before Kill, since a killed tween can no longer restore the scale it
    // started from. When there is no separate icon, this is what resets the item's own scale.
    mergeAnimation.Rewind();
    mergeAnimation.Kill();
    if (mergeItemIcon) mergeItemIcon->SetScale(1.0f);
    mergeableHintActive = false;
}

void MergeItemViewManager::KillAnimations() {
    // Completed rather than stopped: a jump cut short would leave the object off its panel.
    moveTween.Complete();
    itemScaleTween.Complete();
    selectSequence.Complete();
    unlockTween.Complete();
    refusedTween.Complete();
    glowTween.Complete();
    if (mergeGlow != nullptr) mergeGlow->SetActive(false);
    if (mergeItemImage) mergeItemImage->Object().SetScale(1.0f);
    DisableMergeableAnimation();
}

void MergeItemViewManager::EnableClock(bool play) {
    // Exactly one of the two icons is shown after this call. To show neither, as DisableMergeItem
    // does, SetEnergyIcon and SetClockIcon must both be called with false.
    energyIconShown = !play;
    clockShown = play;
    ShowLook();
}

void MergeItemViewManager::SetClockFill(float fill, int /*totalSpawned*/, int /*currentCycle*/) {
    // A fill of 1 or more is ignored and the last amount stays: after 0.95, a call with 1.0 still
    // shows 0.95.
    if (fill < 1.0f) clockFillAmount = fill;
    ShowLook();
}

void MergeItemViewManager::SetEnergyIcon(bool show) {
    energyIconShown = show;
    ShowLook();
}

void MergeItemViewManager::SetClockIcon(bool show) {
    clockShown = show;
    ShowLook();
}

void MergeItemViewManager::SetQuestItemBlueCheckMark(bool show) {
    // Independent of the green mark, so one, both or neither can be shown.
    blueCheckMarkShown = show;
    ShowLook();
}

void MergeItemViewManager::SetQuestItemGreenCheckMark(bool show) {
    greenCheckMarkShown = show;
    ShowLook();
}

}  // namespace wagtide
