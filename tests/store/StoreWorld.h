#pragma once

#include <string>
#include <vector>

#include "engine/core/Files.h"
#include "engine/scene/SceneObject.h"
#include "engine/services/FakeAdsService.h"
#include "engine/services/FakePurchaseService.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/ads/AdsManager.h"
#include "game/board/ReadyToSpawnManager.h"
#include "game/purchases/InAppManager.h"
#include "game/save/PlayerDataJson.h"
#include "game/scenes/MainSceneNames.h"
#include "game/store/StoreLoader.h"
#include "game/store/StoreManager.h"
#include "game/store/StoreOptionManager.h"
#include "game/store/StoreScreenBuilder.h"
#include "game/store/StoreSectionManager.h"
#include "game/store/WheelOfFortuneManager.h"
#include "game/store/WheelScreenBuilder.h"
#include "game/ui/UiCounter.h"
#include "progression/ProgressionWorld.h"

namespace storetest {

// The progression world with the store, the advertisements and the wheel built from their real
// scene content, on a store catalogue the test shapes before Load(). The advertising service is
// up unless the test says otherwise; its loads wait until the test answers them (AdsLoaded), or
// answer at once with auto-respond.
struct StoreWorld : progressiontest::ProgressionWorld {
    // The item ids in the settings below (10 to 41) stay under this size, and so do the ids the
    // wheel tests add (50 to 90).
    static constexpr int kCatalogueItems = 141;

    explicit StoreWorld(double unixStart = 1767225600.0, int utcOffsetSeconds = 0)
        : ProgressionWorld(unixStart, utcOffsetSeconds) {
        while (static_cast<int>(gameData.mergeItems.MergeItemsData.size()) < kCatalogueItems)
            AddCatalogueItem({});
        wagtide::StoreSettings& store = gameData.storeSettings;
        store.DailyEnergyAdsMaxCount = 3;
        store.DailyEnergyAdsEnergyAmount = 25;
        store.StoreIapPurchaseOptions = {
            {wagtide::ShopOptionType::Gems,
             {{"", "", "ios.gems.a", "gems_a", 60}, {"", "", "ios.gems.b", "gems_b", 150}}},
            {wagtide::ShopOptionType::Coins, {{"", "", "ios.coins.a", "coins_a", 600}}}};
        store.DailyShopOffers = {CurrencyOffer(3, {10, 11, 12}), CurrencyOffer(1, {20}),
                                 AdOffer(1, {30})};
        store.SpinningWheel = {{"a", 25, {{40, 1}}}, {"b", 75, {{41, 1}}}};

        layer = engine::SceneObject::Create("PopUpLayer");
        layer->SetSizeDelta({1080, 1920});
        wagtide::BuildStoreViews(layer, storeManager, storeLoader);
        wagtide::BuildWheelOfFortune(layer, wheel, random);
        topBar = engine::SceneObject::Create("TopBand");
        for (const char* name :
             {wagtide::MainSceneNames::kEnergyCounter, wagtide::MainSceneNames::kCoinsCounter,
              wagtide::MainSceneNames::kGemsCounter})
            wagtide::MakeCounter(topBar, name, "coin", 0, {236, 88}, true);
        wagtide::BindStoreOpeners(topBar, storeManager);
        inApp.setOptionPrice = [this](wagtide::ShopOptionType type, int index,
                                      const std::string& price) {
            storeManager.SetPackPrice(type, index, price);
        };
        inApp.playCreditAnimation = [this](wagtide::ConsumableType currency) {
            storeManager.PlayCreditAnimation(currency);
        };
        inApp.reloadScene = [] {};
        adsService.Initialize("game", true, nullptr);
        adsService.CompleteInitialization();
    }

    // The scene objects go first: the advertisements forget their listeners with the service
    // still here.
    ~StoreWorld() { engine::Scenes().Reset(); }
    // Managers and callbacks hold pointers into this object, so a copy would leave them aimed at
    // the first one. Declaring these also removes the implicit moves.
    StoreWorld(const StoreWorld&) = delete;
    StoreWorld& operator=(const StoreWorld&) = delete;

    // The double-reward placement has loaded: the wheel may show.
    void AdsLoaded() { adsService.FinishLoad(ads.doubleWheelRewardPlacementId); }

    // Turns each item id into one option with the same chance and amounts, so the options of an
    // offer differ only by item.
    static wagtide::DailyShopOffer CurrencyOffer(int max, std::vector<int> items,
                                                 int gemsChance = 50) {
        wagtide::DailyShopOffer offer;
        offer.DailyShopOfferType = wagtide::DailyShopOfferTypes::Currency;
        offer.DailyShopMaxItemCount = max;
        for (int item : items) offer.DailyShopItemOptions.push_back({item, gemsChance, 30, 3});
        return offer;
    }
    // Takes the default gemsChance of 50 from CurrencyOffer and changes nothing but the offer
    // type.
    static wagtide::DailyShopOffer AdOffer(int max, std::vector<int> items) {
        wagtide::DailyShopOffer offer = CurrencyOffer(max, std::move(items));
        offer.DailyShopOfferType = wagtide::DailyShopOfferTypes::Ad;
        return offer;
    }

