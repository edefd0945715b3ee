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
    links_.emplace(links);

    if (View() != nullptr) {
        View()->LoadGems(links_->jsonPlayerData.PlayerCurrentGems);
        View()->LoadCoins(links_->jsonPlayerData.PlayerCurrentCoins);
        View()->LoadEnergy(links_->jsonPlayerData.PlayerCurrentEnergy);
    }
}

void CurrencyManager::IncreaseGemsValue(int totalToChange) {
    if (totalToChange > 0 && links_->sounds != nullptr) links_->sounds->PlayGemIncreaseSound();
    links_->jsonPlayerDataManager.IncreasePlayerCurrentGems(totalToChange);
    if (View() != nullptr) {
        View()->LoadGems(links_->jsonPlayerData.PlayerCurrentGems);
    }
}

void CurrencyManager::IncreaseCoinsValue(int totalToChange) {
    if (totalToChange > 0 && links_->sounds != nullptr) links_->sounds->PlayCoinIncreaseSound();
    links_->jsonPlayerDataManager.IncreasePlayerCurrentCoins(totalToChange);
    if (View() != nullptr) {
        View()->LoadCoins(links_->jsonPlayerData.PlayerCurrentCoins);
    }
}

void CurrencyManager::IncreaseEnergyValue(int totalToChange) {
    if (totalToChange > 0 && links_->sounds != nullptr) links_->sounds->PlayEnergyIncreaseSound();
    links_->jsonPlayerDataManager.IncreasePlayerCurrentEnergy(totalToChange);
    if (View() != nullptr) {
        View()->LoadEnergy(links_->jsonPlayerData.PlayerCurrentEnergy);
    }
}

void CurrencyManager::IncreaseExperienceValue(int totalToChange) {
    if (links_->sounds != nullptr) links_->sounds->PlayExperienceIncreaseSound();
    links_->jsonPlayerDataManager.AddPlayerXp(totalToChange);
    if (Experience() != nullptr) Experience()->UpdateExperiencePanels();

    const auto required = ExperienceRequiredForLevel(links_->gameData.mergeSettings,
                                                     links_->jsonPlayerData.PlayerCurrentLevel);
    if (required && links_->jsonPlayerData.PlayerCurrentExperience >= *required) {
        if (links_->device != nullptr) links_->device->Vibrate();
        if (Experience() != nullptr)
            OpenSelfOpening(
                links_->selfOpeningPopUps, SelfOpeningPopUp::LevelUp,
                [this] { Experience()->ShowExperiencePanel(); }, Life());
    }
}

void CurrencyManager::SetEnergyValue(int newEnergyValue) {
    links_->jsonPlayerDataManager.SetPlayerCurrentEnergy(newEnergyValue);
    if (View() != nullptr) {
        View()->LoadEnergy(links_->jsonPlayerData.PlayerCurrentEnergy);
    }
}

void CurrencyManager::SetEnergyCooldownTime(int remainingCooldownTime) {
    if (View() != nullptr) {
        View()->SetEnergyCooldownTime(remainingCooldownTime);
    }
}

// Returns true when the amount was refused, so callers stop on true. Without this check a spend of
// -5 would pass the balance test and, once negated, add 5 to the balance. Zero is let through and
// counts as paid.
bool CurrencyManager::RefuseNegative(int value, const char* what) const {
    if (value >= 0) return false;
    engine::Log::Error(std::string("refused to spend a negative amount of ") + what + ": " +
                       std::to_string(value));
    return true;
}

bool CurrencyManager::DecreaseGemsValue(int valueToDecreaseWith) {
    if (RefuseNegative(valueToDecreaseWith, "gems")) return false;
    if (links_->jsonPlayerData.PlayerCurrentGems >= valueToDecreaseWith) {
        IncreaseGemsValue(-valueToDecreaseWith);
        return true;
    }
    if (View() != nullptr) View()->ShakeGemsPanel();
    OpenCurrencyTopUp(PopUpMessage::NotEnoughGems);
    return false;
}

