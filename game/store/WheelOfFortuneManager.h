#pragma once

#include <functional>
#include <optional>

#include "engine/scene/Component.h"
#include "game/store/WheelPiece.h"

namespace engine {
class SceneObject;
class Random;
}  // namespace engine

namespace wagtide {

class GameData;
struct JsonPlayerData;
class JsonPlayerDataManager;
class ReadyToSpawnManager;
class SelfOpeningPopUps;
class TimeManager;
class AdsManager;
class PushNotificationManager;
class MergeItemAnimationManager;
class FortuneWheel;

// The daily wheel of fortune: from level 3, once a day, the wheel is prepared from the store
// catalogue's segments (one drawn option each) and shown; the spin's prize goes to the
// ready-to-spawn queue once, a watched double-reward advertisement gives it once more and closes
// the wheel, and closing only closes.
class WheelOfFortuneManager : public engine::Component {
  public:
    static constexpr int kMinimumLevel = 3;

    // What the wheel talks to, handed over once (by the main scene's composition root, after
    // the clock has started). The pointers may be null where a scene or a test has no such part.
    struct Links {
        GameData& gameData;
        JsonPlayerData& jsonPlayerData;
        JsonPlayerDataManager& jsonPlayerDataManager;
        // Takes the prize.
        ReadyToSpawnManager* readyToSpawnManager = nullptr;
        TimeManager* timeManager = nullptr;
        // The double-reward advertisement.
        AdsManager* adsManager = nullptr;
        // Asks for notifications when the wheel closes.
        PushNotificationManager* pushNotificationManager = nullptr;
        // The prize's flight to the ready-to-spawn button.
        MergeItemAnimationManager* mergeItemAnimationManager = nullptr;
        // Where the wheel, which opens by itself, waits its turn (the tutorial may hold it).
        SelfOpeningPopUps* selfOpeningPopUps = nullptr;
    };

    // Takes the links and delivers a spin that a closed app interrupted.
    void LoadWheel(const Links& links);
    void CheckWheel();
    void SpinWheel();
    void PlayDoubleRewardAd();
    void DoubleRewardClaim();
    // The close control: closes the wheel; it grants nothing.
    void ClaimInitialReward();

    // Scene references.
    engine::SceneObject* spinWheelButton = nullptr;
    engine::SceneObject* claimRewardButton = nullptr;
    engine::SceneObject* doubleRewardButton = nullptr;
    FortuneWheel* fortuneWheel = nullptr;
    engine::SceneObject* wheelCanvas = nullptr;
    engine::SceneObject* readyToSpawnEndPosition = nullptr;
    engine::Random* random = nullptr;
    // Shows the prize once it is granted (the picture of the item won).
    std::function<void(const WheelPiece& prize)> showPrize;

    bool rewardChosen = false;
    int mergeItemReward = 0;
    int rewardCount = 0;
    // Items granted by this wheel: 1 after the spin, 2 after the double reward.
    int PrizesGranted() const { return prizesGranted_; }

  private:
    // The prize item's name in the player's language, for the banner.
    std::string PrizeName(int itemId) const;
    void SetRewardChosen(const WheelPiece& piece);
    void DeliverInterruptedSpin();
    void SingleRewardClaim(bool disablePanelAfterwards);
    void GrantPrize();
    void HideWheel();
    void DisableWheel();
    void ShowWheel();
    bool Offered() const;

    std::optional<Links> links_;
    WheelPiece prize_;
    int prizesGranted_ = 0;
    bool doubleRequested_ = false;
};

}  // namespace wagtide
