#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "engine/localization/Localization.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LocalizedText.h"
#include "game/board/DragAndDropManager.h"
#include "game/board/DropPanelEventHandler.h"
#include "game/board/MergeGridManager.h"
#include "game/board/MergeGridNavigationManager.h"
#include "game/board/MergeItemManager.h"
#include "game/board/MergeItemTerms.h"
#include "game/board/MergeItemViewManager.h"
#include "game/board/ReadyToSpawnManager.h"
#include "game/board/SelectionManager.h"
#include "game/board/hints/MergeGridHighlightManager.h"
#include "game/board/timers/TimeManager.h"
#include "game/branchview/BranchViewManager.h"
#include "game/branchview/BranchViewScreenBuilder.h"
#include "game/branchview/BranchViewSlotManager.h"
#include "game/catalogue/GameData.h"
#include "game/inventory/InventoryScreenBuilder.h"
#include "game/inventory/InventorySlotManager.h"
#include "game/progression/CurrencyManager.h"
#include "game/progression/CurrencyViewManager.h"
#include "game/progression/ExperienceManager.h"
#include "game/progression/ExperienceViewManager.h"
#include "game/save/JsonPlayerData.h"
#include "game/save/JsonPlayerDataManager.h"
#include "game/scenes/MainSceneGraph.h"
#include "game/scenes/MainSceneNames.h"
#include "game/startup/GameManager.h"
#include "game/ui/popups/PopUpManager.h"
#include "game/ui/popups/ToastManager.h"
#include "scenes/MainSceneFixture.h"

