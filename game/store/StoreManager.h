#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/board/ItemImage.h"
#include "game/catalogue/Enums.h"
#include "game/store/DailyOfferRefresher.h"
#include "game/store/PackValue.h"

namespace engine {
class SceneObject;
class Random;
class ScrollView;
class WallClock;
}  // namespace engine

namespace wagtide {

class GameData;
struct JsonPlayerData;
class JsonPlayerDataManager;
class BranchViewManager;
class ReadyToSpawnManager;
class CurrencyManager;
class AdsManager;
class InAppManager;
class MergeItemAnimationManager;
class StoreLoader;
class StoreOptionManager;
class StoreSectionManager;
class PlayerDataMergeItem;

// The store's logic: builds the store once from the catalogue, prices energy, sells energy and
// daily offers for gems and coins, gives the daily piggy bank, hands gem and coin packs to the
// in-app store, redraws the offers when the day changes, and moves its sections between the main
// store and the two top-up pop-ups (energy only; energy, gems and coins).
class StoreManager : public engine::Component {
  public:
    static constexpr int kEnergyPerGemPurchase = 100;
    static constexpr int kPiggyBankItemId = 140;

    // Gems asked for 100 energy after that many purchases today: 5, 10, 20, 30, ...
    static int EnergyGemPrice(int purchasesToday);

    // What the store talks to, handed over once (by the main scene's composition root, after
    // the currencies have loaded). The pointers may be null where a scene or a test has no such
    // part: what would use them then does nothing.
    struct Links {
        GameData& gameData;
        JsonPlayerData& jsonPlayerData;
        JsonPlayerDataManager& jsonPlayerDataManager;
        CurrencyManager& currencyManager;
        // Draws the daily offers.
        engine::Random& random;
        // The device clock (a manual clock in tests and scripted runs).
        const engine::WallClock& wallClock;
        // Opens an offer's branch.
        BranchViewManager* branchViewManager = nullptr;
        // Takes what the store gives.
        ReadyToSpawnManager* readyToSpawnManager = nullptr;
        // The energy and daily-offer advertisements.
        AdsManager* adsManager = nullptr;
        // Sells the gem and coin packs.
        InAppManager* inAppManager = nullptr;
        // The pictures that fly to the counters.
        MergeItemAnimationManager* mergeItemAnimationManager = nullptr;
    };

    // Takes the links and builds the store from the catalogue.
    void LoadShop(const Links& links);

    // The three views. UpdateMainShop readies the main store; OpenMainShop also shows it (the
    // top bar's buttons).
    void UpdateMainShop();
    // Shows the main store from its top.
    void OpenMainShop();
    // Shows the main store scrolled to the packs of a currency (the top bar's gems and coins
    // buttons); from its top while keepsTop says so, and for the coins while the daily gift
    // (the badge on the coins' button) waits.
    void OpenMainShopAt(ShopOptionType packs);
    void OpenGems() { OpenMainShopAt(ShopOptionType::Gems); }
    void OpenCoins() { OpenMainShopAt(ShopOptionType::Coins); }
    void LoadEnergyOnlyPopUp();
    void LoadCurrencyOnlyPopUp();

    void EnergyAdCompleted();
    void ClaimPiggyBank();
    // The in-app store's side: a pack's price as the purchase service tells it, and the pictures
    // that fly to the counter when a pack was credited.
    void SetPackPrice(ShopOptionType type, int index, const std::string& price);
    void PlayCreditAnimation(ConsumableType currency);
    void DayPassed();
    void DailyShopOfferAdCompleted();
    std::int64_t GetCurrentTime() const;

    // Scene references.
    StoreLoader* storeLoader = nullptr;
    engine::SceneObject* storeNotification = nullptr;
    ItemImage gemImage = "gem";
    ItemImage coinImage = "coin";
    ItemImage energyImage = "energy";
    ItemImage experienceImage = "xp";
    std::vector<ItemImage> gemImages;
    std::vector<ItemImage> coinImages;
    engine::SceneObject* mainStorePopUp = nullptr;
    engine::SceneObject* energyOnlyPopUp = nullptr;
    engine::SceneObject* currenciesOnlyPopUp = nullptr;
    engine::SceneObject* mainStoreSectionHolder = nullptr;
    engine::SceneObject* energyOnlySectionHolder = nullptr;
    engine::SceneObject* currenciesOnlySectionHolder = nullptr;
    engine::SceneObject* temporarySectionHolder = nullptr;
    engine::SceneObject* piggyBankStoreSection = nullptr;
    // Where rewarded items fly from when the store has no better place (the piggy bank button).
    engine::SceneObject* piggyBankButton = nullptr;

    DailyOfferRefresher dailyOfferRefresher;

    // Built by LoadShop.
    std::vector<StoreOptionManager*> energyOptions;
    std::vector<StoreOptionManager*> dailyOfferShopOptions;
    std::vector<StoreOptionManager*> gemOptions;
    std::vector<StoreOptionManager*> coinOptions;
    std::vector<StoreSectionManager*> energySections;
    std::vector<StoreSectionManager*> dailyOfferSections;
    std::vector<StoreSectionManager*> gemsSections;
    std::vector<StoreSectionManager*> coinsSections;
    engine::SceneObject* lastOpenedShop = nullptr;
    // The main store's scrolling column.
    engine::ScrollView* mainStoreScroll = nullptr;
    // True while the store must open at its top (a tutorial step pointing at the daily gift).
    std::function<bool()> keepsTop;

  private:
    void LoadStoreOptionEvents();
    void PurchaseAttempt(ShopOptionType shopOptionType, int index);
    void EnergyPurchaseAttempt(int index);
    void DailyOfferPurchaseAttempt(int index);
    void LoadBranchView(ShopOptionType shopOptionType, int index);
    void CheckDailyShopOfferTotalCountUpdate();
    void UpdateDailyOfferOption(int indexToUpdate);
    bool IsKnownItem(int itemId) const;
    // Draws the offer at index again (or closes it for the day) when it names an item the
    // catalogue does not have; logged and saved. True when it did.
    bool ReplaceOfferOfUnknownItem(int index);
    void UpdateAllShopOffers();
    void ShowEnergyPrice();
    // The value tags of a currency's packs from their amounts and the prices known so far.
    void ShowPackValues(ShopOptionType type);
    void UpdateNotification();
    PlayerDataMergeItem StoreItemRecord(int itemId) const;
    void FlyPictures(const ItemImage& picture, int count, engine::SceneObject* from,
                     engine::Vec2 to, float seconds);
    static void ShowView(engine::SceneObject* view);
    static void HideView(engine::SceneObject* view);
    static void MoveSections(const std::vector<StoreSectionManager*>& sections,
                             engine::SceneObject* holder, bool resetScale);

    std::optional<Links> links_;
    // The device clock once loaded (the system clock before).
    std::vector<PackOffer> gemPacks_;
    std::vector<PackOffer> coinPacks_;
};

}  // namespace wagtide
