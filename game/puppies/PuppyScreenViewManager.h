#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/save/SaveEnums.h"

namespace engine {
class Button;
class Label;
class SceneObject;
}  // namespace engine

namespace wagtide {

class PlayerPuppy;
class PuppyAnimationManager;
class QuestItemViewManager;
struct PuppyAssetSetup;

// The puppy screen: one puppy large with its name, its heart, mind and body counters, and per
// quest type a holder panel with the quest's item slots, a complete button and a reset button.
// The quests decide what the slots show; this view draws them and animates point gains (a
// flying icon hops onto the counter's icon, the icon shakes, then the counter counts up).
class PuppyScreenViewManager : public engine::Component {
  public:
    void LoadPuppy(const PlayerPuppy& playerPuppyToSet, const std::string& idleHeadSprite,
                   const std::string& happyHeadSprite, const std::string& tailSprite,
                   const std::string& bodySprite, const std::string& eyesSprite,
                   const PuppyAssetSetup& setup);

    // Heart, Mind, Body; any other type is an argument-out-of-range error ("questType").
    std::vector<QuestItemViewManager*>& GetQuestObjectives(QuestType questType);
    void EnableQuestHolderPanel(QuestType questType);

    // What completing the quest of the type gives, shown on its card before the hand-in: its
    // points and experience. Both 0 hide it (a quest done and waiting for the next).
    void SetQuestReward(QuestType questType, int points, int experience);

    void SetHeartValue(int endValue);
    void SetMindValue(int endValue);
    void SetBodyValue(int endValue);
    void PlayHeartIncreaseAnimation(int heartEndValue);
    void PlayMindIncreaseAnimation(int mindEndValue);
    void PlayBodyIncreaseAnimation(int bodyEndValue);

    PuppyAnimationManager* GetPuppyScreenPuppyAnimationManager() const {
        return puppyScreenPuppyAnimationManager;
    }
    void PlayPuppyExcitedAnimation();
    void DisableIcon(engine::SceneObject* icon);

    engine::Button* GetHeartButton() const { return heartButton; }
    engine::Button* GetMindButton() const { return mindButton; }
    engine::Button* GetBodyButton() const { return bodyButton; }
    engine::Button* GetHeartResetButton() const { return heartResetButton; }
    engine::Button* GetMindResetButton() const { return mindResetButton; }
    engine::Button* GetBodyResetButton() const { return bodyResetButton; }
    engine::Button* CompleteButton(QuestType questType) const;
    engine::Button* ResetButton(QuestType questType) const;
    engine::SceneObject* QuestsHolderPanel(QuestType questType) const;

    // Scene references.
    PuppyAnimationManager* puppyScreenPuppyAnimationManager = nullptr;
    float animationDuration = 1.0f;
    engine::Label* puppyName = nullptr;
    engine::Label* heartText = nullptr;
    engine::Label* mindText = nullptr;
    engine::Label* bodyText = nullptr;
    engine::SceneObject* heartIcon = nullptr;
    engine::SceneObject* mindIcon = nullptr;
    engine::SceneObject* bodyIcon = nullptr;
    engine::SceneObject* heartInitialPosition = nullptr;
    engine::SceneObject* mindInitialPosition = nullptr;
    engine::SceneObject* bodyInitialPosition = nullptr;
    engine::SceneObject* extraHeart = nullptr;
    engine::SceneObject* extraMind = nullptr;
    engine::SceneObject* extraBody = nullptr;
    engine::SceneObject* heartQuestsHolderPanel = nullptr;
    engine::SceneObject* mindQuestsHolderPanel = nullptr;
    engine::SceneObject* bodyQuestsHolderPanel = nullptr;
    engine::Button* heartButton = nullptr;
    engine::Button* mindButton = nullptr;
    engine::Button* bodyButton = nullptr;
    engine::Button* heartResetButton = nullptr;
    engine::Button* mindResetButton = nullptr;
    engine::Button* bodyResetButton = nullptr;
    // A quest card's reward: a pill with the type's icon and "+1", the star and "+12".
    struct QuestReward {
        engine::SceneObject* root = nullptr;
        engine::Label* points = nullptr;
        engine::Label* experience = nullptr;
    };
    QuestReward heartReward, mindReward, bodyReward;
    std::vector<QuestItemViewManager*> heartQuestObjectives;
    std::vector<QuestItemViewManager*> mindQuestObjectives;
    std::vector<QuestItemViewManager*> bodyQuestObjectives;

  private:
    struct Gain {
        engine::SceneObject* holder;
        engine::SceneObject* flying;
        engine::SceneObject* from;
        engine::SceneObject* icon;
        engine::Label* counter;
    };
    void PlayIncreaseAnimation(const Gain& gain, int endValue);
    void SetValue(engine::Label* label, int endValue);

    std::vector<engine::Sequence> gains_;
};

}  // namespace wagtide
