#include "game/store/StoreManager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "game/ads/AdsManager.h"
#include "game/board/MergeItemAnimationManager.h"
#include "game/board/ReadyToSpawnManager.h"
#include "game/branchview/BranchViewManager.h"
#include "game/catalogue/GameData.h"
#include "game/progression/CurrencyManager.h"
#include "game/purchases/InAppManager.h"
#include "game/save/JsonPlayerData.h"
#include "game/save/JsonPlayerDataManager.h"
#include "game/store/StoreLoader.h"
#include "game/store/StoreOptionManager.h"
#include "game/store/StoreSectionManager.h"
#include "game/ui/PopUpFrame.h"

namespace wagtide {

namespace {

constexpr int kEnergyGemOption = 0;
constexpr int kEnergyAdOption = 1;
// Room above a section the store opens at, so its title does not touch the window's edge.
constexpr float kSectionScrollMargin = 12;

// The clock is created on first use and lives until the program ends, so returning a reference is
// valid.
const engine::WallClock& FallbackClock() {
    static const engine::SystemWallClock clock;
    return clock;
}

// A save without an offer list counts as zero offers. Bounds checks against this count therefore
// also cover the missing list and make the later dereference valid.
std::size_t CountOf(const std::optional<std::vector<PlayerDailyShopOffer>>& offers) {
    return offers ? offers->size() : 0;
}

}  // namespace

// The price depends on how many gem purchases were already made today: 5 gems for the first, then
// 10, 20, 30 and so on.
int StoreManager::EnergyGemPrice(int purchasesToday) {
    return purchasesToday <= 0 ? 5 : 10 * purchasesToday;
}

std::int64_t StoreManager::GetCurrentTime() const {
    return (links_ ? links_->wallClock : FallbackClock()).UnixSeconds();
}

void StoreManager::LoadShop(const Links& links) {
    links_.emplace(links);

    dailyOfferRefresher.SetDailyOfferRefresher(&links_->gameData, &links_->jsonPlayerDataManager,
                                               &links.random);
    const bool hadOfferList = links_->jsonPlayerData.DailyShopOffers.has_value();
    CheckDailyShopOfferTotalCountUpdate();
    for (std::size_t k = 0; k < CountOf(links_->jsonPlayerData.DailyShopOffers); ++k)
        ReplaceOfferOfUnknownItem(static_cast<int>(k));

    if (storeLoader != nullptr) {
        storeLoader->LoadStore(mainStoreSectionHolder, links_->gameData, energySections,
                               energyOptions, dailyOfferSections, dailyOfferShopOptions,
                               gemsSections, gemOptions, coinsSections, coinOptions);
    }
    LoadStoreOptionEvents();

    lastOpenedShop = mainStorePopUp;
    UpdateNotification();
    if (!hadOfferList) DayPassed();
}

void StoreManager::LoadStoreOptionEvents() {
    auto subscribePurchase = [this](StoreOptionManager& option) {
        option.StoreOptionButtonClickedEvent.AddListener(
            [this, life = Life()](ShopOptionType type, int index) {
                if (life.Alive()) PurchaseAttempt(type, index);
            });
    };
    for (std::size_t k = 0; k < energyOptions.size(); ++k) {
        StoreOptionManager& option = *energyOptions[k];
        option.SetEnergyButton(ShopOptionType::Energy, static_cast<int>(k));
        subscribePurchase(option);
        if (k == kEnergyGemOption) {
            option.ShowAdButton(false);
            option.SetAmountText(std::to_string(kEnergyPerGemPurchase));
        } else if (k == kEnergyAdOption) {
            option.ShowAdButton(true);
            option.SetAmountText(
                std::to_string(links_->gameData.storeSettings.DailyEnergyAdsEnergyAmount));
            if (engine::Button* ad = option.GetAdOptionButton()) {
                ad->onClick.RemoveAllListeners();
                ad->onClick.AddListener([this, life = Life()] {
                    if (life.Alive() && links_->adsManager != nullptr)
                        links_->adsManager->ShowAd(AddType::EnergyReward);
                });
            }
            if (links_->jsonPlayerData.TotalShopAdsEnergyClaim >=
                links_->gameData.storeSettings.DailyEnergyAdsMaxCount)
                option.SetClock(true);
        }
    }
    ShowEnergyPrice();

    for (StoreOptionManager* option : dailyOfferShopOptions) {
        option->InfoButtonClickedEvent.AddListener(
            [this, life = Life()](ShopOptionType type, int index) {
                if (life.Alive()) LoadBranchView(type, index);
            });
        subscribePurchase(*option);
    }
    UpdateAllShopOffers();

    auto fillPacks = [&](ShopOptionType type, std::vector<StoreOptionManager*>& options,
                         const std::vector<ItemImage>& images, const ItemImage& fallback) {
        const StoreIapPurchaseOption* group = nullptr;
        for (const auto& candidate : links_->gameData.storeSettings.StoreIapPurchaseOptions) {
            if (candidate.StorePurchaseOptionType == type) {
                group = &candidate;
                break;
            }
        }
        if (group == nullptr) return;
        std::vector<PackOffer>& packs = type == ShopOptionType::Gems ? gemPacks_ : coinPacks_;
        packs.clear();
        for (std::size_t k = 0; k < options.size() && k < group->StorePurchaseOptions.size(); ++k) {
            packs.push_back({group->StorePurchaseOptions[k].StorePurchaseReward, std::nullopt});
            const ItemImage& picture =
                images.empty() ? fallback : images[std::min(k, images.size() - 1)];
            options[k]->SetInAppPurchaseButton(type, static_cast<int>(k), picture,
                                               group->StorePurchaseOptions[k].StorePurchaseReward);
            options[k]->ShowAdButton(false);
            if (engine::Button* buy = options[k]->GetOptionButton())
                buy->Object().SetName(std::string(type == ShopOptionType::Gems ? "Gem" : "Coin") +
                                      "PackButton_" + std::to_string(k));
            subscribePurchase(*options[k]);
        }
        ShowPackValues(type);
    };
    fillPacks(ShopOptionType::Gems, gemOptions, gemImages, gemImage);
    fillPacks(ShopOptionType::Coins, coinOptions, coinImages, coinImage);
}

void StoreManager::ShowEnergyPrice() {
    if (energyOptions.empty()) return;
    energyOptions[kEnergyGemOption]->SetCostValue(
        EnergyGemPrice(links_->jsonPlayerData.TotalShopGemsEnergyClaim));
}

void StoreManager::UpdateNotification() {
    if (storeNotification != nullptr)
        storeNotification->SetActive(!links_->jsonPlayerData.DailyPiggyBankClaim);
}

void StoreManager::PurchaseAttempt(ShopOptionType shopOptionType, int index) {
    switch (shopOptionType) {
        case ShopOptionType::Energy:
            EnergyPurchaseAttempt(index);
            return;
        case ShopOptionType::DailyOffer:
            DailyOfferPurchaseAttempt(index);
            return;
        case ShopOptionType::Gems:
        case ShopOptionType::Coins:
            if (links_->inAppManager != nullptr)
                links_->inAppManager->BuyInApp(shopOptionType, index);
            return;
    }
    throw std::out_of_range("shopOptionType");
}

void StoreManager::EnergyPurchaseAttempt(int index) {
    engine::Log::Info("energy");
    if (index == 1 || index == 2) return;
    if (index != kEnergyGemOption) {
        engine::Log::Error("unidentified energy purchase attempt");
        return;
    }
    const int price = EnergyGemPrice(links_->jsonPlayerData.TotalShopGemsEnergyClaim);
    if (!links_->currencyManager.DecreaseGemsValue(price)) return;
    links_->currencyManager.IncreaseEnergyValue(kEnergyPerGemPurchase);
    links_->jsonPlayerDataManager.IncreaseEnergyGemsPurchasedCount(1);
    // The purchase is on file before the row shows it.
    links_->jsonPlayerDataManager.SaveJsonPlayerData();
    FlyPictures(energyImage, 10,
                energySections.empty() ? nullptr : &energySections.front()->Object(),
                links_->currencyManager.GetCurrencyPosition(ConsumableType::Energy), 1.5f);
    ShowEnergyPrice();
}

void StoreManager::EnergyAdCompleted() {
    links_->currencyManager.IncreaseEnergyValue(
        links_->gameData.storeSettings.DailyEnergyAdsEnergyAmount);
    FlyPictures(energyImage, 5,
                energySections.empty() ? nullptr : &energySections.front()->Object(),
                links_->currencyManager.GetCurrencyPosition(ConsumableType::Energy), 1.5f);
    links_->jsonPlayerDataManager.IncreaseEnergyAdUsedCount(1);
    links_->jsonPlayerDataManager.SaveJsonPlayerData();
    if (links_->jsonPlayerData.TotalShopAdsEnergyClaim >=
            links_->gameData.storeSettings.DailyEnergyAdsMaxCount &&
        energyOptions.size() > kEnergyAdOption)
        energyOptions[kEnergyAdOption]->SetClock(true);
}

PlayerDataMergeItem StoreManager::StoreItemRecord(int itemId) const {
    PlayerDataMergeItem record = NewItemRecord(itemId);
    const auto& items = links_->gameData.mergeItems.MergeItemsData;
    if (itemId >= 0 && itemId < static_cast<int>(items.size()) &&
        items[static_cast<std::size_t>(itemId)].ItemDelayBeforeUse > 0)
        record.TimeUnlocked = false;
    return record;
}

void StoreManager::ClaimPiggyBank() {
    if (links_->jsonPlayerData.DailyPiggyBankClaim) return;
    if (!IsKnownItem(kPiggyBankItemId)) {
        // Nothing is claimed for a gift the catalogue no longer has.
        engine::Log::Error("the piggy bank's gift is unknown merge item " +
                           std::to_string(kPiggyBankItemId) + ", nothing to claim");
        return;
    }
    links_->jsonPlayerDataManager.SetPiggyBankClaimed(true);
    const auto& images = links_->gameData.mergeItemImages;
    if (kPiggyBankItemId < static_cast<int>(images.size()) &&
        links_->readyToSpawnManager != nullptr)
        FlyPictures(images[kPiggyBankItemId], 1,
                    piggyBankButton != nullptr ? piggyBankButton : piggyBankStoreSection,
                    links_->readyToSpawnManager->GetReadyToSpawnPosition(), 1.0f);
    PlayerDataMergeItem record = StoreItemRecord(kPiggyBankItemId);
    record.TimeUnlocked = true;
    if (links_->readyToSpawnManager != nullptr)
        links_->readyToSpawnManager->AddMergeItemToReadyToSpawn(record);
    links_->jsonPlayerDataManager.SaveJsonPlayerData();
    if (piggyBankStoreSection != nullptr) piggyBankStoreSection->SetActive(false);
    UpdateNotification();
}

void StoreManager::SetPackPrice(ShopOptionType type, int index, const std::string& price) {
    const auto& options = type == ShopOptionType::Gems ? gemOptions : coinOptions;
    if (type != ShopOptionType::Gems && type != ShopOptionType::Coins) return;
    if (index < 0 || static_cast<std::size_t>(index) >= options.size()) return;
    options[static_cast<std::size_t>(index)]->SetCostValue(price);
    auto& packs = type == ShopOptionType::Gems ? gemPacks_ : coinPacks_;
    if (static_cast<std::size_t>(index) < packs.size()) {
        packs[static_cast<std::size_t>(index)].price = PriceAmount(price);
        ShowPackValues(type);
    }
}

void StoreManager::ShowPackValues(ShopOptionType type) {
    const auto& options = type == ShopOptionType::Gems ? gemOptions : coinOptions;
    const auto values = PackValues(type == ShopOptionType::Gems ? gemPacks_ : coinPacks_);
    for (std::size_t k = 0; k < options.size() && k < values.size(); ++k)
        options[k]->SetPackValue(values[k]);
}

void StoreManager::PlayCreditAnimation(ConsumableType currency) {
    if (currency == ConsumableType::Gems) {
        FlyPictures(gemImage, 10, gemsSections.empty() ? nullptr : &gemsSections.front()->Object(),
                    links_->currencyManager.GetCurrencyPosition(ConsumableType::Gems), 0.5f);
    } else if (currency == ConsumableType::Coins) {
        FlyPictures(coinImage, 10,
                    coinsSections.empty() ? nullptr : &coinsSections.front()->Object(),
                    links_->currencyManager.GetCurrencyPosition(ConsumableType::Coins), 0.5f);
    }
}

void StoreManager::LoadBranchView(ShopOptionType shopOptionType, int index) {
    switch (shopOptionType) {
        case ShopOptionType::DailyOffer: {
            const auto& offers = links_->jsonPlayerData.DailyShopOffers;
            if (index < 0 || static_cast<std::size_t>(index) >= CountOf(offers)) return;
            const int itemId = (*offers)[static_cast<std::size_t>(index)].ItemId;
            if (links_->branchViewManager != nullptr)
                links_->branchViewManager->LoadBranchView(itemId);
            return;
        }
        case ShopOptionType::Energy:
        case ShopOptionType::Gems:
        case ShopOptionType::Coins:
            return;
    }
    throw std::out_of_range("shopOptionType");
}

// --- Daily offers ---

void StoreManager::CheckDailyShopOfferTotalCountUpdate() {
    const std::size_t wanted = links_->gameData.storeSettings.DailyShopOffers.size();
    while (CountOf(links_->jsonPlayerData.DailyShopOffers) < wanted)
        links_->jsonPlayerDataManager.AddDailyShopOffer();
    while (CountOf(links_->jsonPlayerData.DailyShopOffers) > wanted)
        links_->jsonPlayerDataManager.RemoveDailyShopOffer(
            static_cast<int>(CountOf(links_->jsonPlayerData.DailyShopOffers)) - 1);
}

void StoreManager::DayPassed() {
    links_->jsonPlayerDataManager.ResetShop();
    dailyOfferRefresher.ResetDailyOffers();
    UpdateAllShopOffers();
    ShowEnergyPrice();
    UpdateNotification();
    links_->jsonPlayerDataManager.SaveJsonPlayerData();
}

bool StoreManager::IsKnownItem(int itemId) const {
    return itemId >= 0 &&
           itemId < static_cast<int>(links_->gameData.mergeItems.MergeItemsData.size());
}

bool StoreManager::ReplaceOfferOfUnknownItem(int index) {
    const PlayerDailyShopOffer offer =
        (*links_->jsonPlayerData.DailyShopOffers)[static_cast<std::size_t>(index)];
    if (IsKnownItem(offer.ItemId)) return false;
    // A content update removed the item: the offer is drawn again from its definition, or, when
    // that gives nothing known, closed for the day; it is never sold.
    const bool redrawn =
        dailyOfferRefresher.ResetDailyOffer(offer, index) &&
        IsKnownItem(
            (*links_->jsonPlayerData.DailyShopOffers)[static_cast<std::size_t>(index)].ItemId);
    engine::Log::Error("daily offer " + std::to_string(index) + " names unknown merge item " +
                       std::to_string(offer.ItemId) +
                       (redrawn ? ", a new offer is drawn" : ", closed for the day"));
    if (!redrawn) {
        PlayerDailyShopOffer closed = offer;
        closed.TotalPurchased = std::max(closed.MaxItemCount, closed.TotalPurchased);
        links_->jsonPlayerDataManager.SetDailyShopOffer(index, closed);
    }
    links_->jsonPlayerDataManager.SaveJsonPlayerData();
    return true;
}

void StoreManager::UpdateAllShopOffers() {
    if (dailyOfferShopOptions.empty()) return;
    for (std::size_t k = 0; k < CountOf(links_->jsonPlayerData.DailyShopOffers); ++k)
        UpdateDailyOfferOption(static_cast<int>(k));
}

void StoreManager::UpdateDailyOfferOption(int indexToUpdate) {
    if (indexToUpdate < 0 ||
        static_cast<std::size_t>(indexToUpdate) >= dailyOfferShopOptions.size() ||
        static_cast<std::size_t>(indexToUpdate) >= CountOf(links_->jsonPlayerData.DailyShopOffers))
        return;
    const auto at = static_cast<std::size_t>(indexToUpdate);
    StoreOptionManager& option = *dailyOfferShopOptions[at];
    auto offer = [&]() -> const PlayerDailyShopOffer& {
        return (*links_->jsonPlayerData.DailyShopOffers)[at];
    };
    // A sold-out currency offer is redrawn from its definition; an advertisement offer that is
    // used up, or an offer whose definition allows none a day (it could never be bought), is
    // hidden for the day instead.
    if (offer().TotalPurchased >= offer().MaxItemCount) {
        const auto& definitions = links_->gameData.storeSettings.DailyShopOffers;
        const int definition = offer().StoreOfferJsonIndex;
        const bool redrawable =
            offer().ShopOfferType == DailyShopOfferTypes::Currency && definition >= 0 &&
            definition < static_cast<int>(definitions.size()) &&
            definitions[static_cast<std::size_t>(definition)].DailyShopMaxItemCount > 0;
        if (!redrawable || !dailyOfferRefresher.ResetDailyOffer(offer(), indexToUpdate) ||
            offer().TotalPurchased >= offer().MaxItemCount) {
            option.SetClock(true);
            return;
        }
        // The new draw is kept at once: a restart shows the same offer.
        ReplaceOfferOfUnknownItem(indexToUpdate);
        links_->jsonPlayerDataManager.SaveJsonPlayerData();
        if (offer().TotalPurchased >= offer().MaxItemCount) {
            option.SetClock(true);
            return;
        }
    }
    option.SetClock(false);
    const auto& images = links_->gameData.mergeItemImages;
    const int itemId = offer().ItemId;
    const ItemImage picture = itemId >= 0 && itemId < static_cast<int>(images.size())
                                  ? images[static_cast<std::size_t>(itemId)]
                                  : ItemImage("gift");
    option.SetDailyOfferButton(ShopOptionType::DailyOffer, offer().CurrencyType, indexToUpdate,
                               picture, offer().RewardCount, offer().CurrencyCost,
                               offer().TotalPurchased, offer().MaxItemCount);
    const bool ad = offer().ShopOfferType == DailyShopOfferTypes::Ad;
    option.ShowAdButton(ad);
    if (engine::Button* adButton = option.GetAdOptionButton(); ad && adButton != nullptr) {
        adButton->onClick.RemoveAllListeners();
        adButton->onClick.AddListener([this, life = Life()] {
            if (life.Alive() && links_->adsManager != nullptr)
                links_->adsManager->ShowAd(AddType::DailyDealPurchase);
        });
    }
}

void StoreManager::DailyOfferPurchaseAttempt(int index) {
    engine::Log::Info("daily offer");
    const auto& offers = links_->jsonPlayerData.DailyShopOffers;
    if (index < 0 || static_cast<std::size_t>(index) >= CountOf(offers)) return;
    if (ReplaceOfferOfUnknownItem(index)) {
        UpdateDailyOfferOption(index);
        return;
    }
    const PlayerDailyShopOffer offer = (*offers)[static_cast<std::size_t>(index)];
    if (offer.TotalPurchased >= offer.MaxItemCount) return;

    if (offer.ShopOfferType == DailyShopOfferTypes::Currency) {
        bool paid = false;
        if (offer.CurrencyType == ShopOptionType::Coins)
            paid = links_->currencyManager.DecreaseCoinsValue(offer.CurrencyCost);
        else if (offer.CurrencyType == ShopOptionType::Gems)
            paid = links_->currencyManager.DecreaseGemsValue(offer.CurrencyCost);
        if (!paid) return;
    }
    if (links_->readyToSpawnManager != nullptr)
        links_->readyToSpawnManager->AddMergeItemToReadyToSpawn(StoreItemRecord(offer.ItemId));
    links_->jsonPlayerDataManager.UpdateDailyShopOfferPurchaseCount(index, 1);
    // The purchase is on file before the row shows it bought (or replaced).
    links_->jsonPlayerDataManager.SaveJsonPlayerData();
    if (offer.ShopOfferType == DailyShopOfferTypes::Currency &&
        links_->readyToSpawnManager != nullptr) {
        const auto& images = links_->gameData.mergeItemImages;
        if (offer.ItemId >= 0 && offer.ItemId < static_cast<int>(images.size()) &&
            static_cast<std::size_t>(index) < dailyOfferShopOptions.size())
            FlyPictures(images[static_cast<std::size_t>(offer.ItemId)], 1,
                        &dailyOfferShopOptions[static_cast<std::size_t>(index)]->Object(),
                        links_->readyToSpawnManager->GetReadyToSpawnPosition(), 1.5f);
    }
    UpdateDailyOfferOption(index);
}

void StoreManager::DailyShopOfferAdCompleted() {
    const auto& offers = links_->jsonPlayerData.DailyShopOffers;
    // The first advertisement offer that still has a purchase left today: a used-up one earlier in
    // the list would take the watched ad for nothing.
    for (std::size_t k = 0; k < CountOf(offers); ++k) {
        const PlayerDailyShopOffer& offer = (*offers)[k];
        if (offer.ShopOfferType == DailyShopOfferTypes::Ad &&
            offer.TotalPurchased < offer.MaxItemCount) {
            DailyOfferPurchaseAttempt(static_cast<int>(k));
            return;
        }
    }
}

// --- Views ---

void StoreManager::FlyPictures(const ItemImage& picture, int count, engine::SceneObject* from,
                               engine::Vec2 to, float seconds) {
    if (links_->mergeItemAnimationManager == nullptr || from == nullptr) return;
    links_->mergeItemAnimationManager->PlayAnimation(picture, count, from->WorldCenter(), to,
                                                     seconds);
}

void StoreManager::ShowView(engine::SceneObject* view) {
    if (view == nullptr) return;
    // A view with a frame is opened through it, and an open one is left alone so that it is not
    // shown a second time. The active check catches a frame that counts as shown although its
    // object was switched off.
    if (auto* frame = view->GetComponent<PopUpFrame>()) {
        if (!frame->Shown() || !view->ActiveSelf()) frame->Show();
        return;
    }
    view->SetActive(true);
}

void StoreManager::MoveSections(const std::vector<StoreSectionManager*>& sections,
                                engine::SceneObject* holder, bool resetScale) {
    if (holder == nullptr) return;
    for (StoreSectionManager* section : sections) {
        engine::SceneObject& object = section->Object();
        if (resetScale) object.SetScale(1.0f);
        object.SetParent(holder, false);
        // Each section goes to the end of the holder in turn, so the moved group keeps its list
        // order and sits below whatever was already there.
        object.SetAsLastSibling();
    }
}

// The counterpart of ShowView: views with a frame close through it, others are just switched off.
// An inactive view is skipped, so callers can hide pop-ups without knowing which one is open.
void StoreManager::HideView(engine::SceneObject* view) {
    if (view == nullptr || !view->ActiveSelf()) return;
    if (auto* frame = view->GetComponent<PopUpFrame>())
        frame->Hide();
    else
        view->SetActive(false);
}

void StoreManager::LoadEnergyOnlyPopUp() {
    // A top-up borrows the main store's sections, so it takes the main store's place.
    HideView(mainStorePopUp);
    // The sections move only when another pop-up had them last; reopening the same one just shows
    // it again.
    if (lastOpenedShop != energyOnlyPopUp) {
        MoveSections(energySections, energyOnlySectionHolder, true);
        lastOpenedShop = energyOnlyPopUp;
    }
    ShowView(energyOnlyPopUp);
}

void StoreManager::LoadCurrencyOnlyPopUp() {
    HideView(mainStorePopUp);
    HideView(energyOnlyPopUp);
    if (lastOpenedShop != currenciesOnlyPopUp) {
        MoveSections(energySections, currenciesOnlySectionHolder, true);
        MoveSections(gemsSections, currenciesOnlySectionHolder, false);
        MoveSections(coinsSections, currenciesOnlySectionHolder, false);
        lastOpenedShop = currenciesOnlyPopUp;
    }
    // Asked for by a purchase that fell short (the tool shed's gem upgrade, a speed-up): it opens
    // above the screen that asked, not behind it.
    if (currenciesOnlyPopUp != nullptr) currenciesOnlyPopUp->SetAsLastSibling();
    ShowView(currenciesOnlyPopUp);
}

void StoreManager::UpdateMainShop() {
    if (piggyBankStoreSection != nullptr)
        piggyBankStoreSection->SetActive(!links_->jsonPlayerData.DailyPiggyBankClaim);
    if (lastOpenedShop == nullptr) lastOpenedShop = mainStorePopUp;
    if (lastOpenedShop == mainStorePopUp) return;
    for (const auto* sections :
         {&energySections, &dailyOfferSections, &gemsSections, &coinsSections}) {
        MoveSections(*sections, temporarySectionHolder, sections == &energySections);
        MoveSections(*sections, mainStoreSectionHolder, false);
    }
    lastOpenedShop = mainStorePopUp;
}

void StoreManager::OpenMainShop() {
    HideView(energyOnlyPopUp);
    HideView(currenciesOnlyPopUp);
    UpdateMainShop();
    ShowView(mainStorePopUp);
    if (mainStoreScroll != nullptr) mainStoreScroll->SetNormalizedScroll({0, 0});
}

void StoreManager::OpenMainShopAt(ShopOptionType packs) {
    OpenMainShop();
    if (mainStoreScroll == nullptr || (keepsTop && keepsTop())) return;
    // The coins' button carries the store's badge: while the daily gift it announces waits, it
    // opens at the gift.
    if (packs == ShopOptionType::Coins && !links_->jsonPlayerData.DailyPiggyBankClaim) return;
    const auto& sections = packs == ShopOptionType::Gems     ? gemsSections
                           : packs == ShopOptionType::Coins  ? coinsSections
                           : packs == ShopOptionType::Energy ? energySections
                                                             : dailyOfferSections;
    if (sections.empty()) return;
    // The sections were just moved back and shown: place them before measuring.
    engine::LayoutGroup::ApplyAll();
    mainStoreScroll->SetNormalizedScroll({0, 0});
    mainStoreScroll->ScrollToStart(sections.front()->Object(), kSectionScrollMargin);
}

}  // namespace wagtide
