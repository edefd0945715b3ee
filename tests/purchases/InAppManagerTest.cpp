#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/services/FakePurchaseService.h"
#include "game/purchases/DesktopPurchaseService.h"
#include "game/purchases/InAppManager.h"
#include "progression/ProgressionWorld.h"

namespace {

using namespace wagtide;
using progressiontest::ProgressionWorld;

// Three gem packs and two coin packs; the service may know only some of them.
void AddPacks(GameData& data) {
    // In these entries the third field is the iOS product id, the fourth the Android id that the
    // tests register and buy by, and the last the amount credited. Buying gems_m adds 150.
    StoreIapPurchaseOption gems;
    gems.StorePurchaseOptionType = ShopOptionType::Gems;
    gems.StorePurchaseOptions = {{"", "", "ios_gems_s", "gems_s", 60},
                                 {"", "", "ios_gems_m", "gems_m", 150},
                                 {"", "", "ios_gems_l", "gems_l", 500}};
    StoreIapPurchaseOption coins;
    coins.StorePurchaseOptionType = ShopOptionType::Coins;
    coins.StorePurchaseOptions = {{"", "", "ios_coins_s", "coins_s", 600},
                                  {"", "", "ios_coins_m", "coins_m", 1600}};
    data.storeSettings.StoreIapPurchaseOptions = {gems, coins};
}

// The in-app manager on the progression world's save and currencies, with a store whose
// products the test chooses, and the prices the store's options would show.
class InAppManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        world.record->PlayerCurrentGems = 10;
        world.record->PlayerCurrentCoins = 20;
        world.Load();
        AddPacks(world.gameData);
        inApp = engine::SceneObject::Create("in-app")->AddComponent<InAppManager>();
        inApp->setOptionPrice = [this](ShopOptionType type, int index, const std::string& price) {
            prices[{type, index}] = price;
        };
        inApp->reloadScene = [this] { ++reloads; };
    }

    // Loads the in-app store on the world's save and currencies, selling through `service`.
    void LoadIaps(engine::PurchaseService& service) {
        inApp->LoadIaps({.gameData = world.gameData,
                         .jsonPlayerDataManager = world.save,
                         .currencyManager = &world.currency,
                         .purchaseService = &service});
    }

    void OpenStore(const std::vector<std::string>& known) {
        for (const auto& id : known) store.SetStoreProduct(id, "price of " + id);
        LoadIaps(store);
        store.CompleteInitialization();
    }

    // What a fresh start reads from the save on disk.
    JsonPlayerData OnDisk() {
        // A second manager over the same files, so the values come from disk and not from the
        // memory of world.save.
        JsonPlayerDataManager reader{world.files, world.clock, world.random};
        reader.LoadJsonFiles();
        return reader.GetJsonPlayerData();
    }

    ProgressionWorld world;
    engine::FakePurchaseService store;
    InAppManager* inApp = nullptr;
    std::map<std::pair<ShopOptionType, int>, std::string> prices;
    int reloads = 0;
    engine::LogCapture log;
};

TEST_F(InAppManagerTest, RegistersEveryCatalogueProductAsAConsumableByItsAndroidId) {
    OpenStore({});
    ASSERT_EQ(store.Catalogue().size(), 5u);
    EXPECT_EQ(store.Catalogue()[0].id, "gems_s");
    EXPECT_EQ(store.Catalogue()[4].id, "coins_m");
    for (const auto& product : store.Catalogue()) {
        EXPECT_EQ(product.type, engine::ProductType::Consumable);
    }
}

TEST_F(InAppManagerTest, AProductTheStoreDoesNotKnowKeepsItsOptionAndShiftsNoOtherPrice) {
    OpenStore({"gems_m", "gems_l", "coins_s", "coins_m"});
    EXPECT_EQ(prices.count({ShopOptionType::Gems, 0}), 0u) << "the missing pack keeps 999";
    EXPECT_EQ((prices[{ShopOptionType::Gems, 1}]), "price of gems_m");
    EXPECT_EQ((prices[{ShopOptionType::Gems, 2}]), "price of gems_l");
    EXPECT_EQ((prices[{ShopOptionType::Coins, 0}]), "price of coins_s");
    EXPECT_EQ((prices[{ShopOptionType::Coins, 1}]), "price of coins_m");
}