namespace wagtide::testing {
namespace {

namespace Names = MainSceneNames;

// The starting field puts two item 1 side by side on the seventh row.
constexpr int kFirstItemOne = 44;
constexpr int kSecondItemOne = 45;
constexpr int kItemOne = 1;
constexpr int kItemTwo = 2;

std::string Translated(const std::string& term) {
    return engine::Localizer().Translate(term);
}

class MainSceneTest : public MainSceneFixture {
  protected:
    const MergeSettings& Settings() const { return Game().gameData->mergeSettings; }
    const MergeItem& Catalogue(int itemId) const {
        return Game().gameData->mergeItems.MergeItemsData.at(itemId);
    }
    SelectionManager& Selection() const { return *Graph().selectionManager; }
    std::string SelectionTitle() const {
        return Selection().selectionMergeScreenItemDetailTitleText->Text();
    }
    std::string SelectionBody() const {
        return Selection().selectionMergeScreenItemDetailBodyText->Text();
    }
    std::string NameOf(int itemId) const {
        const MergeItem& item = Catalogue(itemId);
        return Translated(MergeItemTitleTerm(item.BranchId, item.BranchItemId));
    }
};

TEST_F(MainSceneTest, FirstLaunchShowsTheStartingBoardAndBalances) {
    LaunchMainScene();

    int itemsOnPanels = 0;
    for (int id = 0; id < 63; ++id) {
        ASSERT_NO_THROW(Panel(id)) << "panel " << id;
        itemsOnPanels += ItemOn(id) != nullptr ? 1 : 0;
    }
    EXPECT_EQ(engine::Scenes().FindByName(Names::PanelName(63)), nullptr);
    EXPECT_EQ(itemsOnPanels, 63);
    for (int panel : {kFirstItemOne, kSecondItemOne}) {
        ASSERT_NE(ItemOn(panel), nullptr);
        EXPECT_EQ(ItemIdOn(panel), kItemOne);
        EXPECT_EQ(Grid().SlotRecord(ItemOn(panel)).ItemLockStatus, ItemLockStatus::Unlocked);
        EXPECT_TRUE(ItemOn(panel)->Object().ActiveInHierarchy());
    }
    int unlocked = 0;
    for (int id = 0; id < 63; ++id)
        unlocked += Grid().SlotRecord(ItemOn(id)).ItemLockStatus == ItemLockStatus::Unlocked;
    EXPECT_EQ(unlocked, 2);

    EXPECT_EQ(TextOf(Names::kCoinsCounter), std::to_string(Settings().PlayerStartingCoins));
    EXPECT_EQ(TextOf(Names::kGemsCounter), std::to_string(Settings().PlayerStartingGems));
    EXPECT_EQ(TextOf(Names::kEnergyCounter), "100");
    EXPECT_FALSE(Shown(Names::kEnergyCountdown));
    EXPECT_EQ(TextOf(Names::kLevelNumber), "0");
    // The board is full, nothing waits, no pop-up is open.
    EXPECT_FALSE(Shown(Names::kReadyToSpawnItem));
    EXPECT_FALSE(Shown(Names::kExperiencePanel));
    EXPECT_EQ(SelectionTitle(), Translated("GENERAL/item_select_header"));
}

TEST_F(MainSceneTest, TapSelectsAndThePanelShowsTheLocalizedNameAndLevel) {
    LaunchMainScene();
    host->Tap(Panel(kFirstItemOne));
    Settle();

    EXPECT_EQ(Selection().GetLastSelectedItem(), ItemOn(kFirstItemOne));
    const std::string name = SelectionTitle();
    EXPECT_EQ(name, NameOf(kItemOne));
    EXPECT_EQ(name.find("MERGEITEMS/"), std::string::npos) << "the term has no text: " << name;
    EXPECT_EQ(SelectionBody(), Translated("GENERAL/level") + " " +
                                   std::to_string(Catalogue(kItemOne).BranchItemId + 1));
    EXPECT_TRUE(Selection().selectionMergeItemPanel->ActiveInHierarchy());
    EXPECT_EQ(Selection().selectedMergeItemImage->Picture(), "item_1");
    EXPECT_TRUE(Shown(Names::kSellButton));
    EXPECT_EQ(TextOf(Names::kSellButton), std::to_string(Grid().SellValue(Catalogue(kItemOne))));
    EXPECT_FALSE(Shown(Names::kUndoButton));
    EXPECT_FALSE(Shown(Names::kSpeedUpButton));
}

TEST_F(MainSceneTest, DraggingOneItemOntoTheOtherMergesThem) {
    LaunchMainScene();
    host->Drag(Panel(kFirstItemOne), Panel(kSecondItemOne));
    Settle();

    EXPECT_EQ(ItemIdOn(kSecondItemOne), kItemTwo);
    EXPECT_EQ(ItemOn(kFirstItemOne), nullptr);
    EXPECT_EQ(Selection().GetLastSelectedItem(), ItemOn(kSecondItemOne));
    EXPECT_EQ(SelectionTitle(), NameOf(kItemTwo));
    // The dragged object is back in the board's item layer, not left on the drag layer.
    EXPECT_EQ(Find(Names::kDragCanvas).ChildCount(), 0u);
}

TEST_F(MainSceneTest, ADropOnThePuppySendsTheItemBackAndTheBagStoresIt) {
    LaunchMainScene();
    host->Drag(Panel(kFirstItemOne), Find(Names::kPuppyPanel));
    Settle();
    EXPECT_EQ(ItemIdOn(kFirstItemOne), kItemOne);
    EXPECT_NEAR(ItemOn(kFirstItemOne)->GetPosition().x, Panel(kFirstItemOne).WorldCenter().x, 0.5f);

    host->Drag(Panel(kFirstItemOne), Find(Names::kInventoryButton));
    Settle();
    EXPECT_EQ(ItemIdOn(kFirstItemOne), -1);
    const auto& slots = *Save().PlayerInventorySlots;
    ASSERT_GE(slots.size(), 3u);
    EXPECT_TRUE(slots[2].ContainsItem);
    EXPECT_EQ(slots[2].InventorySlotMergeItemContained->ItemId, kItemOne);
}

TEST_F(MainSceneTest, TheBagOpensWithTheStartingItemsAndGivesOneBackOnATap) {
    LaunchMainScene();
    host->Tap(Find(Names::kInventoryButton));
    Settle();
    ASSERT_TRUE(Shown(InventoryNames::kInventoryScreen));
    // Sorted by item id: 115 before 132; the starting slots, then the slot for sale.
    const std::string first = std::string(InventoryNames::kInventorySlotPrefix) + "0";
    const std::string second = std::string(InventoryNames::kInventorySlotPrefix) + "1";
    const auto picture = [this](const std::string& slot) {
        return Find(slot).GetComponent<InventorySlotManager>()->shownImage;
    };
    EXPECT_EQ(picture(first), Game().gameData->mergeItemImages.at(115));
    EXPECT_EQ(picture(second), Game().gameData->mergeItemImages.at(132));
    const int slots = Settings().PlayerStartingInventorySlots;
    const std::string forSale =
        std::string(InventoryNames::kInventorySlotPrefix) + std::to_string(slots);
    EXPECT_EQ(Find(forSale).GetComponent<InventorySlotManager>()->shownPrice, "250");

    // The starting board is full: the item stays in the bag and the player is told why.
    host->Tap(Find(first));
    host->StepFrames(10);
    EXPECT_TRUE((*Save().PlayerInventorySlots)[1].ContainsItem);
    ToastManager* toast = ToastManager::InScene();
    ASSERT_NE(toast, nullptr);
    EXPECT_TRUE(toast->IsShown());
    EXPECT_EQ(toast->Text(), Translated("GENERAL/toast_board_full"));
    EXPECT_FALSE(PopUpManager::InScene()->IsShown());
    Settle();

    host->Tap(Find(InventoryNames::kInventoryCloseButton));
    Settle();
    host->Drag(Panel(kFirstItemOne), Panel(kSecondItemOne));
    Settle();
    ASSERT_EQ(ItemIdOn(kFirstItemOne), -1);
    host->Tap(Find(Names::kInventoryButton));
    Settle();
    host->Tap(Find(first));
    Settle();
    EXPECT_EQ(ItemIdOn(kFirstItemOne), 115);
    EXPECT_FALSE((*Save().PlayerInventorySlots)[1].ContainsItem);

    host->Tap(Find(InventoryNames::kInventoryCloseButton));
    Settle();
    EXPECT_FALSE(Shown(InventoryNames::kInventoryScreen));
}

TEST_F(MainSceneTest, AfterTheTutorialAnIdleBoardShowsTheHandGoingFromOneItemToItsPair) {
    LaunchMainScene();
    Save().TutorialCompleted = true;
    // The two starting items pulse.
    EXPECT_TRUE(ItemOn(kFirstItemOne)->mergeItemViewManager->mergeableHintActive);
    EXPECT_TRUE(ItemOn(kSecondItemOne)->mergeItemViewManager->mergeableHintActive);
    // A cobwebbed equal item in a corner: the hand shows that an item merges onto it.
    Grid().DisableMergeItem(ItemOn(0));
    PlayerDataMergeItem cobweb;
    cobweb.ItemId = kItemOne;
    cobweb.ItemLockStatus = ItemLockStatus::Cobweb;
    cobweb.TimeUnlocked = true;
    ASSERT_TRUE(Grid().AddMergeItemToGridOnSpecificPanelId(0, cobweb, false, {}));
    Settle();
    const MergeGridHighlightManager& hints = *Grid().mergeGridHighlightManager;
    // A touch starts the wait over.
    host->Tap(Panel(kSecondItemOne));
    Settle(0.1);
    EXPECT_FALSE(hints.cursorShown);
    Settle(7.0);
    EXPECT_FALSE(hints.cursorShown);
    Settle(1.5);
    EXPECT_TRUE(hints.cursorShown);
    EXPECT_EQ(hints.cursorTo, ItemOn(0));
    // The hand has gone after its trip.
    Settle(2.0);
    EXPECT_FALSE(hints.cursorShown);
}

TEST_F(MainSceneTest, TheInfoButtonShowsTheSelectedItemsBranch) {
    LaunchMainScene();
    host->Tap(Panel(kFirstItemOne));
    Settle();
    host->Tap(Find(BranchViewNames::kInfoButton));
    Settle();
    ASSERT_TRUE(Shown(BranchViewNames::kBranchView));
    const MergeItem& item = Catalogue(kItemOne);
    const auto& branch = Game().gameData->mergeTree.MergeTreeData.at(item.BranchId);
    EXPECT_EQ(Graph().branchViewManager->titleTerm, "MERGETREE/" + branch.BranchName);
    const std::string asked =
        std::string(BranchViewNames::kBranchTilePrefix) + std::to_string(item.BranchItemId);
    EXPECT_TRUE(Find(asked).GetComponent<BranchViewSlotManager>()->selectedShown);
}

TEST_F(MainSceneTest, SellAndUndoButtonsSellTheSelectedItemAndBringItBack) {
    LaunchMainScene();
    const int coins = Save().PlayerCurrentCoins;
    const int value = Grid().SellValue(Catalogue(kItemOne));
    host->Tap(Panel(kFirstItemOne));
    Settle();

    host->Tap(Find(Names::kSellButton));
    Settle();
    EXPECT_EQ(ItemOn(kFirstItemOne), nullptr);
    EXPECT_EQ(TextOf(Names::kCoinsCounter), std::to_string(coins + value));
    EXPECT_TRUE(Shown(Names::kUndoButton));
    EXPECT_FALSE(Shown(Names::kSellButton));
    EXPECT_EQ(SelectionTitle(), Translated("GENERAL/sell_text_undo_title"));

    host->Tap(Find(Names::kUndoButton));
    Settle();
    EXPECT_EQ(ItemIdOn(kFirstItemOne), kItemOne);
    EXPECT_EQ(TextOf(Names::kCoinsCounter), std::to_string(coins));
    EXPECT_FALSE(Shown(Names::kUndoButton));
}

TEST_F(MainSceneTest, LevelBadgeOpensTheExperiencePanelAndAClaimQueuesTheReward) {
    LaunchMainScene();
    host->Tap(Find(Names::kLevelBadge));
    Settle();
    ASSERT_TRUE(Shown(Names::kExperiencePanel));
    EXPECT_FALSE(Shown(Names::kClaimLevelButton));
    const int required = Settings().PlayerPuppyStartingExperienceRequiredForLevel.at(0);
    EXPECT_EQ(TextOf(Names::kExperienceValue), "0/" + std::to_string(required));
    const int rewardId = Settings().LevelUpReward.at(0).ItemId;
    EXPECT_EQ(Find(Names::kLevelUpReward).GetComponent<engine::Image>()->Picture(),
              "item_" + std::to_string(rewardId));

    host->Tap(Find(Names::kExperiencePanelCloseButton));
    Settle();
    EXPECT_FALSE(Shown(Names::kExperiencePanel));

    // Enough experience opens the panel by itself, with the claim offered.
    Graph().currencyManager->IncreaseExperienceValue(required);
    Settle();
    ASSERT_TRUE(Shown(Names::kExperiencePanel));
    ASSERT_TRUE(Shown(Names::kClaimLevelButton));
    host->Tap(Find(Names::kClaimLevelButton));
    Settle(2.0);
    EXPECT_EQ(Save().PlayerCurrentLevel, 1);
    EXPECT_EQ(TextOf(Names::kLevelNumber), "1");
    ASSERT_TRUE(Shown(Names::kReadyToSpawnItem));
    host->Tap(Find(Names::kExperiencePanelCloseButton));
    Settle();

    // The board is full; a merge frees a panel for the reward.
    host->Drag(Panel(kFirstItemOne), Panel(kSecondItemOne));
    Settle();
    host->Tap(Find(Names::kReadyToSpawnButton));
    Settle();
    EXPECT_EQ(ItemIdOn(kFirstItemOne), rewardId);
    EXPECT_FALSE(Shown(Names::kReadyToSpawnItem));
}

TEST_F(MainSceneTest, ANewLaunchShowsTheBoardAsSavedOnPause) {
    LaunchMainScene();
    host->Drag(Panel(kFirstItemOne), Panel(kSecondItemOne));
    Settle();
    const int coins = Save().PlayerCurrentCoins;
    host->Pause();
    host->Resume();

    LaunchMainScene();
    EXPECT_EQ(ItemIdOn(kSecondItemOne), kItemTwo);
    EXPECT_EQ(ItemOn(kFirstItemOne), nullptr);
    EXPECT_EQ(TextOf(Names::kCoinsCounter), std::to_string(coins));
}

TEST_F(MainSceneTest, AnEmptyGeneratorOffersTheSpeedUpForGemsAndEnergyCountsDown) {
    LaunchMainScene();
    // Item 1 + item 1 is item 2; onto the cobwebbed item 2 beside it, the first generator.
    constexpr int kGeneratorPanel = 46;
    host->Drag(Panel(kFirstItemOne), Panel(kSecondItemOne));
    Settle();
    host->Drag(Panel(kSecondItemOne), Panel(kGeneratorPanel));
    Settle();
    ASSERT_TRUE(Catalogue(ItemIdOn(kGeneratorPanel)).ItemSpawn);
    host->Tap(Panel(kGeneratorPanel));

    // Spawn, selling every spawned item to keep panels free (a full board refuses the tap),
    // until the generator is empty.
    for (int spawn = 0; spawn < 60 && !Shown(Names::kSpeedUpButton); ++spawn) {
        std::vector<int> emptyBefore;
        for (int panel = 0; panel < 63; ++panel) {
            if (ItemOn(panel) == nullptr) emptyBefore.push_back(panel);
        }
        host->Tap(Panel(kGeneratorPanel));
        host->StepFrames(5);
        // Sell as many items as landed; a spawn that cannot be sold (a fixed starting
        // generator) makes room by the sale of another item.
        int landed = 0;
        for (int panel : emptyBefore) landed += ItemOn(panel) != nullptr ? 1 : 0;
        for (int panel = 0; panel < 63 && landed > 0; ++panel) {
            if (panel == kGeneratorPanel || ItemOn(panel) == nullptr) continue;
            host->Tap(Panel(panel));
            host->StepFrames(5);
            if (!Shown(Names::kSellButton)) continue;
            host->Tap(Find(Names::kSellButton));
            --landed;
        }
        host->Tap(Panel(kGeneratorPanel));
        host->StepFrames(5);
    }
    ASSERT_TRUE(Shown(Names::kSpeedUpButton));
    EXPECT_FALSE(Shown(Names::kSellButton)) << "generators are not for sale at level 0";
    EXPECT_TRUE(Shown(Names::kEnergyCountdown));
    EXPECT_EQ(TextOf(Names::kEnergyCountdown).find(':'), TextOf(Names::kEnergyCountdown).size() - 3)
        << TextOf(Names::kEnergyCountdown);

    // Halfway through the recharge the price has come down within the starting gems; selecting
    // the generator again shows the new price.
    const int fullPrice = std::stoi(TextOf(Names::kSpeedUpButton));
    host->RunFor(Catalogue(ItemIdOn(kGeneratorPanel)).ItemSpawnCycleRechargeTime / 2.0, 0.5);
    host->Tap(Panel(kSecondItemOne));
    host->Tap(Panel(kGeneratorPanel));
    Settle();
    const int gems = Save().PlayerCurrentGems;
    const int price = std::stoi(TextOf(Names::kSpeedUpButton));
    EXPECT_LT(price, fullPrice);
    ASSERT_GT(price, 0);
    ASSERT_GE(gems, price);
    host->Tap(Find(Names::kSpeedUpButton));
    Settle();
    EXPECT_EQ(Save().PlayerCurrentGems, gems - price);
    EXPECT_EQ(TextOf(Names::kGemsCounter), std::to_string(gems - price));
    EXPECT_FALSE(Shown(Names::kSpeedUpButton));
}

TEST_F(MainSceneTest, ThePuppyPanelShowsThePuppyOfTheSave) {
    {
        JsonPlayerDataManager save(host->GetFiles(), host->Clock(), host->Rng());
        save.LoadJsonFiles();
        save.AddPlayerPuppy(0, "Biscuit", PuppyType::Player);
    }
    LaunchMainScene();
    EXPECT_EQ(TextOf(Names::kPuppyNameTag), "Biscuit");
}

TEST_F(MainSceneTest, EveryManagerHasItsSceneReferences) {
    LaunchMainScene();
    EXPECT_NE(Game().jsonPlayerDataManager, nullptr);
    EXPECT_NE(Game().gameData, nullptr);
    EXPECT_NE(Game().timeManager, nullptr);
    const MainSceneGraph& game = Graph();
    for (const void* reference :
         {static_cast<const void*>(game.jsonPlayerDataManager),
          static_cast<const void*>(game.gameData), static_cast<const void*>(game.currencyManager),
          static_cast<const void*>(game.timeManager),
          static_cast<const void*>(game.mergeGridManager),
          static_cast<const void*>(game.readyToSpawnManager),
          static_cast<const void*>(game.selectionManager),
          static_cast<const void*>(game.experienceManager),
          static_cast<const void*>(game.mergeItemAnimationManager),
          static_cast<const void*>(game.inventoryManager),
          static_cast<const void*>(game.branchViewManager)}) {
        EXPECT_NE(reference, nullptr);
    }
    ASSERT_NE(game.currencyViewManager, nullptr);
    const CurrencyViewManager& counters = *game.currencyViewManager;
    for (const void* part :
         {static_cast<const void*>(counters.gemsPanel), static_cast<const void*>(counters.gemsText),
          static_cast<const void*>(counters.coinsPanel),
          static_cast<const void*>(counters.coinsText),
          static_cast<const void*>(counters.energyPanel),
          static_cast<const void*>(counters.energyText),
          static_cast<const void*>(counters.energyCountdownTextHolder),
          static_cast<const void*>(counters.energyCountdownText)}) {
        EXPECT_NE(part, nullptr);
    }
    EXPECT_NE(game.device, nullptr);
    EXPECT_NE(game.audioManager, nullptr);

    EXPECT_NE(game.mergeItemAnimationManager, nullptr) << "the level-up reward's flights";
    ASSERT_NE(game.experienceViewManager, nullptr);
    const ExperienceViewManager& badge = *game.experienceViewManager;
    for (const void* part : {static_cast<const void*>(badge.nonPopUpBadgeCanvas),
                             static_cast<const void*>(badge.nonPopUpBadge),
                             static_cast<const void*>(badge.nonPopUpBadgeExperienceBar),
                             static_cast<const void*>(badge.nonPopUpBadgeLevel),
                             static_cast<const void*>(badge.experiencePanelPopUp),
                             static_cast<const void*>(badge.experiencePanelBadge),
                             static_cast<const void*>(badge.experiencePanelBadgeExperienceBar),
                             static_cast<const void*>(badge.experiencePanelBadgeLevel),
                             static_cast<const void*>(badge.experiencePanelValueText),
                             static_cast<const void*>(badge.experiencePanelDetailsText),
                             static_cast<const void*>(badge.experiencePanelRewardClaimButton)}) {
        EXPECT_NE(part, nullptr);
    }

    const MergeGridManager& grid = Grid();
    EXPECT_EQ(grid.mergeItemPanels.size(), 63u);
    EXPECT_NE(grid.mergeGridHighlightManager, nullptr);
    EXPECT_NE(grid.random, nullptr);
    ASSERT_NE(grid.dragAndDropManager, nullptr);
    EXPECT_EQ(game.dragAndDropManager, grid.dragAndDropManager);
    const DragAndDropManager& drag = *grid.dragAndDropManager;
    EXPECT_NE(drag.mergeItemDefaultCanvas, nullptr);
    EXPECT_NE(drag.mergeItemDragCanvas, nullptr);
    EXPECT_NE(drag.mergeItemDragCanvas, drag.mergeItemDefaultCanvas);
    EXPECT_EQ(game.inventoryDrop,
              Find(Names::kInventoryButton).GetComponent<DropPanelEventHandler>());
    EXPECT_EQ(game.puppyDrop, Find(Names::kPuppyPanel).GetComponent<DropPanelEventHandler>());
    EXPECT_NE(game.readyToSpawnManager->readyToSpawnViewManager, nullptr);
    EXPECT_NE(game.readyToSpawnManager->readyToSpawnInitialPositionForAnimation, nullptr);
    // Item pictures come from the manifest, one per catalogue item.
    EXPECT_EQ(game.gameData->mergeItemImages.size(),
              game.gameData->mergeItems.MergeItemsData.size());
}

void CollectTerms(const engine::SceneObject& object, std::set<std::string>& terms) {
    std::vector<engine::LocalizedText*> texts;
    object.GetComponents(texts);
    for (const engine::LocalizedText* text : texts) {
        if (!text->Term().empty()) terms.insert(text->Term());
    }
    for (const auto& child : object.Children()) CollectTerms(*child, terms);
}

TEST_F(MainSceneTest, EveryCaptionOfTheScreenHasATextInEveryLanguage) {
    LaunchMainScene();
    std::set<std::string> terms;
    for (const auto& root : engine::Scenes().ActiveScene()->Roots()) CollectTerms(*root, terms);
    ASSERT_GE(terms.size(), 6u);
    const std::filesystem::path folder =
        std::filesystem::path(WAGTIDE_SOURCE_DIR) / "content" / "localization";
    for (const std::string& code : engine::Localizer().Languages()) {
        // The language's main table and its subsystems' tables.
        nlohmann::json table = nlohmann::json::object();
        for (const auto& file : engine::Localization::TableFiles(folder, code)) {
            const auto text = engine::Files::ReadText(file);
            ASSERT_TRUE(text) << file;
            table.update(nlohmann::json::parse(*text));
        }
        for (const std::string& term : terms) {
            EXPECT_TRUE(table.contains(term)) << code << " has no text for " << term;
        }
    }
}

}  // namespace
}  // namespace wagtide::testing
