// A content update that removes an item leaves saves naming it. Every place a saved id lives is
// walked with an id the catalogue does not have, through the taps a player would make: the item
// is dropped or replaced with a log line, nothing aborts, nothing unknown is sold, and nothing
// is paid for it.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "game/board/MergeGridManager.h"
#include "game/catalogue/GameData.h"
#include "game/inventory/InventoryScreenBuilder.h"
#include "game/puppies/PuppyTerms.h"
#include "game/save/JsonPlayerData.h"
#include "game/save/JsonPlayerDataManager.h"
#include "game/scenes/MainSceneNames.h"
#include "game/startup/GameManager.h"
#include "game/store/StoreNames.h"
#include "scenes/MainSceneFixture.h"

namespace wagtide::testing {
namespace {

namespace Names = MainSceneNames;

constexpr int kRemovedItem = 9999;
constexpr int kBoardPanel = 44;

bool Holds(const std::optional<std::vector<PlayerDataMergeItem>>& list, int itemId) {
    if (!list) return false;
    for (const auto& record : *list)
        if (record.ItemId == itemId && !record.Disabled) return true;
    return false;
}

class UnknownItemIdsTest : public MainSceneFixture {
  protected:
    // A saved game (past the levels that open the store and the bag) that names the removed
    // item where `inject` puts it, started again from its file.
    void StartWith(const std::function<void(JsonPlayerData&)>& inject) {
        {
            JsonPlayerDataManager save(host->GetFiles(), host->Clock(), host->Rng());
            save.LoadJsonFiles();
            save.AddPlayerPuppy(0, "Buddy", PuppyType::Player);
        }
        LaunchMainScene();
        Save().PlayerCurrentLevel = 12;
        Save().PlayerCurrentCoins = 500;
        Save().TutorialCompleted = true;
        inject(Save());
        host->Pause();
        host->Resume();
        LaunchMainScene();
    }
    void TapObject(const std::string& name) {
        host->Tap(Find(name));
        Settle();
    }
};

struct Place {
    const char* name;
    std::function<void(JsonPlayerData&)> inject;
    // The objects tapped, in order.
    std::vector<std::string> taps;
    const char* logged;
};

TEST_F(UnknownItemIdsTest, EveryPlaceOfASavedIdDropsOrReplacesAnUnknownItem) {
    const Place places[] = {
        {"a board slot",
         [](JsonPlayerData& save) {
             for (auto& record : *save.PlayerMergeItems)
                 if (record.PanelId == kBoardPanel && !record.Disabled)
                     record.ItemId = kRemovedItem;
         },
         {Names::PanelName(kBoardPanel), Names::PanelName(kBoardPanel)},
         "holds unknown merge item 9999"},
        {"the ready-to-spawn queue",
         [](JsonPlayerData& save) {
             save.PlayerReadyToSpawnMergeItemList->push_back(NewItemRecord(kRemovedItem));
         },
         {Names::kReadyToSpawnButton},
         "holds unknown merge item 9999, dropped"},
        {"a bag slot",
         [](JsonPlayerData& save) {
             auto& slot = save.PlayerInventorySlots->front();
             slot.ContainsItem = true;
             slot.InventorySlotMergeItemContained = NewItemRecord(kRemovedItem);
         },
         {Names::kInventoryButton, std::string(InventoryNames::kInventorySlotPrefix) + "0",
          std::string(InventoryNames::kInventorySlotPrefix) + "1"},
         "bag slot 0 holds unknown merge item 9999, slot emptied"},
        {"a daily offer",
         [](JsonPlayerData& save) {
             auto& offer = save.DailyShopOffers->front();
             offer.ItemId = kRemovedItem;
             offer.ShopOfferType = DailyShopOfferTypes::Currency;
             offer.CurrencyType = ShopOptionType::Coins;
             offer.CurrencyCost = 40;
             offer.TotalPurchased = 0;
             offer.MaxItemCount = 3;
         },
         {StoreNames::kCoinsPlusButton, StoreNames::DailyOfferButton(0)},
         "daily offer 0 names unknown merge item 9999"},
        {"a puppy quest",
         [](JsonPlayerData& save) {
             auto& quest = save.PlayerPuppies->front().puppyQuests->front();
             quest.puppyQuestTypeAchieved = false;
             quest.puppyQuestItems = std::vector<PuppyQuestItem>{{kRemovedItem, 1, false, false}};
         },
         {Names::kPuppyPanel, "HeartSlot_0"},
         "asks for an unknown merge item, a new quest is drawn"},
        {"the prize of a wheel spin cut short",
         [](JsonPlayerData& save) { save.WheelPrizePending = kRemovedItem; },
         {Names::kReadyToSpawnButton},
         "the interrupted wheel spin won unknown merge item 9999, dropped"},
    };
    for (const Place& place : places) {
        SCOPED_TRACE(place.name);
        TearDown();
        SetUp();
        engine::LogCapture log;
        ASSERT_NO_THROW(StartWith(place.inject));
        const int coins = Save().PlayerCurrentCoins;
        for (const std::string& target : place.taps) ASSERT_NO_THROW(TapObject(target)) << target;
        EXPECT_TRUE(log.Contains(place.logged));
        EXPECT_EQ(Save().PlayerCurrentCoins, coins) << "nothing is paid for an unknown item";
        EXPECT_FALSE(Holds(Save().PlayerReadyToSpawnMergeItemList, kRemovedItem));
        EXPECT_FALSE(Holds(Save().PlayerMergeItems, kRemovedItem));
        for (const auto& slot : *Save().PlayerInventorySlots)
            EXPECT_FALSE(slot.ContainsItem && slot.InventorySlotMergeItemContained &&
                         slot.InventorySlotMergeItemContained->ItemId == kRemovedItem);
        for (const auto& offer : *Save().DailyShopOffers)
            EXPECT_FALSE(offer.ItemId == kRemovedItem && offer.TotalPurchased < offer.MaxItemCount)
                << "an unknown item is never for sale";
        EXPECT_EQ(Save().WheelPrizePending, -1);
        // Started once more from what is on file, the game shows the same.
        host->Pause();
        host->Resume();
        log.Clear();
        ASSERT_NO_THROW(LaunchMainScene());
        EXPECT_FALSE(log.Contains("9999")) << "the file no longer names the removed item";
    }
}

}  // namespace
}  // namespace wagtide::testing