// One purchase, the store's answer to it and the state expected afterwards. The field told is
// empty when the store reports a failure, since then there is no purchase to process.
struct PurchaseCase {
    const char* name;
    ShopOptionType section;
    int index;
    // What the store does with the purchase.
    enum class Store { Approves, Cancels, Declines } answer;
    // The store sells this product under an id the catalogue does not have.
    const char* soldAs;
    int gemsAfter;
    int coinsAfter;
    std::size_t purchasesRecorded;
    std::optional<engine::PurchaseProcessingResult> told;
    int reloads;
};

// The balances start at 10 gems and 20 coins: 10 + 150 = 160 and 20 + 600 = 620. The unknown
// product is left Pending with nothing credited, and the two failures change no balance but reload
// the scene once.
const PurchaseCase kPurchases[] = {
    {"gem pack", ShopOptionType::Gems, 1, PurchaseCase::Store::Approves, nullptr, 160, 20, 1,
     engine::PurchaseProcessingResult::Complete, 0},
    {"coin pack", ShopOptionType::Coins, 0, PurchaseCase::Store::Approves, nullptr, 10, 620, 1,
     engine::PurchaseProcessingResult::Complete, 0},
    {"unknown product", ShopOptionType::Gems, 0, PurchaseCase::Store::Approves, "gems_retired", 10,
     20, 0, engine::PurchaseProcessingResult::Pending, 0},
    {"cancelled", ShopOptionType::Gems, 2, PurchaseCase::Store::Cancels, nullptr, 10, 20, 0,
     std::nullopt, 1},
    {"declined", ShopOptionType::Coins, 1, PurchaseCase::Store::Declines, nullptr, 10, 20, 0,
     std::nullopt, 1},
};

class InAppPurchaseTable : public InAppManagerTest,
                           public ::testing::WithParamInterface<PurchaseCase> {};

TEST_P(InAppPurchaseTable, CreditsRecordsAndWritesTheSaveBeforeTellingTheStore) {
    const PurchaseCase& c = GetParam();
    OpenStore({"gems_s", "gems_m", "gems_l", "coins_s", "coins_m"});
    if (c.soldAs != nullptr) {
        // The store delivers a product the catalogue no longer lists.
        store.SetStoreProduct(c.soldAs, "0,99 €");
        // Started at the store itself because BuyInApp takes a section and an index, and this
        // product has neither in the catalogue. That is also why storePurchaseInAction is not
        // checked for it below.
        store.InitiatePurchase(c.soldAs);
    } else {
        inApp->BuyInApp(c.section, c.index);
    }
    if (c.soldAs == nullptr) {
        EXPECT_TRUE(inApp->storePurchaseInAction);
    }
    ASSERT_EQ(store.PendingPurchases().size(), 1u);
    switch (c.answer) {
        case PurchaseCase::Store::Approves:
            store.ApprovePurchase();
            break;
        case PurchaseCase::Store::Cancels:
            store.FailPurchase(engine::PurchaseFailureReason::UserCancelled);
            break;
        case PurchaseCase::Store::Declines:
            store.FailPurchase(engine::PurchaseFailureReason::PaymentDeclined);
            break;
    }
    if (c.told) {
        ASSERT_EQ(store.Processed().size(), 1u);
        EXPECT_EQ(store.Processed()[0].second, *c.told);
    } else {
        EXPECT_TRUE(store.Processed().empty());
        // A failure lowers the flag, so that regaining focus can reload the scene again. After a
        // completed purchase it stays up, as the focus test shows.
        EXPECT_FALSE(inApp->storePurchaseInAction);
    }
    EXPECT_EQ(world.record->PlayerCurrentGems, c.gemsAfter);
    EXPECT_EQ(world.record->PlayerCurrentCoins, c.coinsAfter);
    EXPECT_EQ(reloads, c.reloads);
    // Whatever the store heard, the save on disk already holds it.
    const JsonPlayerData disk = OnDisk();
    if (c.told == engine::PurchaseProcessingResult::Complete || c.reloads > 0) {
        EXPECT_EQ(disk.PlayerCurrentGems, c.gemsAfter);
        EXPECT_EQ(disk.PlayerCurrentCoins, c.coinsAfter);
        EXPECT_EQ(disk.InAppPurchases ? disk.InAppPurchases->size() : 0u, c.purchasesRecorded);
    }
}

