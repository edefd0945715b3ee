#include "game/puppies/PuppyScreenViewManager.h"

#include "engine/localization/Localization.h"

#include <stdexcept>

#include "engine/scene/SceneObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/puppies/PuppyAnimationManager.h"
#include "game/save/PlayerPuppy.h"

namespace wagtide {

// Writes the counters directly, without counting up, since nothing was gained. Each part is
// optional, so a screen lacking a label still loads the rest.
void PuppyScreenViewManager::LoadPuppy(const PlayerPuppy& puppy, const std::string& idleHead,
                                       const std::string& happyHead, const std::string& tail,
                                       const std::string& body, const std::string& eyes,
                                       const PuppyAssetSetup& setup) {
    if (puppyScreenPuppyAnimationManager) {
        puppyScreenPuppyAnimationManager->LoadPuppy(idleHead, happyHead, tail, body, eyes, setup,
                                                    false, 0, 0);
    }
    // A puppy named with nothing (allowed at onboarding) is shown as "your puppy".
    const std::string name = puppy.puppyName.value_or("");
    if (puppyName) {
        puppyName->SetText(name.empty() ? engine::Localizer().Translate("PUPPIES/unnamed") : name);
    }
    if (heartText) heartText->SetText(std::to_string(puppy.puppyCurrentHeartPoints));
    if (mindText) mindText->SetText(std::to_string(puppy.puppyCurrentMindPoints));
    if (bodyText) bodyText->SetText(std::to_string(puppy.puppyCurrentBodyPoints));
}

std::vector<QuestItemViewManager*>& PuppyScreenViewManager::GetQuestObjectives(QuestType type) {
    switch (type) {
        case QuestType::Heart:
            return heartQuestObjectives;
        case QuestType::Body:
            return bodyQuestObjectives;
        case QuestType::Mind:
            return mindQuestObjectives;
        default:
            throw std::out_of_range("questType");
    }
}

engine::SceneObject* PuppyScreenViewManager::QuestsHolderPanel(QuestType type) const {
    switch (type) {
        case QuestType::Heart:
            return heartQuestsHolderPanel;
        case QuestType::Body:
            return bodyQuestsHolderPanel;
        case QuestType::Mind:
            return mindQuestsHolderPanel;
        default:
            throw std::out_of_range("questType");
    }
}

engine::Button* PuppyScreenViewManager::CompleteButton(QuestType type) const {
    switch (type) {
        case QuestType::Heart:
            return heartButton;
        case QuestType::Body:
            return bodyButton;
        case QuestType::Mind:
            return mindButton;
        default:
            throw std::out_of_range("questType");
    }
}

engine::Button* PuppyScreenViewManager::ResetButton(QuestType type) const {
    switch (type) {
        case QuestType::Heart:
            return heartResetButton;
        case QuestType::Body:
            return bodyResetButton;
        case QuestType::Mind:
            return mindResetButton;
        default:
            throw std::out_of_range("questType");
    }
}

// A panel that was never assigned is skipped, but an unknown type still throws from the lookup.
void PuppyScreenViewManager::EnableQuestHolderPanel(QuestType type) {
    if (engine::SceneObject* panel = QuestsHolderPanel(type)) panel->SetActive(true);
}

// Earlier tweens on the label are killed first; otherwise two gains in quick succession would
// leave two tweens writing different numbers to the same text.
void PuppyScreenViewManager::SetValue(engine::Label* label, int endValue) {
    if (!label) return;
    engine::KillTweens(label->Object());
    engine::DoText(*label, std::to_string(endValue), 0.2f, true, true);
}

void PuppyScreenViewManager::SetQuestReward(QuestType type, int points, int experience) {
    QuestReward* reward = type == QuestType::Heart  ? &heartReward
                          : type == QuestType::Mind ? &mindReward
                          : type == QuestType::Body ? &bodyReward
                                                    : nullptr;
    if (reward == nullptr) throw std::out_of_range("questType");
    if (!reward->root) return;
    reward->root->SetActive(points > 0 || experience > 0);
    if (reward->points) reward->points->SetText("+" + std::to_string(points));
    if (reward->experience) reward->experience->SetText("+" + std::to_string(experience));
}

void PuppyScreenViewManager::SetHeartValue(int endValue) {
    SetValue(heartText, endValue);
}
void PuppyScreenViewManager::SetMindValue(int endValue) {
    SetValue(mindText, endValue);
}
void PuppyScreenViewManager::SetBodyValue(int endValue) {
    SetValue(bodyText, endValue);
}

void PuppyScreenViewManager::PlayHeartIncreaseAnimation(int endValue) {
    PlayIncreaseAnimation(
        {heartQuestsHolderPanel, extraHeart, heartInitialPosition, heartIcon, heartText}, endValue);
}
void PuppyScreenViewManager::PlayMindIncreaseAnimation(int endValue) {
    PlayIncreaseAnimation(
        {mindQuestsHolderPanel, extraMind, mindInitialPosition, mindIcon, mindText}, endValue);
}
void PuppyScreenViewManager::PlayBodyIncreaseAnimation(int endValue) {
    PlayIncreaseAnimation(
        {bodyQuestsHolderPanel, extraBody, bodyInitialPosition, bodyIcon, bodyText}, endValue);
}

void PuppyScreenViewManager::PlayIncreaseAnimation(const Gain& gain, int endValue) {
    if (gain.holder) gain.holder->SetActive(false);
    if (!gain.flying || !gain.icon) {
        SetValue(gain.counter, endValue);
        PlayPuppyExcitedAnimation();
        return;
    }
    engine::SceneObject& flying = *gain.flying;
    engine::KillTweens(flying);
    if (gain.from) flying.SetPosition(gain.from->WorldCenter());
    flying.SetScale(1.0f);
    flying.SetActive(true);
    engine::SceneObject& icon = *gain.icon;
    engine::Label* counter = gain.counter;
    engine::Sequence sequence = engine::Tweens().NewSequence();
    sequence
        .Append(engine::DoJump(flying, icon.WorldCenter(), 20.0f, 20, animationDuration)
                    .OnComplete([&flying] { flying.SetActive(false); }))
        .Append(engine::DoShakeScale(icon, 0.5f, 1.0f, 10, 90.0f, true)
                    .OnComplete([this, counter, endValue] { SetValue(counter, endValue); }))
        .OnComplete([this] { PlayPuppyExcitedAnimation(); })
        .SetTarget(Object().Life());
    std::erase_if(gains_, [](const engine::Sequence& s) { return !s.IsActive(); });
    gains_.push_back(sequence);
}

void PuppyScreenViewManager::PlayPuppyExcitedAnimation() {
    if (puppyScreenPuppyAnimationManager)
        puppyScreenPuppyAnimationManager->PlayHappyPuppyAnimation();
}

void PuppyScreenViewManager::DisableIcon(engine::SceneObject* icon) {
    if (icon) icon->SetActive(false);
}

}  // namespace wagtide
