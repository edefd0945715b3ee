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

// Accepts null because scene references are optional; the wheel's view builder, for one, leaves
// claimRewardButton null.
void SetShown(engine::SceneObject* object, bool shown) {
    if (object != nullptr) object->SetActive(shown);
}

}  // namespace

void WheelOfFortuneManager::LoadWheel(const Links& links) {
    engine::Log::Info("load wheel");
    links_.emplace(links);
    DeliverInterruptedSpin();
}

void WheelOfFortuneManager::DeliverInterruptedSpin() {
    if (!links_) return;
    const int owed = links_->jsonPlayerData.WheelPrizePending;
    if (owed < 0) return;
    // The app left or stopped mid-spin: the spin's prize, decided when it started, is given now
    // and the wheel is not offered again today.
    const bool known = owed < static_cast<int>(links_->gameData.mergeItems.MergeItemsData.size());
    if (known) {
        engine::Log::Info("the interrupted wheel spin gives its prize " + std::to_string(owed));
        links_->jsonPlayerDataManager.AddReadyToSpawnItem(NewItemRecord(
            owed, ItemLockStatus::Unlocked, links_->jsonPlayerDataManager.GetCurrentTime()));
    } else {
        engine::Log::Error("the interrupted wheel spin won unknown merge item " +
                           std::to_string(owed) + ", dropped");
    }
    links_->jsonPlayerDataManager.SetWheelPrizePending(-1);
    links_->jsonPlayerDataManager.SetWheelClaimed(true);
    links_->jsonPlayerDataManager.SaveJsonPlayerData();
}

bool WheelOfFortuneManager::Offered() const {
    return !links_->jsonPlayerData.WheelClaimed &&
           links_->jsonPlayerData.PlayerCurrentLevel >= kMinimumLevel;
}

void WheelOfFortuneManager::CheckWheel() {
    if (!links_ || fortuneWheel == nullptr || !Offered()) return;
    // Prepared and shown at most once a run, however many advertisement callbacks arrive.
    if (!fortuneWheel->wheelPieces.empty()) return;
    for (const SpinningWheel& segment : links_->gameData.storeSettings.SpinningWheel) {
        if (segment.Options.empty()) continue;
        const int pick =
            random != nullptr ? random->Range(0, static_cast<int>(segment.Options.size())) : 0;
        const Option& option = segment.Options[static_cast<std::size_t>(pick)];
        const auto& images = links_->gameData.mergeItemImages;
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
        links_->jsonPlayerDataManager.SetWheelPrizePending(piece.mergeItemIdRewarded);
        links_->jsonPlayerDataManager.SetWheelClaimed(true);
        links_->jsonPlayerDataManager.SaveJsonPlayerData();
    });
    fortuneWheel->OnSpinEnd([this, life = Life()](const WheelPiece& piece) {
        if (life.Alive()) SetRewardChosen(piece);
    });
    if (static_cast<int>(fortuneWheel->wheelPieces.size()) >= fortuneWheel->piecesMin) {
        fortuneWheel->SetUpWheel();
        OpenSelfOpening(
            links_->selfOpeningPopUps, SelfOpeningPopUp::Wheel,
            [this] {
                if (Offered()) ShowWheel();
            },
            Life());
    } else if (!fortuneWheel->wheelPieces.empty()) {
        engine::Log::Error("the wheel needs at least two segments");
    }
    if (!links_->jsonPlayerData.InitialWheelWaitCompleted)
        links_->jsonPlayerDataManager.SetInitialWheelShown();
}

std::string WheelOfFortuneManager::PrizeName(int itemId) const {
    if (!links_ || itemId < 0 ||
        itemId >= static_cast<int>(links_->gameData.mergeItems.MergeItemsData.size())) {
        return {};
    }
    const MergeItem& item =
        links_->gameData.mergeItems.MergeItemsData[static_cast<std::size_t>(itemId)];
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
    const PlayerDataMergeItem record = NewItemRecord(
        mergeItemReward, ItemLockStatus::Unlocked,
        links_->timeManager != nullptr ? links_->timeManager->GetCurrentTime()
                                       : links_->jsonPlayerDataManager.GetCurrentTime());
    if (links_->readyToSpawnManager != nullptr)
        links_->readyToSpawnManager->AddMergeItemToReadyToSpawn(record);
    links_->jsonPlayerDataManager.SetWheelPrizePending(-1);
    ++prizesGranted_;
    links_->jsonPlayerDataManager.SaveJsonPlayerData();
    if (links_->mergeItemAnimationManager != nullptr && fortuneWheel != nullptr) {
        const engine::Vec2 to = readyToSpawnEndPosition != nullptr
                                    ? readyToSpawnEndPosition->WorldCenter()
                                    : (links_->readyToSpawnManager != nullptr
                                           ? links_->readyToSpawnManager->GetReadyToSpawnPosition()
                                           : engine::Vec2{});
        links_->mergeItemAnimationManager->PlayAnimation(
            prize_.Icon, 1, fortuneWheel->Object().WorldCenter(), to, 1.0f);
    }
}

void WheelOfFortuneManager::SingleRewardClaim(bool disablePanelAfterwards) {
    SetShown(claimRewardButton, false);
    links_->jsonPlayerDataManager.SetWheelClaimed(true);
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
    if (links_->adsManager != nullptr) links_->adsManager->ShowAd(AddType::DoubleWheelReward);
}

void WheelOfFortuneManager::DoubleRewardClaim() {
    SingleRewardClaim(true);
}

void WheelOfFortuneManager::ClaimInitialReward() {
    if (!links_) return;
    if (fortuneWheel != nullptr && fortuneWheel->IsSpinning()) return;
    links_->jsonPlayerDataManager.SetWheelClaimed(true);
    links_->jsonPlayerDataManager.SaveJsonPlayerData();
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
    if (!links_) return;
    links_->jsonPlayerDataManager.SetEnergyNotificationShown();
    if (links_->pushNotificationManager != nullptr)
        links_->pushNotificationManager->ShowPushNotificationRequestPopUp();
}

void WheelOfFortuneManager::ShowWheel() {
    if (wheelCanvas == nullptr) return;
    if (auto* frame = wheelCanvas->GetComponent<PopUpFrame>())
        frame->Show();
    else
        wheelCanvas->SetActive(true);
}

}  // namespace wagtide