INSTANTIATE_TEST_SUITE_P(Products, InAppPurchaseTable, ::testing::ValuesIn(kPurchases),
                         [](const auto& info) {
                             // GoogleTest accepts letters, digits and underscores in these names,
                             // so the space is replaced: "gem pack" becomes gem_pack.
                             std::string name = info.param.name;
                             for (char& ch : name) {
                                 if (ch == ' ') ch = '_';
                             }
                             return name;
                         });

TEST_F(InAppManagerTest, BuyingBeforeTheStoreIsUpOrAnUnsellablePackChargesNothing) {
    store.SetStoreProduct("gems_s", "0,99 €", /*available=*/false);
    LoadIaps(store);
    inApp->BuyInApp(ShopOptionType::Gems, 0);
    EXPECT_TRUE(store.PurchasesStarted().empty()) << "the store is not up yet";
    store.CompleteInitialization();
    inApp->BuyInApp(ShopOptionType::Gems, 0);
    inApp->BuyInApp(ShopOptionType::Coins, 7);
    EXPECT_TRUE(store.PurchasesStarted().empty());
    EXPECT_EQ(log.Count("BuyProductID: FAIL. Not purchasing product, either is not found or is "
                        "not available for purchase"),
              2);
}

TEST_F(InAppManagerTest, RegainingFocusRestartsTheSceneFromAFreshSaveUnlessAPurchaseIsUnderWay) {
    OpenStore({"gems_s"});
    world.record->PlayerCurrentCoins = 77;  // earned since the last save
    engine::Scenes().BroadcastFocus(true);
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(OnDisk().PlayerCurrentCoins, 77) << "written before the scene starts again";

    // BuyInApp raises the flag that holds off the reload, so losing and regaining focus leaves the
    // count at 1.
    inApp->BuyInApp(ShopOptionType::Gems, 0);
    engine::Scenes().BroadcastFocus(false);
    engine::Scenes().BroadcastFocus(true);
    EXPECT_EQ(reloads, 1) << "the store's own window took the focus";
    store.ApprovePurchase();
    engine::Scenes().BroadcastFocus(true);
    EXPECT_EQ(reloads, 1) << "a completed purchase keeps the flag up";
}

TEST_F(InAppManagerTest, APurchaseTheStoreDeliversAgainIsCreditedOnce) {
    OpenStore({"gems_s"});
    inApp->BuyInApp(ShopOptionType::Gems, 0);
    store.ApprovePurchase();
    const std::string transaction = store.LastTransaction();
    ASSERT_EQ(world.record->PlayerCurrentGems, 70);
    EXPECT_EQ(OnDisk().CreditedPurchases, std::vector<std::string>{transaction})
        << "the transaction is written with the credit";

    // The store never heard "complete" (a crash) and delivers the same purchase again.
    store.DeliverAgain("gems_s", transaction);
    EXPECT_EQ(world.record->PlayerCurrentGems, 70);
    // The repeat is still answered with Complete although nothing is credited; otherwise the
    // purchase would stay open at the store and could be delivered again.
    EXPECT_EQ(store.Processed().back().second, engine::PurchaseProcessingResult::Complete);
    EXPECT_EQ(OnDisk().InAppPurchases->size(), 1u);
    // Another purchase of the same pack is credited.
    store.DeliverAgain("gems_s", transaction + "-other");
    // 70 + 60 = 130: a purchase is recognised by its transaction and not by its product.
    EXPECT_EQ(world.record->PlayerCurrentGems, 130);
}

// The desktop store on a products file and a file of unconsumed purchases.
class DesktopStoreTest : public InAppManagerTest {
  protected:
    DesktopPurchaseSettings Settings(DesktopPurchaseOutcome outcome) {
        DesktopPurchaseSettings settings;
        settings.productsFile = world.dir / "products.json";
        settings.pendingFile = world.dir / "persistent" / "store-purchases.json";
        settings.outcome = outcome;
        // The temporary stream closes at the end of the statement, so the file is complete before
        // a store is built on it. The pending file is left alone, so a second call for the next
        // run keeps the purchases of the first.
        std::ofstream(settings.productsFile)
            << R"({"products": [{"id": "gems_s", "price": "0,99 €"},
                                {"id": "gems_m", "price": "1,99 €"},
                                {"id": "coins_s", "price": "0,99 €"}]})";
        return settings;
    }
};