bool CurrencyManager::DecreaseCoinsValue(int valueToDecreaseWith) {
    if (RefuseNegative(valueToDecreaseWith, "coins")) return false;
    coinSpendAttempted.Emit();
    if (links_->jsonPlayerData.PlayerCurrentCoins >= valueToDecreaseWith) {
        IncreaseCoinsValue(-valueToDecreaseWith);
        return true;
    }
    if (View() != nullptr) View()->ShakeCoinsPanel();
    OpenCurrencyTopUp(PopUpMessage::NotEnoughCoins);
    return false;
}

bool CurrencyManager::DecreaseEnergyValue(int valueToDecreaseWith) {
    if (RefuseNegative(valueToDecreaseWith, "energy")) return false;
    const int energy = links_->jsonPlayerData.PlayerCurrentEnergy;
    if (energy < valueToDecreaseWith) {
        if (View() != nullptr) View()->ShakeEnergyPanel();
        OpenEnergyTopUp();
        return false;
    }
    // Leaving the cap starts the replenish clock now. The countdown is computed after the spend,
    // while energy is below the cap, so it starts from a whole period.
    const bool leavesCap = energy >= kEnergyCap && energy - valueToDecreaseWith < kEnergyCap;
    if (leavesCap) links_->jsonPlayerDataManager.SetLastEnergyCheckToCurrentTime();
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
    const auto& puppies = links_->jsonPlayerData.PlayerPuppies;
    if (!puppies || puppies->empty()) {
        engine::Log::Error("no puppy to spend points of");
        return false;
    }
    const PlayerPuppy& puppy = puppies->front();
    switch (questType) {
        case QuestType::Heart:
            if (puppy.puppyCurrentHeartPoints < valueToDecreaseWith) break;
            links_->jsonPlayerDataManager.AddPlayerPuppyHeart(0, -valueToDecreaseWith);
            return true;
        case QuestType::Body:
            if (puppy.puppyCurrentBodyPoints < valueToDecreaseWith) break;
            links_->jsonPlayerDataManager.AddPlayerPuppyBody(0, -valueToDecreaseWith);
            return true;
        case QuestType::Mind:
            if (puppy.puppyCurrentMindPoints < valueToDecreaseWith) break;
            links_->jsonPlayerDataManager.AddPlayerPuppyMind(0, -valueToDecreaseWith);
            return true;
        default:
            break;
    }
    OpenPuppyPointsPopUp(questType);
    return false;
}

void CurrencyManager::NoEnergy() {
    if (View() != nullptr) View()->ShakeEnergyPanel();
    OpenEnergyTopUp();
}

engine::Vec2 CurrencyManager::GetCurrencyPosition(ConsumableType consumableType) const {
    switch (consumableType) {
        case ConsumableType::Coins:
            return View() != nullptr ? View()->CoinsPanelPosition() : engine::Vec2{};
        case ConsumableType::Energy:
        case ConsumableType::None:
            return View() != nullptr ? View()->EnergyPanelPosition() : engine::Vec2{};
        case ConsumableType::Gems:
            return View() != nullptr ? View()->GemsPanelPosition() : engine::Vec2{};
        case ConsumableType::Xp:
            return Experience() != nullptr ? Experience()->GetExperiencePanelBadgePosition()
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
    } else if (PopUps() != nullptr) {
        PopUps()->Show(message);
    } else {
        engine::Log::Info(
            "no store and no pop-up to offer more currency; the request is only logged");
    }
}

void CurrencyManager::OpenEnergyTopUp() {
    if (energyTopUpRequested.Connected()) {
        energyTopUpRequested.Emit();
    } else if (PopUps() != nullptr) {
        PopUps()->Show(PopUpMessage::NotEnoughEnergy);
    } else {
        engine::Log::Info(
            "no store and no pop-up to offer more energy; the request is only logged");
    }
}

// The puppy points pop-up; a scene without the pop-ups only logs the request.
void CurrencyManager::OpenPuppyPointsPopUp(QuestType questType) {
    if (PopUps() == nullptr) {
        engine::Log::Info("no pop-up to offer more puppy points; the request is only logged: " +
                          std::string(EnumName(questType)));
        return;
    }
    PopUps()->LoadPopUpPuppyConsumable(questType);
}

}  // namespace wagtide
