#include <gtest/gtest.h>

#include <functional>

#include "SaveTestSupport.h"
#include "engine/core/Log.h"

// The operations on the record's lists, one table per list.

namespace {

using namespace wagtide;
using Manager = JsonPlayerDataManager;
using Items = std::vector<PlayerDataMergeItem>;

// The values are panel, item, disabled, lock state, cooldown, spawn count, unlock start and the
// unlocked flag. kA and kB differ in all eight, so a value taken from the wrong one of them cannot
// pass unnoticed.
const PlayerDataMergeItem kA{5, 20, false, ItemLockStatus::Unlocked, 100, 2, 300, true};
const PlayerDataMergeItem kB{6, 21, true, ItemLockStatus::Locked, 110, 4, 310, false};
const PlayerDataMergeItem kGiven{40, 33, true, ItemLockStatus::Cobweb, 900, 9, 950, true};

// The item comes in by value, so the change is made to a copy and the shared constants stay as
// they are. Expected values are then written as a start item plus the fields that the action
// should touch.
PlayerDataMergeItem With(PlayerDataMergeItem item,
                         const std::function<void(PlayerDataMergeItem&)>& change) {
    change(item);
    return item;
}

PlayerDailyShopOffer PurchasedTwice(PlayerDailyShopOffer offer) {
    offer.TotalPurchased += 2;
    return offer;
}

// A manager on a new record whose lists are filled by each case's set-up.
class SaveListOperationsTest : public ::testing::Test {
  protected:
    // Held by pointer so that a table can replace the whole fixture for each case. A reference
    // taken from M() or R() before Fresh() is no longer valid after it.
    std::unique_ptr<savetest::SaveFixture> fx;
    void Fresh() {
        fx = std::make_unique<savetest::SaveFixture>();
        fx->manager->LoadJsonFiles();
    }
    void SetUp() override { Fresh(); }
    Manager& M() { return *fx->manager; }
    // Gives the live record, not a copy: a reference kept from here shows later changes as well.
    const JsonPlayerData& R() { return fx->manager->GetJsonPlayerData(); }
};

TEST_F(SaveListOperationsTest, BoardItems) {
    struct Case {
        const char* name;
        std::function<void(Manager&)> act;
        Items expected;
        // True where the action must log an error about the index. The false cases are checked
        // too, so an unexpected index error also fails.
        bool logged = false;
    } cases[] = {
        {"add puts the added time into the cooldown",
         [](Manager& m) {
             m.AddPlayerDataMergeItem(7, 8, true, ItemLockStatus::Cobweb, 555, 1, 6, true);
         },
         {kA, kB, {7, 8, true, ItemLockStatus::Cobweb, 555, 1, 6, true}}},
        {"set by record", [](Manager& m) { m.SetPlayerDataMergeItem(1, kGiven); }, {kA, kGiven}},
        {"set all eight fields",
         [](Manager& m) {
             m.SetPlayerDataMergeItem(0, 40, 33, true, ItemLockStatus::Cobweb, 900, 9, 950, true);
         },
         {kGiven, kB}},
        {"update keeps the times and the unlock flag",
         [](Manager& m) {
             // This overload has no time arguments: cooldown 100, unlock start 300 and the
             // unlocked flag stay from kA.
             m.UpdatePlayerDataMergeItem(0, 40, 33, true, ItemLockStatus::Cobweb, 9);
         },
         {With(kA,
               [](auto& i) {
                   i.PanelId = 40;
                   i.ItemId = 33;
                   i.Disabled = true;
                   i.ItemLockStatus = ItemLockStatus::Cobweb;
                   i.TotalSpawnCount = 9;
               }),
          kB}},
        {"update to the merged item",
         [](Manager& m) { m.UpdatePlayerDataMergeItem(1, 22, ItemLockStatus::Unlocked); },
         {kA, With(kB,
                   [](auto& i) {
                       i.ItemId = 22;
                       i.ItemLockStatus = ItemLockStatus::Unlocked;
                   })}},
        {"move",
         [](Manager& m) { m.UpdatePlayerDataMergeItemPanelId(1, 62); },
         {kA, With(kB, [](auto& i) { i.PanelId = 62; })}},
        {"move taking another item's values",
         [](Manager& m) { m.UpdatePlayerDataMergeItemPanelId(0, 3, kGiven); },
         {With(kGiven,
               [](auto& i) {
                   // The panel is the argument 3, not the 40 in kGiven, and the unlock start stays
                   // at kA's 300 instead of taking 950. The other fields come from kGiven.
                   i.PanelId = 3;
                   i.UnlockTimeStart = 300;
               }),
          kB}},
        {"disable",
         [](Manager& m) { m.UpdatePlayerDataMergeItemActiveState(0, true); },
         {With(kA, [](auto& i) { i.Disabled = true; }), kB}},
        {"lock state",
         [](Manager& m) { m.UpdatePlayerDataMergeItemLockState(1, ItemLockStatus::Cobweb); },
         {kA, With(kB, [](auto& i) { i.ItemLockStatus = ItemLockStatus::Cobweb; })}},
        {"spawn count reset",
         [](Manager& m) { m.SetPlayerDataSpawnCount(0, 0, 4000); },
         {With(kA,
               [](auto& i) {
                   // The count is replaced here, and the third argument becomes the cooldown. The
                   // case after this one adds to the count instead: kB's 4 plus 3 gives 7.
                   i.TotalSpawnCount = 0;
                   i.CooldownTime = 4000;
               }),
          kB}},
        {"spawn count added",
         [](Manager& m) { m.AddPlayerDataSpawnCount(1, 3); },
         {kA, With(kB, [](auto& i) { i.TotalSpawnCount = 7; })}},
        {"index past the end",
         [](Manager& m) { m.UpdatePlayerDataMergeItemPanelId(2, 1); },
         {kA, kB},
         true},
        {"negative index",
         [](Manager& m) { m.SetPlayerDataMergeItem(-1, kGiven); },
         {kA, kB},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        // The add alone would leave the start state resting on how it spreads its arguments, so
        // each item is then overwritten with its constant. Index 0 is kA and index 1 is kB; index
        // 2 is the first one past the end.
        M().AddPlayerDataMergeItem(kA.PanelId, kA.ItemId, kA.Disabled, kA.ItemLockStatus,
                                   kA.CooldownTime, kA.TotalSpawnCount, kA.UnlockTimeStart,
                                   kA.TimeUnlocked);
        M().SetPlayerDataMergeItem(0, kA);
        M().AddPlayerDataMergeItem(0, 0, false, ItemLockStatus::Cobweb, 0, 0, 0, false);
        M().SetPlayerDataMergeItem(1, kB);
        // Started after the set-up, so that it holds only what the action logs.
        engine::LogCapture log;
        c.act(M());
        // The list in the record is optional; comparing it with a plain vector fails when it is
        // absent, so no separate check is needed.
        EXPECT_EQ(R().PlayerMergeItems, c.expected);
        EXPECT_EQ(log.ContainsError("index"), c.logged);
    }
}

TEST_F(SaveListOperationsTest, ObtainedItems) {
    // The list grows to id + 1 flags, filled with false: id 5 makes six flags, with the last one
    // true. A second call for 5 adds nothing, and a smaller id only sets its own flag.
    M().SetPayerMergeItemsIdObtained(5);
    EXPECT_EQ(R().PlayerMergeItemsIdObtained,
              (std::vector<bool>{false, false, false, false, false, true}));
    M().SetPayerMergeItemsIdObtained(5);
    EXPECT_EQ(R().PlayerMergeItemsIdObtained->size(), 6u);
    M().SetPayerMergeItemsIdObtained(1);
    EXPECT_EQ(R().PlayerMergeItemsIdObtained,
              (std::vector<bool>{false, true, false, false, false, true}));
}

TEST_F(SaveListOperationsTest, Inventory) {
    // A new slot holds an item with zeros in its fields but the state Unlocked. An emptied slot
    // below differs: its item goes back to Cobweb.
    const PlayerDataMergeItem emptyUnlocked =
        With({}, [](auto& i) { i.ItemLockStatus = ItemLockStatus::Unlocked; });
    M().AddMergeItemInventorySlot();
    M().AddMergeItemInventorySlot();
    ASSERT_EQ(R().PlayerInventorySlots,
              (std::vector<InventorySlot>{{false, emptyUnlocked}, {false, emptyUnlocked}}));

    // Putting an item in copies its values; the slot's own unlock start stays.
    M().UpdatedPlayerInventorySlot(1, kGiven);
    EXPECT_EQ((*R().PlayerInventorySlots)[1],
              (InventorySlot{true, With(kGiven, [](auto& i) { i.UnlockTimeStart = 0; })}));
    // Marking it full again keeps the item.
    M().UpdatedPlayerInventorySlot(1, true);
    EXPECT_EQ((*R().PlayerInventorySlots)[1].InventorySlotMergeItemContained->ItemId, 33);
    // Emptying gives an all-zero item: item 0 in state Cobweb.
    M().UpdatedPlayerInventorySlot(1, false);
    EXPECT_EQ((*R().PlayerInventorySlots)[1], (InventorySlot{false, PlayerDataMergeItem{}}));
    EXPECT_EQ((*R().PlayerInventorySlots)[1].InventorySlotMergeItemContained->ItemLockStatus,
              ItemLockStatus::Cobweb);

    engine::LogCapture log;
    M().UpdatedPlayerInventorySlot(2, kGiven);
    EXPECT_TRUE(log.ContainsError("UpdatedPlayerInventorySlot: index 2"));
    EXPECT_EQ(R().PlayerInventorySlots->size(), 2u);
}

TEST_F(SaveListOperationsTest, InventorySlotReadWithoutAnItemGetsOneWhenFilled) {
    // The slot in this save has no item member, so it is read without an item. Filling it has to
    // create the item first; the unlock start is then 0, not kA's 300.
    fx->folders.WriteFile(fx->folders.SaveFile(),
                          R"({"PlayerInventorySlots":[{"containsItem":false}]})");
    M().LoadJsonFiles();
    M().UpdatedPlayerInventorySlot(0, kA);
    EXPECT_EQ((*R().PlayerInventorySlots)[0],
              (InventorySlot{true, With(kA, [](auto& i) { i.UnlockTimeStart = 0; })}));
}

TEST_F(SaveListOperationsTest, ReadyToSpawnQueue) {
    M().AddReadyToSpawnItem(kA);
    M().AddReadyToSpawnItem(kB);
    M().AddReadyToSpawnItem(kGiven);
    EXPECT_EQ(R().PlayerReadyToSpawnMergeItemList, (Items{kA, kB, kGiven}));
    // The queue gives up its oldest entry first. After the last one is taken the list is empty but
    // still present, and one more call logs an error without changing it.
    M().RemoveItemFromReadyToSpawn();
    EXPECT_EQ(R().PlayerReadyToSpawnMergeItemList, (Items{kB, kGiven}));
    M().RemoveItemFromReadyToSpawn();
    M().RemoveItemFromReadyToSpawn();
    EXPECT_EQ(R().PlayerReadyToSpawnMergeItemList, Items{});
    engine::LogCapture log;
    M().RemoveItemFromReadyToSpawn();
    EXPECT_TRUE(log.ContainsError("RemoveItemFromReadyToSpawn"));
    EXPECT_EQ(R().PlayerReadyToSpawnMergeItemList, Items{});
}

TEST_F(SaveListOperationsTest, NewPuppyHasThreeOpenQuestsAndIsWritten) {
    M().AddPlayerPuppy(4, "Nala", PuppyType::Player);
    ASSERT_EQ(R().PlayerPuppies->size(), 1u);
    const PlayerPuppy& p = (*R().PlayerPuppies)[0];
    EXPECT_EQ(p.puppyId, 4);
    EXPECT_EQ(p.puppyName, "Nala");
    EXPECT_EQ(p.puppyType, PuppyType::Player);
    EXPECT_EQ(p.puppyLevel + p.puppyExperiencePoints + p.puppyCurrentHeartPoints +
                  p.puppyCurrentMindPoints + p.puppyCurrentBodyPoints,
              0);
    EXPECT_FALSE(p.puppyRewardClaimed.has_value());
    // Each quest starts with its achieved flag true while its item is not yet acquired. Setting a
    // new quest or quest item clears that flag, which the cases in the next test rely on.
    const std::vector<PuppyQuestItem> one{{10, 0, false, false}};
    EXPECT_EQ(p.puppyQuests, (std::vector<PuppyQuest>{{QuestType::Heart, true, one},
                                                      {QuestType::Mind, true, one},
                                                      {QuestType::Body, true, one}}));
    // No save is called here: adding a puppy writes the file by itself.
    EXPECT_EQ(fx->ReadSaveFile().PlayerPuppies, R().PlayerPuppies);
}

TEST_F(SaveListOperationsTest, Puppies) {
    struct Case {
        const char* name;
        std::function<void(Manager&)> act;
        std::function<void(PlayerPuppy&)> expect;  // change from the starting puppy
        bool logged = false;
    } cases[] = {
        {"points",
         [](Manager& m) {
             m.AddPlayerPuppyHeart(0, 3);
             m.AddPlayerPuppyMind(0, 4);
             m.AddPlayerPuppyBody(0, 5);
             m.AddPlayerPuppyHeart(0, 1);
         },
         [](PlayerPuppy& p) {
             p.puppyCurrentHeartPoints = 4;
             p.puppyCurrentMindPoints = 4;
             p.puppyCurrentBodyPoints = 5;
         }},
        {"points for a puppy past the end are ignored",
         [](Manager& m) {
             // There is one puppy, so 1 is the first index past the end. These methods ignore it
             // without an error, while a quest or item index past the end is logged.
             m.AddPlayerPuppyHeart(1, 3);
             m.AddPlayerPuppyMind(5, 3);
             m.AddPlayerPuppyBody(1, 3);
         },
         [](PlayerPuppy&) {}},
        {"new quest takes the list",
         [](Manager& m) {
             m.SetNewPuppyQuest(0, 1, {{31, 2, false, false}, {32, 1, false, false}});
         },
         [](PlayerPuppy& p) {
             (*p.puppyQuests)[1].puppyQuestTypeAchieved = false;
             (*p.puppyQuests)[1].puppyQuestItems =
                 std::vector<PuppyQuestItem>{{31, 2, false, false}, {32, 1, false, false}};
         }},
        {"new quest item", [](Manager& m) { m.SetNewPuppyQuestItem(0, 2, 0, 44); },
         [](PlayerPuppy& p) {
             (*p.puppyQuests)[2].puppyQuestTypeAchieved = false;
             (*(*p.puppyQuests)[2].puppyQuestItems)[0].questItemIdRequired = 44;
         }},
        {"quest achieved: the first of its type",
         [](Manager& m) {
             // This call clears the achieved flag, so that the next one has something to set. The
             // flag ends up true as at the start, and the new item id is all that differs.
             m.SetNewPuppyQuestItem(0, 0, 0, 44);
             m.SetPuppyQuestAchieved(0, QuestType::Heart);
         },
         [](PlayerPuppy& p) {
             (*(*p.puppyQuests)[0].puppyQuestItems)[0].questItemIdRequired = 44;
         }},
        {"quest achieved for a type the puppy has not",
         [](Manager& m) {
             // The puppy has Heart, Mind and Body quests only. Asking for Map finds none, so the
             // flag cleared by this call stays false.
             m.SetNewPuppyQuestItem(0, 0, 0, 44);
             m.SetPuppyQuestAchieved(0, QuestType::Map);
         },
         [](PlayerPuppy& p) {
             (*p.puppyQuests)[0].puppyQuestTypeAchieved = false;
             (*(*p.puppyQuests)[0].puppyQuestItems)[0].questItemIdRequired = 44;
         }},
        {"item achieved in the quest of that type",
         [](Manager& m) { m.SetPuppyQuestItemAchieved(0, QuestType::Body, 0); },
         [](PlayerPuppy& p) {
             // The quest is found by its type, and Body is the third one. Both flags of the item
             // are set together.
             auto& item = (*(*p.puppyQuests)[2].puppyQuestItems)[0];
             item.questItemHighlightedBefore = item.questItemAcquired = true;
         }},
        {"item achieved for a missing type changes nothing",
         [](Manager& m) { m.SetPuppyQuestItemAchieved(0, QuestType::None, 0); },
         [](PlayerPuppy&) {}},
        {"merge quest status", [](Manager& m) { m.SetMergeQuestStatus(0, 1, 0, true, false); },
         [](PlayerPuppy& p) {
             (*(*p.puppyQuests)[1].puppyQuestItems)[0].questItemHighlightedBefore = true;
         }},
        {"quest index past the end", [](Manager& m) { m.SetNewPuppyQuestItem(0, 3, 0, 44); },
         [](PlayerPuppy&) {}, true},
        {"quest item index past the end",
         [](Manager& m) { m.SetMergeQuestStatus(0, 0, 1, true, true); }, [](PlayerPuppy&) {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        M().AddPlayerPuppy(2, "Bo", PuppyType::Player);
        // A copy taken before the action; a reference would change along with the record and the
        // comparison would prove nothing.
        PlayerPuppy expected = (*R().PlayerPuppies)[0];
        engine::LogCapture log;
        c.act(M());
        c.expect(expected);
        ASSERT_EQ(R().PlayerPuppies->size(), 1u);
        EXPECT_EQ((*R().PlayerPuppies)[0], expected);
        EXPECT_EQ(log.ContainsError("index"), c.logged);
    }
}

TEST_F(SaveListOperationsTest, MapAreasAndNodes) {
    M().AddMapArea();
    M().AddMapArea();
    M().AddMapAreaNode(1, true);
    M().AddMapAreaNode(1, false);
    M().AddCompletedMapAreaNode(1);
    // A reference to the record's own list, so the checks further down see the changes made after
    // this line.
    const auto& areas = *R().PlayerMapAreas;
    ASSERT_EQ(areas.size(), 2u);
    EXPECT_EQ(areas[0].MapAreaId, 0);
    EXPECT_EQ(areas[1].MapAreaId, 1);
    EXPECT_TRUE(areas[1].MapActive);
    EXPECT_FALSE(areas[1].MapUnlocked || areas[1].MapIntroductionRead ||
                 areas[1].MapAreaCompleted || areas[1].MapAreaRewardClaimed);
    EXPECT_EQ(areas[1].MapAreaNodes, (std::vector<PlayerMapAreaNode>{
                                         {0, false, false, true, false, false, std::vector<int>{}},
                                         {1, false, false, false, false, false, std::vector<int>{}},
                                         // The id of the current last node, not a new one.
                                         {1, true, true, false, false, true, std::vector<int>{}}}));

    M().RemoveMapAreaNode(1, 1);
    // Two nodes had id 1. The earlier one is gone, and the completed one has moved from index 2 to
    // index 1.
    EXPECT_EQ((*areas[1].MapAreaNodes)[1].MapAreaNodeCompleted, true);
    EXPECT_EQ(areas[1].MapAreaNodes->size(), 2u);

    M().SetMapUnlocked(0, true);
    M().SetMapAreaActive(0, false);
    M().SetMapAreaRewardClaimed(0, true);
    // Despite its name, this sets MapIntroductionRead on the area; area 0 has no nodes.
    M().SetMapAreaNodeRead(0, true);
    M().SetMapAreaNodeRead(2, true);  // past the last area: ignored
    M().SetMapAreaCompleted(0, true);
    EXPECT_TRUE(areas[0].MapUnlocked && areas[0].MapAreaRewardClaimed &&
                areas[0].MapIntroductionRead && areas[0].MapAreaCompleted);
    EXPECT_FALSE(areas[0].MapActive);
    EXPECT_EQ(fx->ReadSaveFile().PlayerMapAreas, R().PlayerMapAreas);
}

TEST_F(SaveListOperationsTest, AddingANodeToTheFirstAreaOfAnEmptyMapGivesIdMinusOne) {
    M().AddMapArea();
    // The id matches the node count minus one: two nodes gave 1 in the test above, and an empty
    // list gives 0 - 1 = -1.
    M().AddCompletedMapAreaNode(0);
    EXPECT_EQ((*(*R().PlayerMapAreas)[0].MapAreaNodes)[0].MapAreaNodeId, -1);
}

TEST_F(SaveListOperationsTest, NodeState) {
    struct Flags {
        bool completed, claimed, active, nextArea, unlocked;
    };
    struct Case {
        const char* name;
        bool restore;  // else open
        int node;
        int repeat;
        Flags expect;
        std::vector<int> expectUnlocked;
        std::vector<std::string> expectEvents;
    } cases[] = {
        {"restored", true, 1, 1, {true, true, false, true, true}, {1}, {"MapArea0Node1"}},
        {"opened twice is listed once", false, 0, 2, {false, false, true, false, true}, {0}, {}},
        {"node past the end still records the restore", true, 7, 1, {}, {}, {"MapArea0Node7"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        M().AddMapArea();
        M().AddMapAreaNode(0, false);
        M().AddMapAreaNode(0, false);
        const auto before = (*R().PlayerMapAreas)[0].MapAreaNodes;
        for (int i = 0; i < c.repeat; ++i) {
            if (c.restore) {
                M().RestoreMapAreaNode(0, c.node);
            } else {
                M().OpenMapAreaNode(0, c.node);
            }
        }
        const PlayerMapArea& area = (*R().PlayerMapAreas)[0];
        EXPECT_EQ(area.UnlockedMapAreaNodes, c.expectUnlocked);
        EXPECT_EQ(fx->events, c.expectEvents);
        if (c.node < 2) {
            const PlayerMapAreaNode& n = (*area.MapAreaNodes)[static_cast<std::size_t>(c.node)];
            EXPECT_EQ(n.MapAreaNodeCompleted, c.expect.completed);
            EXPECT_EQ(n.MapAreaNodeRewardClaimed, c.expect.claimed);
            EXPECT_EQ(n.MapAreaNodeActive, c.expect.active);
            EXPECT_EQ(n.MapAreaNodeNextAreaUnlocked, c.expect.nextArea);
            EXPECT_EQ(n.MapAreaNodeUnlocked, c.expect.unlocked);
        } else {
            EXPECT_EQ(area.MapAreaNodes, before);
        }
    }
}

TEST_F(SaveListOperationsTest, Buildings) {
    // A save with only a level has no building list, so the shed added below is the first entry
    // and has index 0.
    fx->folders.WriteFile(fx->folders.SaveFile(), R"({"playerCurrentLevel": 1})");
    M().LoadJsonFiles();
    PlayerBuilding shed;
    shed.BuildingId = 0;
    shed.InventorySlots = std::vector<InventorySlot>{{false, kA}};
    M().AddPlayerBuilding(shed);
    M().UpgradeBuildingLevel(0);
    M().UpgradeBuildingLevel(0);
    M().UpdateBuildingLastRefreshTime(0, 1234);
    M().AddPlayerBuildingInventorySlot(0, InventorySlot{false, kB});
    M().UpdatePlayerBuildingInventorySlot(0, 0, true);    // the item stays
    M().UpdatePlayerBuildingInventorySlot(0, 1, kGiven);  // the item is replaced
    M().UpdatePlayerBuildingInventorySlot(0, 2, true);    // past the last slot: ignored
    M().UpdatePlayerBuildingInventorySlot(0, 5, kGiven);
    const PlayerBuilding& b = (*R().PlayerBuildings)[0];
    EXPECT_EQ(b.UpgradeLevel, 2);
    EXPECT_EQ(b.LastRefresh, 1234);
    // kGiven is stored whole, with its unlock start of 950. The player's own inventory works
    // differently and keeps the slot's unlock start.
    EXPECT_EQ(b.InventorySlots, (std::vector<InventorySlot>{{true, kA}, {true, kGiven}}));
}

TEST_F(SaveListOperationsTest, DailyShopOffers) {
    const PlayerDailyShopOffer offer{
        DailyShopOfferTypes::Ad, 9, ShopOptionType::Gems, 5, 0, 3, 1, 2};
    using Offers = std::vector<PlayerDailyShopOffer>;
    const PlayerDailyShopOffer zero{};
    // Each case starts from two zero offers. SetDailyShopOffer appends index minus count entries
    // when the index is not below the count: 5 - 2 = 3 new offers, and 2 - 2 = 0, so index 2
    // changes nothing.
    struct Case {
        const char* name;
        std::function<void(Manager&)> act;
        Offers expected;
    } cases[] = {
        {"add", [](Manager& m) { m.AddDailyShopOffer(); }, {zero, zero, zero}},
        {"remove", [](Manager& m) { m.RemoveDailyShopOffer(0); }, {zero}},
        {"purchase count",
         [](Manager& m) {
             m.UpdateDailyShopOfferPurchaseCount(1, 2);
             m.UpdateDailyShopOfferPurchaseCount(2, 2);  // past the end: ignored
         },
         {zero, PurchasedTwice(zero)}},
        {"set below the count", [&](Manager& m) { m.SetDailyShopOffer(1, offer); }, {zero, offer}},
        {"set at the count changes nothing",
         [&](Manager& m) { m.SetDailyShopOffer(2, offer); },
         {zero, zero}},
        {"set past the count appends the difference",
         [&](Manager& m) { m.SetDailyShopOffer(5, offer); },
         {zero, zero, offer, offer, offer}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        M().AddDailyShopOffer();
        M().AddDailyShopOffer();
        c.act(M());
        EXPECT_EQ(R().DailyShopOffers, c.expected);
    }
}

TEST_F(SaveListOperationsTest, InAppPurchaseEvents) {
    EXPECT_TRUE(M().AddEvent(CustomAnalyticsEventTypes::InAppPurchase, {1767225601, "gems_big"}));
    EXPECT_EQ(R().InAppPurchases,
              (std::vector<CustomAnalyticsEventType>{{1767225601, "gems_big"}}));
    EXPECT_EQ(fx->events, std::vector<std::string>{"inAppPurchase"});
    EXPECT_EQ(fx->eventParameters.back(),
              (Manager::AnalyticsParameters{{"purchaseId", "gems_big"}}));
    for (auto other : {CustomAnalyticsEventTypes::EnergyNotification,
                       CustomAnalyticsEventTypes::SixHourNotification,
                       CustomAnalyticsEventTypes::TwentyFourHourNotification}) {
        engine::LogCapture log;
        EXPECT_FALSE(M().AddEvent(other, {5, "x"}));
        EXPECT_TRUE(log.ContainsError("only in-app purchases are kept as save events"));
    }
    EXPECT_EQ(R().InAppPurchases->size(), 1u);
    EXPECT_EQ(fx->events.size(), 1u);
}

TEST_F(SaveListOperationsTest, DailySessions) {
    M().AddDailySession(86400, 30);
    M().AddDailySession(172800, 5);
    // The first day is found again although another day was added in between, so 40 joins its 30
    // instead of opening a third entry.
    M().AddDailySession(86400, 40);
    EXPECT_EQ(R().DailySessions,
              (std::vector<PlayerSessionData>{{86400, std::vector<std::int64_t>{30, 40}},
                                              {172800, std::vector<std::int64_t>{5}}}));
}

TEST_F(SaveListOperationsTest, AppendingToAListAnOldSaveLacksMakesTheList) {
    fx->folders.WriteFile(fx->folders.SaveFile(), R"({"playerCurrentLevel": 1})");
    M().LoadJsonFiles();
    // Makes sure the save really lacks a list before the calls; otherwise the sizes of 1 below
    // would not show that lists are created.
    ASSERT_FALSE(R().DailyShopOffers.has_value());
    M().AddDailyShopOffer();
    M().AddDailySession(86400, 30);
    M().AddReadyToSpawnItem(kA);
    M().AddMergeItemInventorySlot();
    M().AddPlayerPuppy(0, "P", PuppyType::Player);
    EXPECT_EQ(R().DailyShopOffers->size(), 1u);
    EXPECT_EQ(R().DailySessions->size(), 1u);
    EXPECT_EQ(R().PlayerReadyToSpawnMergeItemList->size(), 1u);
    EXPECT_EQ(R().PlayerInventorySlots->size(), 1u);
    EXPECT_EQ(R().PlayerPuppies->size(), 1u);
}

}  // namespace

namespace {

// The play-time list stays bounded and keeps its meaning: one entry per run and day, a day's
// total exact past the per-day cap, the oldest days let go.
TEST(DailySessionBounds, EntriesPerDayAndDaysAreBoundedWithoutLosingADaysTotal) {
    savetest::SaveFixture world;
    auto& save = *world.manager;
    using Manager = wagtide::JsonPlayerDataManager;
    const std::int64_t day = 1767225600;
    std::int64_t total = 0;
    // Goes ten runs past the cap, so the folding of further runs into the existing entries is
    // exercised.
    for (std::size_t run = 0; run < Manager::kMaxSessionsPerDay + 10; ++run) {
        save.AddDailySession(day, 60);
        // The third argument is the length this run reported before. The 60 is replaced by 100, so
        // a run counts 100 and not 160.
        save.AddDailySession(day, 100, 60);  // the same run's later pause
        total += 100;
    }
    // Valid only until the loop over days below, which drops this first day from the list.
    const auto& lengths = *save.GetJsonPlayerData().DailySessions->front().SessionLength;
    EXPECT_EQ(lengths.size(), Manager::kMaxSessionsPerDay);
    std::int64_t sum = 0;
    for (auto length : lengths) sum += length;
    EXPECT_EQ(sum, total);

    // Adds the cap plus 5 days to the one already there, which makes the cap plus 6. The 6 oldest
    // are dropped, and the last entry must be the newest day.
    for (std::size_t d = 1; d <= Manager::kMaxSessionDays + 5; ++d)
        save.AddDailySession(day + 86400 * static_cast<std::int64_t>(d), 30);
    const auto& days = *save.GetJsonPlayerData().DailySessions;
    EXPECT_EQ(days.size(), Manager::kMaxSessionDays);
    EXPECT_EQ(days.back().DayInUnix,
              day + 86400 * static_cast<std::int64_t>(Manager::kMaxSessionDays + 5));
}

}  // namespace
