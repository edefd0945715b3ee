#include "game/store/WheelOfFortuneManager.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/localization/Localization.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/ObjectTweens.h"
#include "game/ads/AdsManager.h"
#include "game/board/MergeItemAnimationManager.h"
#include "game/board/MergeItemTerms.h"
#include "game/board/ReadyToSpawnManager.h"
#include "game/board/timers/TimeManager.h"
#include "game/catalogue/GameData.h"
#include "game/save/JsonPlayerData.h"
#include "game/save/JsonPlayerDataManager.h"
#include "game/services/notifications/PushNotificationManager.h"
#include "game/store/FortuneWheel.h"
#include "game/ui/PopUpFrame.h"
#include "game/ui/popups/SelfOpeningPopUps.h"

namespace wagtide {

namespace {

void SetShown(engine::SceneObject* object, bool shown) {
    if (object != nullptr) object->SetActive(shown);
}

}  // namespace

void WheelOfFortuneManager::LoadWheel(const Links& links) {
    engine::Log::Info("load wheel");
    gameData_ = &links.gameData;
    jsonPlayerData_ = &links.jsonPlayerData;
    jsonPlayerDataManager_ = &links.jsonPlayerDataManager;
    readyToSpawnManager_ = links.readyToSpawnManager;
    timeManager_ = links.timeManager;
    adsManager_ = links.adsManager;
    pushNotificationManager_ = links.pushNotificationManager;
    mergeItemAnimationManager_ = links.mergeItemAnimationManager;
    selfOpeningPopUps_ = links.selfOpeningPopUps;
    DeliverInterruptedSpin();
}

void WheelOfFortuneManager::DeliverInterruptedSpin() {
    if (jsonPlayerData_ == nullptr || jsonPlayerDataManager_ == nullptr) return;
    const int owed = jsonPlayerData_->WheelPrizePending;
    if (owed < 0) return;
    // The app left or stopped mid-spin: the spin's prize, decided when it started, is given now
    // and the wheel is not offered again today.
    const bool known = gameData_ != nullptr &&
                       owed < static_cast<int>(gameData_->mergeItems.MergeItemsData.size());
    if (known) {
        engine::Log::Info("the interrupted wheel spin gives its prize " + std::to_string(owed));
        jsonPlayerDataManager_->AddReadyToSpawnItem(NewItemRecord(
            owed, ItemLockStatus::Unlocked, jsonPlayerDataManager_->GetCurrentTime()));
    } else {
        engine::Log::Error("the interrupted wheel spin won unknown merge item " +
                           std::to_string(owed) + ", dropped");
    }
    jsonPlayerDataManager_->SetWheelPrizePending(-1);
    jsonPlayerDataManager_->SetWheelClaimed(true);
    jsonPlayerDataManager_->SaveJsonPlayerData();
}

bool WheelOfFortuneManager::Offered() const {
    return !jsonPlayerData_->WheelClaimed && jsonPlayerData_->PlayerCurrentLevel >= kMinimumLevel;
}

void WheelOfFortuneManager::CheckWheel() {
    if (jsonPlayerData_ == nullptr || fortuneWheel == nullptr || !Offered()) return;
    // Prepared and shown at most once a run, however many advertisement callbacks arrive.
    if (!fortuneWheel->wheelPieces.empty()) return;
    for (const SpinningWheel& segment : gameData_->storeSettings.SpinningWheel) {
        if (segment.Options.empty()) continue;
        const int pick =
            random != nullptr ? random->Range(0, static_cast<int>(segment.Options.size())) : 0;
        const Option& option = segment.Options[static_cast<std::size_t>(pick)];
        const auto& images = gameData_->mergeItemImages;
        const ItemImage picture =
            option.ItemId >= 0 && option.ItemId < static_cast<int>(images.size())
                ? images[static_cast<std::size_t>(option.ItemId)]
                : ItemImage("gift");
        fortuneWheel->AddWheelOption(picture, option.ItemId, option.RewardCount, segment.Chance);
        // Named on the face before the spin.
        fortuneWheel->wheelPieces.back().Label = PrizeName(option.ItemId);
        if (static_cast<int>(fortuneWheel->wheelPieces.size()) >= fortuneWheel->piecesMax) break;
    }
    fortuneWheel->OnSpinDecided([this, life = Life()](const WheelPiece& piece) {
        if (!life.Alive()) return;
        // The outcome is on file before the wheel turns: leaving mid-spin cannot draw again.
        jsonPlayerDataManager_->SetWheelPrizePending(piece.mergeItemIdRewarded);
        jsonPlayerDataManager_->SetWheelClaimed(true);
        jsonPlayerDataManager_->SaveJsonPlayerData();
    });
    fortuneWheel->OnSpinEnd([this, life = Life()](const WheelPiece& piece) {
        if (life.Alive()) SetRewardChosen(piece);
    });
    if (static_cast<int>(fortuneWheel->wheelPieces.size()) >= fortuneWheel->piecesMin) {
        fortuneWheel->SetUpWheel();
        OpenSelfOpening(
            selfOpeningPopUps_, SelfOpeningPopUp::Wheel,
            [this] {
                if (Offered()) ShowWheel();
            },
            Life());
    } else if (!fortuneWheel->wheelPieces.empty()) {
        engine::Log::Error("the wheel needs at least two segments");
    }
    if (!jsonPlayerData_->InitialWheelWaitCompleted) jsonPlayerDataManager_->SetInitialWheelShown();
}

std::string WheelOfFortuneManager::PrizeName(int itemId) const {
    if (gameData_ == nullptr || itemId < 0 ||
        itemId >= static_cast<int>(gameData_->mergeItems.MergeItemsData.size())) {
        return {};
    }
    const MergeItem& item = gameData_->mergeItems.MergeItemsData[static_cast<std::size_t>(itemId)];
    const std::string term = MergeItemTitleTerm(item.BranchId, item.BranchItemId);
    return engine::Localizer().HasTerm(term) ? engine::Localizer().Translate(term) : item.ItemName;
}

void WheelOfFortuneManager::SpinWheel() {
    if (fortuneWheel == nullptr || rewardChosen) return;
    fortuneWheel->Spin();
    SetShown(spinWheelButton, false);
}

void WheelOfFortuneManager::SetRewardChosen(const WheelPiece& piece) {
    SetShown(spinWheelButton, false);
    mergeItemReward = piece.mergeItemIdRewarded;
    rewardCount = piece.Amount;
    prize_ = piece;
    prize_.Label = PrizeName(piece.mergeItemIdRewarded);
    rewardChosen = true;
    SingleRewardClaim(false);
}

void WheelOfFortuneManager::GrantPrize() {
    const PlayerDataMergeItem record =
        NewItemRecord(mergeItemReward, ItemLockStatus::Unlocked,
                      timeManager_ != nullptr ? timeManager_->GetCurrentTime()
                                              : jsonPlayerDataManager_->GetCurrentTime());
    if (readyToSpawnManager_ != nullptr) readyToSpawnManager_->AddMergeItemToReadyToSpawn(record);
    jsonPlayerDataManager_->SetWheelPrizePending(-1);
    ++prizesGranted_;
    jsonPlayerDataManager_->SaveJsonPlayerData();
    if (mergeItemAnimationManager_ != nullptr && fortuneWheel != nullptr) {
        const engine::Vec2 to =
            readyToSpawnEndPosition != nullptr
                ? readyToSpawnEndPosition->WorldCenter()
                : (readyToSpawnManager_ != nullptr ? readyToSpawnManager_->GetReadyToSpawnPosition()
                                                   : engine::Vec2{});
        mergeItemAnimationManager_->PlayAnimation(prize_.Icon, 1,
                                                  fortuneWheel->Object().WorldCenter(), to, 1.0f);
    }
}

void WheelOfFortuneManager::SingleRewardClaim(bool disablePanelAfterwards) {
    SetShown(claimRewardButton, false);
    jsonPlayerDataManager_->SetWheelClaimed(true);
    if (!rewardChosen) {
        if (disablePanelAfterwards) HideWheel();
        return;
    }
    // One item for the spin, one more for a watched double-reward advertisement, nothing else.
    const int allowed = disablePanelAfterwards ? (doubleRequested_ ? 2 : 1) : 1;
    if (prizesGranted_ < allowed) GrantPrize();
    if (disablePanelAfterwards) {
        if (fortuneWheel != nullptr) {
            engine::DoScale(fortuneWheel->Object(), 0.9f, 1.0f).OnComplete([this, life = Life()] {
                if (life.Alive()) DisableWheel();
            });
        } else {
            DisableWheel();
        }
        return;
    }
    SetShown(claimRewardButton, false);
    SetShown(doubleRewardButton, true);
    if (showPrize) showPrize(prize_);
}

void WheelOfFortuneManager::PlayDoubleRewardAd() {
    SetShown(claimRewardButton, false);
    SetShown(doubleRewardButton, false);
    if (!rewardChosen || prizesGranted_ != 1) return;
    doubleRequested_ = true;
    if (adsManager_ != nullptr) adsManager_->ShowAd(AddType::DoubleWheelReward);
}

void WheelOfFortuneManager::DoubleRewardClaim() {
    SingleRewardClaim(true);
}

void WheelOfFortuneManager::ClaimInitialReward() {
    if (jsonPlayerDataManager_ == nullptr) return;
    if (fortuneWheel != nullptr && fortuneWheel->IsSpinning()) return;
    jsonPlayerDataManager_->SetWheelClaimed(true);
    jsonPlayerDataManager_->SaveJsonPlayerData();
    DisableWheel();
}

void WheelOfFortuneManager::HideWheel() {
    SetShown(claimRewardButton, false);
    SetShown(doubleRewardButton, true);
    DisableWheel();
}

void WheelOfFortuneManager::DisableWheel() {
    if (wheelCanvas != nullptr) {
        if (auto* frame = wheelCanvas->GetComponent<PopUpFrame>())
            frame->Hide();
        else
            wheelCanvas->SetActive(false);
    }
    if (jsonPlayerDataManager_ != nullptr) jsonPlayerDataManager_->SetEnergyNotificationShown();
    if (pushNotificationManager_ != nullptr)
        pushNotificationManager_->ShowPushNotificationRequestPopUp();
}

void WheelOfFortuneManager::ShowWheel() {
    if (wheelCanvas == nullptr) return;
    if (auto* frame = wheelCanvas->GetComponent<PopUpFrame>())
        frame->Show();
    else
        wheelCanvas->SetActive(true);
}

}  // namespace wagtide
