#include "game/progression/CurrencyManager.h"

#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "game/catalogue/Enums.h"
#include "game/catalogue/GameData.h"
#include "game/progression/CurrencyViewManager.h"
#include "game/progression/ExperienceManager.h"
#include "game/progression/ExperienceRequirement.h"
#include "game/save/JsonPlayerData.h"
#include "game/save/JsonPlayerDataManager.h"
#include "game/services/CurrencySounds.h"
#include "game/ui/popups/PopUpManager.h"
#include "game/ui/popups/SelfOpeningPopUps.h"

namespace wagtide {

void CurrencyManager::LoadCurrencies(const Links& links) {
    gameData_ = &links.gameData;
    jsonPlayerData_ = &links.jsonPlayerData;
    jsonPlayerDataManager_ = &links.jsonPlayerDataManager;
    experienceManager_ = links.experienceManager;
    popUpManager_ = links.popUpManager;
    currencyViewManager_ = links.currencyViewManager;
    sounds_ = links.sounds;
    device_ = links.device;
    selfOpeningPopUps_ = links.selfOpeningPopUps;

    if (currencyViewManager_ != nullptr) {
        currencyViewManager_->LoadGems(jsonPlayerData_->PlayerCurrentGems);
        currencyViewManager_->LoadCoins(jsonPlayerData_->PlayerCurrentCoins);
        currencyViewManager_->LoadEnergy(jsonPlayerData_->PlayerCurrentEnergy);
    }
}

void CurrencyManager::IncreaseGemsValue(int totalToChange) {
    if (totalToChange > 0 && sounds_ != nullptr) sounds_->PlayGemIncreaseSound();
    jsonPlayerDataManager_->IncreasePlayerCurrentGems(totalToChange);
    if (currencyViewManager_ != nullptr) {
        currencyViewManager_->LoadGems(jsonPlayerData_->PlayerCurrentGems);
    }
}

void CurrencyManager::IncreaseCoinsValue(int totalToChange) {
    if (totalToChange > 0 && sounds_ != nullptr) sounds_->PlayCoinIncreaseSound();
    jsonPlayerDataManager_->IncreasePlayerCurrentCoins(totalToChange);
    if (currencyViewManager_ != nullptr) {
        currencyViewManager_->LoadCoins(jsonPlayerData_->PlayerCurrentCoins);
    }
}

void CurrencyManager::IncreaseEnergyValue(int totalToChange) {
    if (totalToChange > 0 && sounds_ != nullptr) sounds_->PlayEnergyIncreaseSound();
    jsonPlayerDataManager_->IncreasePlayerCurrentEnergy(totalToChange);
    if (currencyViewManager_ != nullptr) {
        currencyViewManager_->LoadEnergy(jsonPlayerData_->PlayerCurrentEnergy);
    }
}

void CurrencyManager::IncreaseExperienceValue(int totalToChange) {
    if (sounds_ != nullptr) sounds_->PlayExperienceIncreaseSound();
    jsonPlayerDataManager_->AddPlayerXp(totalToChange);
    if (experienceManager_ != nullptr) experienceManager_->UpdateExperiencePanels();

    const auto required =
        ExperienceRequiredForLevel(gameData_->mergeSettings, jsonPlayerData_->PlayerCurrentLevel);
    if (required && jsonPlayerData_->PlayerCurrentExperience >= *required) {
        if (device_ != nullptr) device_->Vibrate();
        if (experienceManager_ != nullptr)
            OpenSelfOpening(
                selfOpeningPopUps_, SelfOpeningPopUp::LevelUp,
                [this] { experienceManager_->ShowExperiencePanel(); }, Life());
    }
}

void CurrencyManager::SetEnergyValue(int newEnergyValue) {
    jsonPlayerDataManager_->SetPlayerCurrentEnergy(newEnergyValue);
    if (currencyViewManager_ != nullptr) {
        currencyViewManager_->LoadEnergy(jsonPlayerData_->PlayerCurrentEnergy);
    }
}

void CurrencyManager::SetEnergyCooldownTime(int remainingCooldownTime) {
    if (currencyViewManager_ != nullptr) {
        currencyViewManager_->SetEnergyCooldownTime(remainingCooldownTime);
    }
}

bool CurrencyManager::RefuseNegative(int value, const char* what) const {
    if (value >= 0) return false;
    engine::Log::Error(std::string("refused to spend a negative amount of ") + what + ": " +
                       std::to_string(value));
    return true;
}

bool CurrencyManager::DecreaseGemsValue(int valueToDecreaseWith) {
    if (RefuseNegative(valueToDecreaseWith, "gems")) return false;
    if (jsonPlayerData_->PlayerCurrentGems >= valueToDecreaseWith) {
        IncreaseGemsValue(-valueToDecreaseWith);
        return true;
    }
    if (currencyViewManager_ != nullptr) currencyViewManager_->ShakeGemsPanel();
    OpenCurrencyTopUp(PopUpMessage::NotEnoughGems);
    return false;
}

bool CurrencyManager::DecreaseCoinsValue(int valueToDecreaseWith) {
    if (RefuseNegative(valueToDecreaseWith, "coins")) return false;
    coinSpendAttempted.Emit();
    if (jsonPlayerData_->PlayerCurrentCoins >= valueToDecreaseWith) {
        IncreaseCoinsValue(-valueToDecreaseWith);
        return true;
    }
    if (currencyViewManager_ != nullptr) currencyViewManager_->ShakeCoinsPanel();
    OpenCurrencyTopUp(PopUpMessage::NotEnoughCoins);
    return false;
}

bool CurrencyManager::DecreaseEnergyValue(int valueToDecreaseWith) {
    if (RefuseNegative(valueToDecreaseWith, "energy")) return false;
    const int energy = jsonPlayerData_->PlayerCurrentEnergy;
    if (energy < valueToDecreaseWith) {
        if (currencyViewManager_ != nullptr) currencyViewManager_->ShakeEnergyPanel();
        OpenEnergyTopUp();
        return false;
    }
    // Leaving the cap starts the replenish clock now. The countdown is computed after the spend,
    // while energy is below the cap, so it starts from a whole period.
    const bool leavesCap = energy >= kEnergyCap && energy - valueToDecreaseWith < kEnergyCap;
    if (leavesCap) jsonPlayerDataManager_->SetLastEnergyCheckToCurrentTime();
    IncreaseEnergyValue(-valueToDecreaseWith);
    if (leavesCap) energyCapLeft.Emit();
    return true;
}

bool CurrencyManager::DecreasePuppyCurrencyValue(int valueToDecreaseWith, QuestType questType) {
    if (!IsEnumMember(questType)) throw std::out_of_range("questType");
    engine::Log::Info("decrease by " + std::string(EnumName(questType)));
    if (RefuseNegative(valueToDecreaseWith, "puppy points")) return false;

    if (questType == QuestType::Map || questType == QuestType::None) {
        return DecreaseGemsValue(valueToDecreaseWith);
    }
    const auto& puppies = jsonPlayerData_->PlayerPuppies;
    if (!puppies || puppies->empty()) {
        engine::Log::Error("no puppy to spend points of");
        return false;
    }
    const PlayerPuppy& puppy = puppies->front();
    switch (questType) {
        case QuestType::Heart:
            if (puppy.puppyCurrentHeartPoints < valueToDecreaseWith) break;
            jsonPlayerDataManager_->AddPlayerPuppyHeart(0, -valueToDecreaseWith);
            return true;
        case QuestType::Body:
            if (puppy.puppyCurrentBodyPoints < valueToDecreaseWith) break;
            jsonPlayerDataManager_->AddPlayerPuppyBody(0, -valueToDecreaseWith);
            return true;
        case QuestType::Mind:
            if (puppy.puppyCurrentMindPoints < valueToDecreaseWith) break;
            jsonPlayerDataManager_->AddPlayerPuppyMind(0, -valueToDecreaseWith);
            return true;
        default:
            break;
    }
    OpenPuppyPointsPopUp(questType);
    return false;
}

void CurrencyManager::NoEnergy() {
    if (currencyViewManager_ != nullptr) currencyViewManager_->ShakeEnergyPanel();
    OpenEnergyTopUp();
}

engine::Vec2 CurrencyManager::GetCurrencyPosition(ConsumableType consumableType) const {
    switch (consumableType) {
        case ConsumableType::Coins:
            return currencyViewManager_ != nullptr ? currencyViewManager_->CoinsPanelPosition()
                                                   : engine::Vec2{};
        case ConsumableType::Energy:
        case ConsumableType::None:
            return currencyViewManager_ != nullptr ? currencyViewManager_->EnergyPanelPosition()
                                                   : engine::Vec2{};
        case ConsumableType::Gems:
            return currencyViewManager_ != nullptr ? currencyViewManager_->GemsPanelPosition()
                                                   : engine::Vec2{};
        case ConsumableType::Xp:
            return experienceManager_ != nullptr
                       ? experienceManager_->GetExperiencePanelBadgePosition()
                       : engine::Vec2{};
        default:
            throw std::out_of_range("consumableType");
    }
}

// The store's top-up pop-ups: energy only, or energy, gems and coins. Without a store the general
// pop-up tells the player what is missing (and without that the request is only logged).
void CurrencyManager::OpenCurrencyTopUp(PopUpMessage message) {
    if (currencyTopUpRequested.Connected()) {
        currencyTopUpRequested.Emit();
    } else if (popUpManager_ != nullptr) {
        popUpManager_->Show(message);
    } else {
        engine::Log::Info(
            "no store and no pop-up to offer more currency; the request is only logged");
    }
}

void CurrencyManager::OpenEnergyTopUp() {
    if (energyTopUpRequested.Connected()) {
        energyTopUpRequested.Emit();
    } else if (popUpManager_ != nullptr) {
        popUpManager_->Show(PopUpMessage::NotEnoughEnergy);
    } else {
        engine::Log::Info(
            "no store and no pop-up to offer more energy; the request is only logged");
    }
}

// The puppy points pop-up; a scene without the pop-ups only logs the request.
void CurrencyManager::OpenPuppyPointsPopUp(QuestType questType) {
    if (popUpManager_ == nullptr) {
        engine::Log::Info("no pop-up to offer more puppy points; the request is only logged: " +
                          std::string(EnumName(questType)));
        return;
    }
    popUpManager_->LoadPopUpPuppyConsumable(questType);
}

}  // namespace wagtide
