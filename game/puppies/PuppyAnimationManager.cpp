#include "game/puppies/PuppyAnimationManager.h"

#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/catalogue/Puppies.h"

namespace wagtide {
namespace {

// Missing numbers count as zero: {5} gives (5, 0) and an empty list gives (0, 0).
engine::Vec2 Pair(const std::vector<float>& values) {
    return {values.size() > 0 ? values[0] : 0.0f, values.size() > 1 ? values[1] : 0.0f};
}

// The part's centre goes to the layout's position, whatever point of it the part turns about.
void PlacePart(engine::Image* part, const std::string& picture, const std::vector<float>& size,
               const std::vector<float>& position, engine::Vec2 parentPivot) {
    if (!part) return;
    part->SetPicture(picture);
    engine::SceneObject& object = part->Object();
    const engine::Vec2 partSize = Pair(size);
    object.SetAnchor(parentPivot);
    object.SetSizeDelta(partSize);
    const engine::Vec2 pivot = object.Pivot();
    object.SetAnchoredPosition(Pair(position) + engine::Vec2{(pivot.x - 0.5f) * partSize.x,
                                                             (pivot.y - 0.5f) * partSize.y});
}

}  // namespace

void PuppyAnimationManager::LoadPuppy(const std::string& idleHead, const std::string& happyHead,
                                      const std::string& tail, const std::string& body,
                                      const std::string& eyes, const PuppyAssetSetup& setup,
                                      bool randomiseStart, float delayMin, float delayMax) {
    idleHeadSprite = idleHead;
    happyHeadSprite = happyHead;
    tailSprite = tail;
    bodySprite = body;
    eyesSprite = eyes;
    const engine::Vec2 centre{0.5f, 0.5f};
    PlacePart(puppyHead, idleHeadSprite, setup.PuppyHeadSize, setup.PuppyHeadPosition, centre);
    PlacePart(puppyBody, bodySprite, setup.PuppyBodySize, setup.PuppyBodyPosition, centre);
    PlacePart(puppyTail, tailSprite, setup.PuppyTailSize, setup.PuppyTailPosition, centre);
    // The eyes sit on the head and move with it: their place is taken from the head's.
    if (puppyEyes && puppyHead && puppyEyes->Object().Parent() == &puppyHead->Object()) {
        const engine::Vec2 head = Pair(setup.PuppyHeadPosition);
        const engine::Vec2 headSize = Pair(setup.PuppyHeadSize);
        const engine::Vec2 headPivot = puppyHead->Object().Pivot();
        // The head's pivot in layout coordinates. The eyes are anchored to that pivot, so their
        // offset is their layout position minus it: with a head at x 10 and pivot x 0.5 the pivot
        // is at 10, and eyes at x 25 get 15.
        const engine::Vec2 pivotAt = head + engine::Vec2{(headPivot.x - 0.5f) * headSize.x,
                                                         (headPivot.y - 0.5f) * headSize.y};
        const engine::Vec2 eyes = Pair(setup.PuppyEyesPosition) - pivotAt;
        PlacePart(puppyEyes, eyesSprite, setup.PuppyEyesSize, {eyes.x, eyes.y}, headPivot);
    } else {
        PlacePart(puppyEyes, eyesSprite, setup.PuppyEyesSize, setup.PuppyEyesPosition, centre);
    }
    if (puppyHead) {
        puppyHead->Object().SetRotation(0);
        // The resting place that the bobbing returns to and OnDisable restores.
        headPosition = puppyHead->Object().AnchoredPosition();
    }
    if (puppyTail) puppyTail->Object().SetRotation(0);
    if (puppyEyes) puppyEyes->Object().SetScale(1.0f);
    loaded_ = true;

    // Sequences of an earlier load must end before new ones start on the same parts.
    StopAll();
    if (!randomiseStart) {
        PlayIdleSequence();
        return;
    }
    // Without a random source the wait is delayMin. Tail and eyes keep still during the wait too,
    // as PlayIdleSequence is what starts them.
    const float wait = random ? random->Range(delayMin, delayMax) : delayMin;
    waitingSequence = engine::Tweens().NewSequence();
    waitingSequence.AppendInterval(wait)
        .AppendCallback([this] { PlayIdleSequence(); })
        .SetTarget(Object().Life());
}

// Gives 0 without a random source, so the head then tilts to the positive side in each round.
float PuppyAnimationManager::Draw01() {
    return random ? random->Range(0.0f, 1.0f) : 0.0f;
}

// One round takes 11.5 seconds: 8 at rest, 0.5 tilting, 2 held and 1 turning back. The closing
// callback starts a new round with a new draw, so the side can change, which a looped sequence
// would not allow.
void PuppyAnimationManager::PlayIdleSequence() {
    // A running blink loop is left alone, so a new round does not cut a blink short.
    if (!eyesSequence.IsActive()) PlayEyesSequence();
    const float r = Draw01();
    if (puppyHead) puppyHead->SetPicture(idleHeadSprite);
    PlayTailSequence(true);
    idleSequence.Kill();
    if (!puppyHead) return;
    engine::SceneObject& head = puppyHead->Object();
    idleSequence = engine::Tweens().NewSequence();
    idleSequence.AppendInterval(8.0)
        .Append(engine::DoRotate(head, r > 0.5f ? -kTiltDegrees : kTiltDegrees, 0.5f)
                    .SetEase(engine::Ease::Linear))
        .AppendInterval(2.0)
        .Append(engine::DoRotate(head, 0.0f, 1.0f).SetEase(engine::Ease::Linear))
        .AppendCallback([this] { PlayIdleSequence(); })
        .SetTarget(Object().Life());
}

void PuppyAnimationManager::PlayEyesSequence() {
    if (!puppyEyes) return;
    engine::SceneObject& eyes = puppyEyes->Object();
    eyesSequence = engine::Tweens().NewSequence();
    // The yoyo loop plays every second pass backwards, which opens the eyes again. The first blink
    // comes after 2 seconds; after that the eyes stay open for 4, the end of one pass and the
    // start of the next.
    eyesSequence.AppendInterval(2.0)
        .Append(engine::DoScale(eyes, engine::Vec2{1, 0}, 0.25f).SetEase(engine::Ease::Linear))
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetTarget(Object().Life());
}

void PuppyAnimationManager::PlayTailSequence(bool slow) {
    const float halfWag = slow ? kSlowHalfWagSeconds : kFastHalfWagSeconds;
    // Each idle round calls this, so a tail already wagging at the wanted pace carries on instead
    // of jumping back to 0. The exact comparison works because tailSpeed is set from the same
    // constants.
    if (halfWag == tailSpeed && tailSequence.IsActive()) return;
    tailSpeed = halfWag;
    tailSequence.Kill();
    if (!puppyTail) return;
    engine::SceneObject& tail = puppyTail->Object();
    tail.SetRotation(0);
    tailSequence = engine::Tweens().NewSequence();
    tailSequence.Append(engine::DoRotate(tail, kTailDegrees, halfWag).SetEase(engine::Ease::Linear))
        .Append(engine::DoRotate(tail, 0.0f, halfWag).SetEase(engine::Ease::Linear))
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetTarget(Object().Life());
}

void PuppyAnimationManager::PlayHappyPuppyAnimation() {
    if (!loaded_) return;
    if (puppyHead) puppyHead->SetPicture(happyHeadSprite);
    // The waiting sequence has to go as well, or its callback would start the idle round in the
    // middle of the bobbing.
    idleSequence.Kill();
    happySequence.Kill();
    waitingSequence.Kill();
    PlayTailSequence(false);
    if (!puppyHead) return;
    engine::SceneObject& head = puppyHead->Object();
    head.SetRotation(0);
    // The stored resting place is used, not the current one, since a call during an earlier bob
    // finds the head displaced.
    const engine::Vec2 rest = headPosition;
    auto to = [&head](engine::Vec2 at) {
        return engine::DoLocalMove(head, at, 0.25f).SetEase(engine::Ease::Linear);
    };
    // Local positions of a part follow its anchored position under a fixed parent.
    const engine::Vec2 local = head.LocalPosition() - head.AnchoredPosition() + rest;
    // Eight moves of 0.25 seconds, two seconds in all: to -8, three times to 8 and -8, then back
    // to rest. The idle round that follows brings back the calm head and the slow tail.
    happySequence = engine::Tweens().NewSequence();
    happySequence.Append(to(local + engine::Vec2{0, -kBobUnits}));
    for (int i = 0; i < 3; ++i) {
        happySequence.Append(to(local + engine::Vec2{0, kBobUnits}))
            .Append(to(local + engine::Vec2{0, -kBobUnits}));
    }
    happySequence.Append(to(local))
        .AppendCallback([this] { PlayIdleSequence(); })
        .SetTarget(Object().Life());
}

void PuppyAnimationManager::PlayThoughtCloud(const std::string& picture) {
    // The reward bubble takes precedence: while it is shown, neither the cloud nor its picture
    // changes.
    if (RewardBubbleShown()) return;
    if (thoughtCloudMergeItemImage) thoughtCloudMergeItemImage->SetPicture(picture);
    // Only a hidden cloud pops in; one already shown just gets the new picture.
    if (thoughtCloudImage && !thoughtCloudImage->Object().ActiveSelf()) {
        engine::SceneObject& cloud = thoughtCloudImage->Object();
        cloud.SetActive(true);
        cloud.SetScale(0.6f);
        engine::DoScale(cloud, 1.0f, 0.3f).SetEase(engine::Ease::OutBack);
    }
}

void PuppyAnimationManager::SetThoughtCloudReward(const std::string& typePicture, int points,
                                                  int experience) {
    if (!thoughtCloudReward) return;
    thoughtCloudReward->SetActive(points > 0 || experience > 0);
    if (thoughtCloudRewardIcon) thoughtCloudRewardIcon->SetPicture(typePicture);
    if (thoughtCloudRewardPoints) thoughtCloudRewardPoints->SetText("+" + std::to_string(points));
    if (thoughtCloudRewardExperience)
        thoughtCloudRewardExperience->SetText("+" + std::to_string(experience));
}

void PuppyAnimationManager::DisableThoughtCloud() {
    if (thoughtCloudImage) thoughtCloudImage->Object().SetActive(false);
}

void PuppyAnimationManager::ShowRewardCollectPossibility(const std::string& picture) {
    if (rewardClaimIcon) rewardClaimIcon->SetPicture(picture);
    if (!rewardClaimImage) return;
    engine::SceneObject& bubble = rewardClaimImage->Object();
    // A visible bubble keeps its running pulse, so repeated calls change the icon without stacking
    // endless tweens.
    if (bubble.ActiveSelf()) return;
    bubble.SetActive(true);
    bubble.SetScale(1.0f);
    engine::DoScale(bubble, 1.12f, 0.6f)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

void PuppyAnimationManager::DisableRewardCollectPossibility() {
    if (!rewardClaimImage) return;
    // The pulse has no end of its own, so it is killed before hiding; otherwise the next showing
    // would add a second one.
    engine::KillTweens(rewardClaimImage->Object());
    rewardClaimImage->Object().SetActive(false);
}

bool PuppyAnimationManager::ThoughtCloudShown() const {
    return thoughtCloudImage && thoughtCloudImage->Object().ActiveSelf();
}

bool PuppyAnimationManager::RewardBubbleShown() const {
    return rewardClaimImage && rewardClaimImage->Object().ActiveSelf();
}

void PuppyAnimationManager::SetBorder(bool shown) {
    if (puppyBorder) puppyBorder->SetActive(shown);
}

void PuppyAnimationManager::StopAll() {
    waitingSequence.Kill();
    idleSequence.Kill();
    happySequence.Kill();
    tailSequence.Kill();
    eyesSequence.Kill();
    tailSpeed = 0.0f;
}

void PuppyAnimationManager::OnDisable() {
    StopAll();
    // The sequences may have stopped in mid-tilt, mid-bob or mid-blink, so the parts are put back
    // by hand.
    if (puppyHead) {
        puppyHead->Object().SetRotation(0);
        puppyHead->Object().SetAnchoredPosition(headPosition);
    }
    if (puppyTail) puppyTail->Object().SetRotation(0);
    if (puppyEyes) puppyEyes->Object().SetScale(1.0f);
}

void PuppyAnimationManager::OnEnable() {
    // Before the first load there is nothing to play, so enabling then has no effect.
    if (loaded_ && !idleSequence.IsActive()) PlayIdleSequence();
}

}  // namespace wagtide