TEST_F(DesktopStoreTest, AConfirmedPurchaseIsCreditedAndACancelledOneRestartsTheScene) {
    DesktopPurchaseService desktop(Settings(DesktopPurchaseOutcome::Ask));
    LoadIaps(desktop);
    EXPECT_EQ((prices[{ShopOptionType::Gems, 1}]), "1,99 €");
    inApp->BuyInApp(ShopOptionType::Gems, 1);
    ASSERT_TRUE(desktop.Confirming());
    desktop.Confirm();
    EXPECT_EQ(world.record->PlayerCurrentGems, 160);
    EXPECT_TRUE(desktop.Unconsumed().empty());

    inApp->BuyInApp(ShopOptionType::Coins, 0);
    desktop.Cancel();
    EXPECT_EQ(world.record->PlayerCurrentCoins, 20);
    EXPECT_EQ(reloads, 1);
}

TEST_F(DesktopStoreTest, APendingPurchaseIsDeliveredAtTheNextStart) {
    {
        DesktopPurchaseService desktop(Settings(DesktopPurchaseOutcome::Pending));
        LoadIaps(desktop);
        inApp->BuyInApp(ShopOptionType::Coins, 0);
        EXPECT_EQ(world.record->PlayerCurrentCoins, 20);
        EXPECT_EQ(desktop.Unconsumed(), std::vector<std::string>{"coins_s"});
    }
    DesktopPurchaseService nextRun(Settings(DesktopPurchaseOutcome::Ask));
    LoadIaps(nextRun);
    EXPECT_EQ(world.record->PlayerCurrentCoins, 620);
    EXPECT_TRUE(nextRun.Unconsumed().empty());
    EXPECT_EQ(OnDisk().PlayerCurrentCoins, 620);
}

TEST_F(DesktopStoreTest, APurchaseKilledRightAfterItCompletedKeepsTheCreditedGems) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        DesktopPurchaseService desktop(Settings(DesktopPurchaseOutcome::Complete));
        LoadIaps(desktop);
        inApp->BuyInApp(ShopOptionType::Gems, 1);
        raise(SIGKILL);
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    const JsonPlayerData disk = OnDisk();
    EXPECT_EQ(disk.PlayerCurrentGems, 160);
    ASSERT_TRUE(disk.InAppPurchases.has_value());
    EXPECT_EQ(disk.InAppPurchases->size(), 1u);
}

TEST_F(DesktopStoreTest, APurchaseKilledBeforeTheStoreHeardOfItsCreditIsNotCreditedAgain) {
    const auto pending = world.dir / "persistent" / "store-purchases.json";
    std::string transaction;
    {
        DesktopPurchaseService desktop(Settings(DesktopPurchaseOutcome::Complete));
        LoadIaps(desktop);
        inApp->BuyInApp(ShopOptionType::Gems, 1);
        ASSERT_EQ(OnDisk().CreditedPurchases.size(), 1u);
        transaction = OnDisk().CreditedPurchases.front();
    }
    // What a kill between the credit and the store's "complete" leaves: the gems and the
    // transaction in the save, the purchase still on the store's list.
    std::ofstream(pending)
        << nlohmann::json{{"unconsumed", {{{"product", "gems_m"}, {"transaction", transaction}}}}}
               .dump();
    DesktopPurchaseService nextRun(Settings(DesktopPurchaseOutcome::Ask));
    LoadIaps(nextRun);
    EXPECT_EQ(world.record->PlayerCurrentGems, 160);
    EXPECT_EQ(OnDisk().PlayerCurrentGems, 160);
    EXPECT_TRUE(nextRun.Unconsumed().empty()) << "completed with the store";
}

TEST_F(DesktopStoreTest, AStartThatChangesNothingWritesNoStoreFile) {
    const auto pending = world.dir / "persistent" / "store-purchases.json";
    const auto inode = [&] {
        struct stat info {};
        return ::stat(pending.c_str(), &info) == 0 ? info.st_ino : ino_t{0};
    };
    {
        DesktopPurchaseService firstRun(Settings(DesktopPurchaseOutcome::Complete));
        LoadIaps(firstRun);
        EXPECT_FALSE(std::filesystem::exists(pending)) << "nothing waiting, nothing to keep";
        inApp->BuyInApp(ShopOptionType::Gems, 1);
    }
    ASSERT_TRUE(std::filesystem::exists(pending));
    const ino_t written = inode();
    DesktopPurchaseService nextRun(Settings(DesktopPurchaseOutcome::Ask));
    LoadIaps(nextRun);
    EXPECT_EQ(inode(), written) << "the same empty list is not written again";
}

