#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class Button;
class Image;
class Label;
class Random;
class SceneObject;
}  // namespace engine

namespace wagtide {

struct PuppyAssetSetup;

// One puppy view, drawn from five pictures (calm head, excited head, body, tail, eyes) laid out
// by the puppy's layout record, kept alive by small loops: the head tilts now and then, the eyes
// blink and the tail wags; when the puppy is pleased the head bobs and the tail wags faster. It
// also carries the thought cloud (an item the puppy wants), the reward bubble (a quest is ready)
// and a selection border. Every loop belongs to the view's object and ends with it.
class PuppyAnimationManager : public engine::Component {
  public:
    static constexpr float kSlowHalfWagSeconds = 0.6f;
    static constexpr float kFastHalfWagSeconds = 0.3f;
    static constexpr float kTiltDegrees = 10.0f;
    static constexpr float kTailDegrees = 20.0f;
    static constexpr float kBobUnits = 8.0f;

    // Shows the pictures and lays the parts out; without randomiseStart the idle loop starts at
    // once, with it after a random wait between delayMin and delayMax seconds.
    void LoadPuppy(const std::string& idleHeadSprite, const std::string& happyHeadSprite,
                   const std::string& tailSprite, const std::string& bodySprite,
                   const std::string& eyesSprite, const PuppyAssetSetup& setup, bool randomiseStart,
                   float delayMin, float delayMax);

    void PlayHappyPuppyAnimation();
    void PlayThoughtCloud(const std::string& picture);
    void DisableThoughtCloud();
    // What the quest of the wanted item gives, on a pill under the cloud: the quest type's
    // picture with "+points" and the star with "+experience"; both 0 hide it.
    void SetThoughtCloudReward(const std::string& typePicture, int points, int experience);
    void ShowRewardCollectPossibility(const std::string& picture);
    void DisableRewardCollectPossibility();
    void SetBorder(bool shown);
    engine::Button* GetPuppyButton() const { return puppyButton; }

    // What the view shows, for tests and the driver.
    bool ThoughtCloudShown() const;
    bool RewardBubbleShown() const;
    bool Happy() const { return happySequence.IsActive(); }
    float TailSpeed() const { return tailSpeed; }
    bool Loaded() const { return loaded_; }

    // Scene references.
    engine::SceneObject* puppy = nullptr;
    engine::Button* puppyButton = nullptr;
    engine::Image* thoughtCloudImage = nullptr;
    engine::Image* thoughtCloudMergeItemImage = nullptr;
    engine::SceneObject* thoughtCloudReward = nullptr;
    engine::Image* thoughtCloudRewardIcon = nullptr;
    engine::Label* thoughtCloudRewardPoints = nullptr;
    engine::Label* thoughtCloudRewardExperience = nullptr;
    engine::Image* rewardClaimImage = nullptr;
    engine::Image* rewardClaimIcon = nullptr;
    engine::Image* puppyHead = nullptr;
    engine::Image* puppyBody = nullptr;
    engine::Image* puppyTail = nullptr;
    engine::Image* puppyEyes = nullptr;
    engine::SceneObject* puppyBorder = nullptr;
    engine::Random* random = nullptr;

    // The loaded pictures.
    std::string idleHeadSprite, happyHeadSprite, tailSprite, bodySprite, eyesSprite;

    // The running loops.
    engine::Sequence waitingSequence, idleSequence, tailSequence, happySequence, eyesSequence;
    engine::Vec2 headPosition{0, 0};
    float tailSpeed = 0.0f;

  protected:
    void OnDisable() override;
    void OnEnable() override;

  private:
    void PlayIdleSequence();
    void PlayEyesSequence();
    void PlayTailSequence(bool slow);
    void StopAll();
    float Draw01();

    bool loaded_ = false;
};

}  // namespace wagtide