    // The boot order: currencies, store, clock, wheel, advertisements, ready-to-spawn queue.
    void Load() {
        readyToSpawn.LoadReadyToSpawnQueue(
            {.gameData = gameData, .jsonPlayerData = *record, .jsonPlayerDataManager = save});
        currency.energyCapLeft.Connect([this] { time.CalculateEnergyReplenish(); });
        currency.currencyTopUpRequested.Connect([this] { storeManager.LoadCurrencyOnlyPopUp(); });
        currency.energyTopUpRequested.Connect([this] { storeManager.LoadEnergyOnlyPopUp(); });
        experience.levelUpRewardClaimed.Connect(
            [this](const wagtide::PlayerDataMergeItem& reward, engine::Vec2 from) {
                readyToSpawn.AddFlyingReward(reward, from, nullptr,
                                             wagtide::ExperienceManager::kRewardFlightSeconds);
            });
        LoadCurrencies();
        storeManager.LoadShop({.gameData = gameData,
                               .jsonPlayerData = *record,
                               .jsonPlayerDataManager = save,
                               .currencyManager = currency,
                               .random = random,
                               .wallClock = clock,
                               .readyToSpawnManager = &readyToSpawn,
                               .adsManager = &ads,
                               .inAppManager = &inApp});
        inApp.LoadIaps({.gameData = gameData,
                        .jsonPlayerDataManager = save,
                        .currencyManager = &currency,
                        .purchaseService = &purchaseService});
        time.dayPassed.Connect([this] { storeManager.DayPassed(); });
        time.StartTime({.jsonPlayerData = *record,
                        .jsonPlayerDataManager = save,
                        .gameData = gameData,
                        .currencyManager = currency});
        wheel.LoadWheel({.gameData = gameData,
                         .jsonPlayerData = *record,
                         .jsonPlayerDataManager = save,
                         .readyToSpawnManager = &readyToSpawn,
                         .timeManager = &time,
                         .adsManager = &ads});
        wagtide::AdRewards rewards;
        rewards.energyAdCompleted = [this] { storeManager.EnergyAdCompleted(); };
        rewards.dailyShopOfferAdCompleted = [this] { storeManager.DailyShopOfferAdCompleted(); };
        rewards.doubleRewardClaim = [this] { wheel.DoubleRewardClaim(); };
        rewards.checkWheel = [this] { wheel.CheckWheel(); };
        ads.LoadAdsManager({.rewards = rewards, .inAppManager = &inApp});
    }

    // The save as it is on file.
    wagtide::JsonPlayerData SavedRecord() const {
        // Reads the file instead of the live record, so a test can tell a saved change from one
        // that exists only in memory. A missing file and a failed parse both give a default
        // record, so only a non-default value shows that something was saved.
        const auto text =
            engine::Files::ReadText(files.PersistentDataPath() / "JsonFiles" / "playerData");
        if (!text) return {};
        auto parsed = wagtide::ParsePlayerData(*text);
        return parsed.Ok() ? parsed.Value() : wagtide::JsonPlayerData{};
    }

    // A record without a list counts as an empty queue.
    std::size_t QueueLength() const {
        return record->PlayerReadyToSpawnMergeItemList
                   ? record->PlayerReadyToSpawnMergeItemList->size()
                   : 0;
    }

    static void Click(engine::Button* button) {
        // A failed ASSERT leaves only this helper, not the calling test; it spares the null
        // dereference on the next line.
        ASSERT_NE(button, nullptr);
        button->onClick.Invoke();
    }
    static std::string Text(const engine::Label* label) {
        return label != nullptr ? std::string(label->Text()) : std::string();
    }

    engine::FakeAdsService adsService;
    engine::FakePurchaseService purchaseService;
    engine::SceneObject* layer = nullptr;
    engine::SceneObject* topBar = nullptr;
    wagtide::ReadyToSpawnManager& readyToSpawn =
        *engine::SceneObject::Create("queue")->AddComponent<wagtide::ReadyToSpawnManager>();
    wagtide::StoreManager& storeManager =
        *engine::SceneObject::Create("store")->AddComponent<wagtide::StoreManager>();
    wagtide::StoreLoader& storeLoader =
        *engine::SceneObject::Create("loader")->AddComponent<wagtide::StoreLoader>();
    wagtide::InAppManager& inApp =
        *engine::SceneObject::Create("inApp")->AddComponent<wagtide::InAppManager>();
    wagtide::AdsManager& ads =
        *engine::SceneObject::Create("ads")->AddComponent<wagtide::AdsManager>(&adsService,
                                                                               nullptr);
    wagtide::WheelOfFortuneManager& wheel =
        *engine::SceneObject::Create("wheel")->AddComponent<wagtide::WheelOfFortuneManager>();
};

}  // namespace storetest