TEST_F(DesktopStoreTest, AListOfUnconsumedPurchasesFromBeforeTransactionIdsIsDeliveredOnce) {
    std::filesystem::create_directories(world.dir / "persistent");
    std::ofstream(world.dir / "persistent" / "store-purchases.json")
        << R"({"unconsumed": ["coins_s"]})";
    DesktopPurchaseService desktop(Settings(DesktopPurchaseOutcome::Ask));
    LoadIaps(desktop);
    EXPECT_EQ(world.record->PlayerCurrentCoins, 620);
    EXPECT_TRUE(desktop.Unconsumed().empty());
}

TEST_F(DesktopStoreTest, ADamagedFileOfUnconsumedPurchasesIsKeptAsideAndWhatItHoldsCredited) {
    const std::string whole =
        R"({"unconsumed":[{"product":"gems_m","transaction":"desktop-00000000000000aa"}]})";
    const struct {
        const char* name;
        std::string text;
        int gemsAfter;
    } cases[] = {
        {"one stray byte after the list", whole + "x", 250},
        {"cut short after the first entry",
         R"({"unconsumed":[{"product":"gems_m","transaction":"desktop-00000000000000aa"},{"prod)",
         250},
        {"nothing readable", "\x01\x02garbage", 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        world.record->PlayerCurrentGems = 100;
        world.record->CreditedPurchases.clear();
        const auto folder = world.dir / "persistent";
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "store-purchases.json", std::ios::binary) << c.text;
        engine::LogCapture log;
        DesktopPurchaseService desktop(Settings(DesktopPurchaseOutcome::Ask));
        LoadIaps(desktop);
        EXPECT_EQ(world.record->PlayerCurrentGems, c.gemsAfter) << "the paid purchase is credited";
        EXPECT_TRUE(desktop.Unconsumed().empty());
        EXPECT_TRUE(log.ContainsError("is damaged"));
        // The damaged text is kept byte for byte beside the new list.
        int kept = 0;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (entry.path().filename().string().rfind("store-purchases.json.corrupt-", 0) != 0)
                continue;
            ++kept;
            std::ifstream in(entry.path(), std::ios::binary);
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), c.text);
        }
        EXPECT_EQ(kept, 1);
    }
}

TEST_F(DesktopStoreTest, WronglyTypedProductMembersAreLoggedAndTakeTheirDefaults) {
    DesktopPurchaseSettings settings = Settings(DesktopPurchaseOutcome::Complete);
    std::ofstream(settings.productsFile) << R"({"products": [
        {"id": 17, "price": "0,49 €"},
        {"id": "gems_s", "price": 0.99, "available": "yes"},
        {"id": "gems_m", "price": "1,99 €", "title": ["Gems"]},
        "coins_s"]})";
    engine::LogCapture log;
    DesktopPurchaseService desktop(settings);
    ASSERT_NO_THROW(LoadIaps(desktop));
    EXPECT_TRUE(desktop.IsInitialized());
    EXPECT_TRUE(log.ContainsError("products.json: product 0: member \"id\" must be a text"));
    EXPECT_TRUE(log.ContainsError("product 1: member \"price\" must be a text"));
    EXPECT_TRUE(log.ContainsError("product 1: member \"available\" must be true or false"));
    EXPECT_TRUE(log.ContainsError("product 3 is not an object; left out"));
    EXPECT_EQ((prices[{ShopOptionType::Gems, 1}]), "1,99 €");
    ASSERT_TRUE(desktop.FindProduct("gems_s").has_value());
    EXPECT_TRUE(desktop.FindProduct("gems_s")->availableToPurchase) << "the default";
    EXPECT_FALSE(desktop.FindProduct("coins_s").has_value());
    inApp->BuyInApp(ShopOptionType::Gems, 1);
    EXPECT_EQ(world.record->PlayerCurrentGems, 160);
}

}  // namespace
