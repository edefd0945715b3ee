// The first-time tutorial on the real main scene: a new player is walked through every step, the
// features open at their levels, and a restart resumes where the player was.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "engine/localization/Localization.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "game/board/MergeGridManager.h"
#include "game/board/MergeItemManager.h"
#include "game/inventory/InventoryScreenBuilder.h"
#include "game/map/MapAreaManager.h"
#include "game/map/MapAreaNodeManager.h"
#include "game/map/MapAreaNodeMarkerManager.h"
#include "game/map/MapManager.h"
#include "game/map/MapScreenNames.h"
#include "game/progression/CurrencyManager.h"
#include "game/progression/ExperienceManager.h"
#include "game/puppies/PuppyTerms.h"
#include "game/save/JsonPlayerData.h"
#include "game/save/JsonPlayerDataManager.h"
#include "game/scenes/MainSceneGraph.h"
#include "game/scenes/MainSceneNames.h"
#include "game/settings/SettingsNames.h"
#include "game/startup/GameManager.h"
#include "game/store/StoreManager.h"
#include "game/store/StoreNames.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/TutorialNames.h"
#include "scenes/MainSceneFixture.h"

namespace wagtide::testing {
namespace {

namespace Names = MainSceneNames;
using engine::SceneObject;
using nlohmann::json;

// The starting field: two item 1 on panels 44 and 45, the cobwebbed item 2 on panel 46.
constexpr int kFirstItemOne = 44;
constexpr int kSecondItemOne = 45;
constexpr int kCobwebbedItemTwo = 46;
constexpr int kQuestItem = 10;

}  // namespace
class TutorialTest : public MainSceneFixture {
  protected:
    TutorialTest() { firstTimeTutorial = true; }

    // A new player's first start on the board: the onboarding has added the chosen puppy.
    void LaunchNewGame() {
        {
            JsonPlayerDataManager save(host->GetFiles(), host->Clock(), host->Rng());
            save.LoadJsonFiles();
            save.AddPlayerPuppy(2, "Rex", PuppyType::Player);
        }
        LaunchMainScene();
    }
    TutorialManager& Tutorial() const { return *Graph().tutorialManager; }
    bool Flag(int step) const { return (*Save().TutorialStepsCompleted)[step]; }
    int FlagsSet() const {
        int set = 0;
        for (int step = 0; step < TutorialManager::kUsedSteps; ++step) set += Flag(step) ? 1 : 0;
        return set;
    }
    // Whether the cursor points at the object or at something inside it.
    bool PointsAt(const SceneObject& object) const {
        const SceneObject* target = Tutorial().CursorTarget();
        return target != nullptr && target->IsChildOf(&object);
    }
    // Whether the hand shows at some moment of one loop (it hides at the start of each).
    bool CursorShowsWithinALoop() {
        const SceneObject& cursor = Find(TutorialNames::kCursor);
        for (int frame = 0; frame < 4 * 60; ++frame) {
            if (cursor.ActiveInHierarchy()) return true;
            host->Step();
        }
        return false;
    }
    std::string InstructionText() const {
        return Find(TutorialNames::kInstructionText).GetComponent<engine::Label>()->Text();
    }
    bool Pressable(const std::string& name) const {
        auto* button = Find(name).GetComponentInChildren<engine::Button>();
        return button != nullptr && button->interactable;
    }
    // The item on the panel (the cursor points at items), or the empty panel.
    SceneObject& OnPanel(int panelId) const {
        MergeItemManager* item = ItemOn(panelId);
        return item != nullptr ? item->Object() : Panel(panelId);
    }
    // The panel holding the first unlocked copy of the item (drags start on panels, as a
    // finger's does).
    SceneObject& PanelWith(int itemId) const {
        const auto& unlocked = Grid().GetMergeItemsInField()[itemId].unlockedMergeItemsInField;
        for (int panelId = 0; !unlocked.empty() && panelId < 63; ++panelId)
            if (ItemOn(panelId) == unlocked.front()) return Panel(panelId);
        throw std::runtime_error("no item " + std::to_string(itemId) + " on the board");
    }
    // Experience for the next level and its claim, as a player would.
    void ClaimNextLevel() {
        Graph().currencyManager->IncreaseExperienceValue(1000);
        Settle(0.5);
        host->Tap(Find(Names::kClaimLevelButton));
        Settle(0.5);
        host->Tap(Find(Names::kExperiencePanelCloseButton));
        Settle(0.5);
        Graph().currencyManager->IncreaseExperienceValue(-Save().PlayerCurrentExperience);
    }
    SceneObject& FirstNodeMarker() const {
        return Graph().mapManager->GetMapArea(0)->GetMapAreaNode(0)->GetMarkerManager()->Object();
    }
    // Quits with the save written, lets the test change it, and starts the game again.
    void Relaunch(const std::function<void(json&)>& edit = {}) {
        host->Pause();
        const auto path = host->DataFolder() / "JsonFiles" / "playerData";
        json save = json::parse(engine::Files::ReadText(path).value_or("{}"));
        if (edit) edit(save);
        ASSERT_TRUE(engine::Files::WriteTextAtomically(path, save.dump()));
        LaunchMainScene();
    }
    // Plays the puppy section through as a new player does.
    void PlayPuppySection() {
        host->Drag(Panel(kFirstItemOne), Panel(kSecondItemOne));
        Settle();
        host->Drag(Panel(kSecondItemOne), Panel(kCobwebbedItemTwo));
        Settle();
        host->Tap(Panel(kCobwebbedItemTwo));
        Settle(2);
        host->Drag(PanelWith(kQuestItem), Find(Names::kPuppyPanel));
        Settle(2);
        host->Tap(Find(Names::kPuppyPanel));
        Settle();
        host->Tap(Find(PuppyNames::kHeartCompleteButton));
        Settle(3);
        host->Tap(Find(PuppyNames::kPuppyScreenClose));
        Settle();
    }
};

namespace {
// A player at `level` who has done the steps up to `lastDone`.
void SetProgress(json& save, int level, int lastDone) {
    save["playerCurrentLevel"] = level;
    for (int step = 0; step <= lastDone; ++step) save["tutorialStepsCompleted"][step] = true;
}

// One row per step: what the step points at, what is hidden or blocked while it runs, and what
// the player does to end it. Every step types its instruction.
struct StepRow {
    int step;
    std::function<SceneObject&()> pointsAt;
    std::vector<std::string> hidden;
    std::vector<std::string> shown;
    std::function<void()> act;
};

TEST_F(TutorialTest, ANewPlayerIsGuidedThroughEveryStepToTheEnd) {
    LaunchNewGame();
    auto tap = [this](std::function<SceneObject&()> what) {
        return [this, what] {
            host->Tap(what());
            Settle(2);
        };
    };
    auto named = [this](std::string name) {
        return [this, name]() -> SceneObject& { return Find(name); };
    };
    auto panel = [this](int id) { return [this, id]() -> SceneObject& { return OnPanel(id); }; };
    auto marker = [this]() -> SceneObject& { return FirstNodeMarker(); };
    const std::vector<StepRow> steps = {
        {0,
         panel(kSecondItemOne),
         {Names::kGemsCounter, Names::kCoinsCounter, Names::kEnergyCounter, Names::kSellButton,
          Names::kInventoryButton, MapScreenNames::kMapButton},
         {TutorialNames::kClouds, TutorialNames::kInstructionPanel},
         [this] {
             host->Drag(Panel(kFirstItemOne), Panel(kSecondItemOne));
             Settle();
         }},
        {1,
         panel(kCobwebbedItemTwo),
         {Names::kEnergyCounter},
         {},
         [this] {
             host->Drag(Panel(kSecondItemOne), Panel(kCobwebbedItemTwo));
             Settle();
         }},
        {2,
         panel(kCobwebbedItemTwo),
         {Names::kGemsCounter, Names::kSellButton},
         {Names::kEnergyCounter},
         tap(panel(kCobwebbedItemTwo))},
        {3,
         named(Names::kPuppyPanel),
         {},
         {},
         [this] {
             host->Drag(PanelWith(kQuestItem), Find(Names::kPuppyPanel));
             Settle(2);
         }},
        {4, named(Names::kPuppyPanel), {}, {}, tap(named(Names::kPuppyPanel))},
        {5,
         named(PuppyNames::kHeartCompleteButton),
         {},
         {},
         tap(named(PuppyNames::kHeartCompleteButton))},
        {6,
         named(PuppyNames::kPuppyScreenClose),
         {},
         {},
         tap(named(PuppyNames::kPuppyScreenClose))},
        {7,
         named(MapScreenNames::kMapButton),
         {TutorialNames::kClouds},
         {Names::kGemsCounter, Names::kCoinsCounter, Names::kEnergyCounter, Names::kLevelBadge},
         tap(named(MapScreenNames::kMapButton))},
        {8,
         named(MapScreenNames::kIntroductionButton),
         {MapScreenNames::kBoardButton, SettingsNames::kSettingsButton},
         {Names::kLevelBadge},
         tap(named(MapScreenNames::kIntroductionButton))},
        {9, marker, {MapScreenNames::kBoardButton}, {}, tap(marker)},
        // Without the node's items the panel offers the way back to the board.
        {10,
         named(MapScreenNames::kDetailsPlayButton),
         {MapScreenNames::kBoardButton},
         {},
         tap(named(MapScreenNames::kDetailsPlayButton))},
        // The map section ended without the first spot restored: its locks are lifted all the
        // same.
        {11,
         named(StoreNames::kCoinsPlusButton),
         {MapScreenNames::kMapButton, TutorialNames::kBlockScreen},
         {Names::kLevelBadge, SettingsNames::kSettingsButton},
         tap(named(StoreNames::kCoinsPlusButton))},
        {12,
         named(StoreNames::kClaimPiggyBankButton),
         {TutorialNames::kBlockScreen},
         {},
         [this] {
             host->Tap(Find(StoreNames::kClaimPiggyBankButton));
             Settle(2);
             host->Tap(Find(StoreNames::kStoreCloseButton));
             Settle();
         }},
        {13,
         named(Names::kInventoryButton),
         {StoreNames::kCoinsPlusButton, MapScreenNames::kMapButton},
         {TutorialNames::kBlockScreen},
         tap(named(Names::kInventoryButton))},
        // The bag sorts by item id: the first save slot's item (132) is on the second tile.
        {14,
         named(std::string(InventoryNames::kInventorySlotPrefix) + "1"),
         {},
         {},
         tap(named(std::string(InventoryNames::kInventorySlotPrefix) + "1"))},
    };
    // The sections after the puppy's begin at their unlock levels (1, 2 and 3).
    const std::vector<int> levelClaimBefore = {7, 11, 13};

    for (const StepRow& row : steps) {
        SCOPED_TRACE("step " + std::to_string(row.step));
        for (int claimAt : levelClaimBefore) {
            if (claimAt != row.step) continue;
            EXPECT_EQ(Tutorial().CursorTarget(), nullptr) << "the section waits for its level";
            ClaimNextLevel();
        }
        Settle(1.5);
        EXPECT_EQ(FlagsSet(), row.step);
        EXPECT_TRUE(PointsAt(row.pointsAt()));
        EXPECT_TRUE(CursorShowsWithinALoop());
        Settle(4);
        EXPECT_TRUE(Shown(TutorialNames::kInstructionPanel));
        EXPECT_EQ(InstructionText(),
                  engine::Localizer().Translate("GENERAL/FTUE_" + std::to_string(row.step)));
        for (const std::string& name : row.hidden) EXPECT_FALSE(Shown(name)) << name;
        for (const std::string& name : row.shown) EXPECT_TRUE(Shown(name)) << name;
        row.act();
        EXPECT_TRUE(Flag(row.step));
    }
    EXPECT_TRUE(Save().TutorialCompleted);
    EXPECT_FALSE(Shown(TutorialNames::kCursor));
    for (const char* name :
         {Names::kGemsCounter, Names::kCoinsCounter, Names::kEnergyCounter, Names::kInventoryButton,
          MapScreenNames::kMapButton, StoreNames::kCoinsPlusButton}) {
        EXPECT_TRUE(Shown(name)) << name;
    }
    EXPECT_FALSE(Shown(TutorialNames::kBlockScreen));
    // The item of the first save slot came out of the bag.
    EXPECT_FALSE((*Save().PlayerInventorySlots)[0].ContainsItem);
}

// A level reached while the puppy's steps point does not open its panel over the hand: the panel
// waits until no step points (the map's section waits for the claim).
TEST_F(TutorialTest, TheLevelUpPanelWaitsUntilTheStepsThatPointAreDone) {
    LaunchNewGame();
    Graph().currencyManager->IncreaseExperienceValue(1000);
    Settle(1);
    EXPECT_FALSE(Shown(Names::kExperiencePanel));
    ASSERT_TRUE(PointsAt(OnPanel(kSecondItemOne)));
    PlayPuppySection();
    Settle(1);
    EXPECT_TRUE(Flag(6));
    EXPECT_EQ(Tutorial().CursorTarget(), nullptr);
    EXPECT_TRUE(Shown(Names::kExperiencePanel));
}

TEST_F(TutorialTest, ThePuppyCannotBeOpenedBeforeTheGeneratorStep) {
    LaunchNewGame();
    EXPECT_FALSE(Pressable(Names::kPuppyPanel));
    host->Drag(Panel(kFirstItemOne), Panel(kSecondItemOne));
    Settle();
    host->Drag(Panel(kSecondItemOne), Panel(kCobwebbedItemTwo));
    Settle();
    EXPECT_FALSE(Pressable(Names::kPuppyPanel));
    host->Tap(Panel(kCobwebbedItemTwo));
    Settle();
    EXPECT_TRUE(Pressable(Names::kPuppyPanel));
}

TEST_F(TutorialTest, TheFirstCursorShowsAfterTheDelayAndADragLoopLastsThreeAndAHalfSeconds) {
    LaunchNewGame();
    // The first second of a run the hand waits; the fixture settled one second already, so it
    // has just begun its first loop: hidden while it goes to the start, then shown.
    auto& cursor = Find(TutorialNames::kCursor);
    Settle(0.6);
    ASSERT_TRUE(cursor.ActiveSelf());
    // It shows again at the start of every loop; count the loops in 7 s.
    int loops = 0;
    bool was = true;
    for (int frame = 0; frame < 7 * 60; ++frame) {
        host->Step();
        if (cursor.ActiveSelf() && !was) ++loops;
        was = cursor.ActiveSelf();
    }
    EXPECT_EQ(loops, 2);
}

TEST_F(TutorialTest, ANewInstructionReplacesOneStillBeingTyped) {
    LaunchNewGame();
    Tutorial().SetTutorialText("one two three four five six");
    Settle(1);
    Tutorial().SetTutorialText("seven");
    Settle(4.5);
    EXPECT_EQ(InstructionText(), "seven");
}

TEST_F(TutorialTest, ARestartInTheMiddleOfAStepResumesAtTheSavedFlag) {
    LaunchNewGame();
    host->Drag(Panel(kFirstItemOne), Panel(kSecondItemOne));
    Settle();
    host->Drag(Panel(kSecondItemOne), Panel(kCobwebbedItemTwo));
    Settle();
    ASSERT_EQ(FlagsSet(), 2);
    Relaunch();
    Settle(1.5);
    EXPECT_EQ(FlagsSet(), 2);
    EXPECT_TRUE(PointsAt(OnPanel(kCobwebbedItemTwo))) << "the generator step";
    EXPECT_TRUE(Shown(Names::kEnergyCounter));
    EXPECT_FALSE(Shown(Names::kCoinsCounter));
}

// The generator step after a restart: one tap on the basket, as the instruction says, spawns,
// whether or not the basket shows as selected.
TEST_F(TutorialTest, AfterARestartTheFirstTapOnTheGeneratorSpawns) {
    LaunchNewGame();
    host->Drag(Panel(kFirstItemOne), Panel(kSecondItemOne));
    Settle();
    host->Drag(Panel(kSecondItemOne), Panel(kCobwebbedItemTwo));
    Settle();
    Relaunch();
    Settle(1.5);
    ASSERT_TRUE(PointsAt(OnPanel(kCobwebbedItemTwo)));
    const int energy = Save().PlayerCurrentEnergy;
    host->Tap(Panel(kCobwebbedItemTwo));
    Settle(2);
    EXPECT_LT(Save().PlayerCurrentEnergy, energy);
    EXPECT_TRUE(Flag(2));
}

TEST_F(TutorialTest, APlayerWithHeartPointsSkipsThePuppySectionWithTheCurrenciesShown) {
    LaunchNewGame();
    Relaunch([](json& save) { save["playerPuppies"][0]["puppyHeart"] = 1; });
    for (int step = 0; step <= 6; ++step) EXPECT_TRUE(Flag(step)) << step;
    EXPECT_FALSE(Flag(7));
    for (const char* name : {Names::kGemsCounter, Names::kCoinsCounter, Names::kEnergyCounter})
        EXPECT_TRUE(Shown(name)) << name;
    // Level 0: the map section waits.
    EXPECT_FALSE(Shown(MapScreenNames::kMapButton));
    EXPECT_EQ(Tutorial().CursorTarget(), nullptr);
}

TEST_F(TutorialTest, HandingInTheBoneFromThePuppyScreenStillShowsTheCurrencies) {
    LaunchNewGame();
    host->Drag(Panel(kFirstItemOne), Panel(kSecondItemOne));
    Settle();
    host->Drag(Panel(kSecondItemOne), Panel(kCobwebbedItemTwo));
    Settle();
    host->Tap(Panel(kCobwebbedItemTwo));
    Settle(2);
    // The player opens the puppy before dragging the bone and completes the quest there.
    host->Tap(Find(Names::kPuppyPanel));
    Settle();
    host->Tap(Find(PuppyNames::kHeartCompleteButton));
    Settle(3);
    for (int step = 0; step <= 6; ++step) EXPECT_TRUE(Flag(step)) << step;
    host->Tap(Find(PuppyNames::kPuppyScreenClose));
    Settle();
    for (const char* name : {Names::kGemsCounter, Names::kCoinsCounter, Names::kEnergyCounter})
        EXPECT_TRUE(Shown(name)) << name;
}

TEST_F(TutorialTest, WithThePiggyBankClaimedTheStoreStepsAreRecordedWithoutPointing) {
    LaunchNewGame();
    Relaunch([](json& save) {
        save["playerPuppies"][0]["puppyHeart"] = 1;
        save["DailyPiggyBankClaim"] = true;
        SetProgress(save, 2, 10);
    });
    Settle(1.5);
    EXPECT_TRUE(Flag(11));
    EXPECT_TRUE(Flag(12));
    EXPECT_FALSE(Flag(13));
    EXPECT_EQ(Tutorial().CursorTarget(), nullptr) << "the bag waits for level 3";
    EXPECT_FALSE(Shown(TutorialNames::kBlockScreen));
}

TEST_F(TutorialTest, ClosingTheStoreWithoutTheDailyGiftEndsTheStoreSteps) {
    LaunchNewGame();
    Relaunch([](json& save) {
        save["playerPuppies"][0]["puppyHeart"] = 1;
        SetProgress(save, 2, 10);
    });
    Settle(1.5);
    // The board stays open while the step points at the store, and the card says where to go.
    ASSERT_FALSE(Shown(TutorialNames::kBlockScreen));
    ASSERT_TRUE(Shown(TutorialNames::kInstructionPanel));
    host->Tap(Find(StoreNames::kCoinsPlusButton));
    Settle(2);
    ASSERT_TRUE(PointsAt(Find(StoreNames::kClaimPiggyBankButton)));
    host->Tap(Find(StoreNames::kStoreCloseButton));
    Settle(2);
    EXPECT_TRUE(Flag(11));
    EXPECT_TRUE(Flag(12));
    EXPECT_FALSE(Save().DailyPiggyBankClaim);
    EXPECT_FALSE(Shown(TutorialNames::kBlockScreen));
    EXPECT_TRUE(Shown(MapScreenNames::kMapButton));
}

TEST_F(TutorialTest, TheGemsButtonOpensTheStoreAtItsDailyGiftWhileTheStoreStepsPointThere) {
    LaunchNewGame();
    Relaunch([](json& save) {
        save["playerPuppies"][0]["puppyHeart"] = 1;
        SetProgress(save, 2, 10);
    });
    Settle(1.5);
    host->Tap(Find(StoreNames::kGemsPlusButton));
    Settle(2);
    ASSERT_TRUE(PointsAt(Find(StoreNames::kClaimPiggyBankButton)));
    const engine::Rect view = Graph().storeManager->mainStoreScroll->Object().WorldRect();
    const engine::Rect gift = Find(StoreNames::kClaimPiggyBankButton).WorldRect();
    EXPECT_GE(gift.y, view.y) << "the daily gift in view, not scrolled past";
    host->Tap(Find(StoreNames::kClaimPiggyBankButton));
    Settle(2);
    EXPECT_TRUE(Save().DailyPiggyBankClaim);
}

TEST_F(TutorialTest, AnEmptyFirstBagSlotCompletesTheTutorialAtOnce) {
    LaunchNewGame();
    Relaunch([](json& save) {
        SetProgress(save, 3, 12);
        save["PlayerInventorySlots"][0]["containsItem"] = false;
        save["PlayerInventorySlots"][0].erase("inventorySlotMergeItemContained");
    });
    Settle(1.5);
    ASSERT_TRUE(PointsAt(Find(Names::kInventoryButton)));
    host->Tap(Find(Names::kInventoryButton));
    Settle(1);
    EXPECT_TRUE(Flag(13));
    EXPECT_TRUE(Flag(14));
    EXPECT_TRUE(Save().TutorialCompleted);
    EXPECT_FALSE(Shown(TutorialNames::kBlockScreen));
}

TEST_F(TutorialTest, TheStoreStepWaitsWhileThePuppyScreenIsOpen) {
    LaunchNewGame();
    Relaunch([](json& save) { SetProgress(save, 1, 10); });
    host->Tap(Find(Names::kPuppyPanel));
    Settle();
    ClaimNextLevel();
    Settle(2);
    EXPECT_EQ(Tutorial().CursorTarget(), nullptr);
    EXPECT_EQ(Tutorial().tutorialIndexToSTart, 11);
    host->Tap(Find(PuppyNames::kPuppyScreenClose));
    Settle(1.5);
    EXPECT_TRUE(PointsAt(Find(StoreNames::kCoinsPlusButton)));
}

TEST_F(TutorialTest, ACompletedTutorialIsNotLoadedAndLevelClaimsChangeNothing) {
    LaunchNewGame();
    Relaunch([](json& save) {
        save["tutorialCompleted"] = true;
        save["playerCurrentLevel"] = 0;
    });
    EXPECT_FALSE(Tutorial().Loaded());
    const auto& order = Graph().WiringOrder();
    EXPECT_EQ(std::count(order.begin(), order.end(), "TutorialManager.LoadTutorial"), 0);
    ClaimNextLevel();
    Settle(2);
    EXPECT_EQ(Tutorial().CursorTarget(), nullptr);
    for (const char* name : {Names::kGemsCounter, Names::kInventoryButton,
                             MapScreenNames::kMapButton, StoreNames::kCoinsPlusButton}) {
        EXPECT_TRUE(Shown(name)) << name;
    }
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

class TutorialCardOnTheMapTest : public TutorialTest,
                                 public ::testing::WithParamInterface<engine::Vec2> {
  protected:
    TutorialCardOnTheMapTest() { screenSize = GetParam(); }
};

// In the map's steps the instruction card lies clear of the map's dock (its Board and Tasks
// buttons and the area's name), of the counters, of the pop-up the step opens and of what the
// step points at, on the screen;
// back on the board it lies over the selection panel again.
TEST_P(TutorialCardOnTheMapTest, TheCardKeepsClearOfTheDockAndOfWhatTheStepPointsAt) {
    LaunchNewGame();
    Relaunch([](json& save) {
        save["playerPuppies"][0]["puppyHeart"] = 1;
        SetProgress(save, 1, 6);
    });
    Settle(1.5);
    const engine::Rect boardPlace = Find(TutorialNames::kInstructionPanel).WorldRect();
    ASSERT_TRUE(PointsAt(Find(MapScreenNames::kMapButton)));
    host->Tap(Find(MapScreenNames::kMapButton));
    const std::vector<std::string> clearOf = {MapScreenNames::kMapDock, Names::kLevelBadge,
                                              Names::kEnergyCounter, Names::kCoinsCounter,
                                              Names::kGemsCounter};
    auto checkStep = [&](int step) {
        SCOPED_TRACE("step " + std::to_string(step));
        Settle(2);
        ASSERT_EQ(FlagsSet(), step);
        ASSERT_TRUE(Shown(TutorialNames::kInstructionPanel));
        const engine::Rect card = Find(TutorialNames::kInstructionPanel).WorldRect();
        EXPECT_GE(card.x, 0);
        EXPECT_GE(card.y, 0);
        EXPECT_LE(card.x + card.w, GetParam().x + 0.5f);
        EXPECT_LE(card.y + card.h, GetParam().y + 0.5f);
        for (const std::string& name : clearOf)
            EXPECT_FALSE(Overlap(card, Find(name).WorldRect())) << name;
        // The window and the ribbon of the pop-up the step opens.
        for (const char* popUp :
             {MapScreenNames::kIntroductionPanel, MapScreenNames::kDetailsPanel}) {
            if (!Shown(popUp)) continue;
            const SceneObject* window = Find(popUp).FindChild("Window");
            ASSERT_NE(window, nullptr) << popUp;
            EXPECT_FALSE(Overlap(card, window->WorldRect())) << popUp;
            if (const SceneObject* ribbon = window->FindChild("Ribbon")) {
                EXPECT_FALSE(Overlap(card, ribbon->WorldRect())) << popUp << " ribbon";
            }
        }
        ASSERT_NE(Tutorial().CursorTarget(), nullptr);
        EXPECT_FALSE(Overlap(card, Tutorial().CursorTarget()->WorldRect()))
            << Tutorial().CursorTarget()->Name();
    };
    checkStep(8);
    host->Tap(Find(MapScreenNames::kIntroductionButton));
    checkStep(9);
    host->Tap(FirstNodeMarker());
    checkStep(10);
    host->Tap(Find(MapScreenNames::kDetailsPlayButton));
    Settle(2);
    EXPECT_TRUE(Flag(10));
    // The store's step on the board, after the level it waits for.
    ClaimNextLevel();
    Settle(1.5);
    ASSERT_TRUE(Shown(TutorialNames::kInstructionPanel));
    const engine::Rect card = Find(TutorialNames::kInstructionPanel).WorldRect();
    EXPECT_NEAR(card.y, boardPlace.y, 0.5f) << "back over the selection panel";
}

INSTANTIATE_TEST_SUITE_P(Screens, TutorialCardOnTheMapTest,
                         ::testing::Values(engine::Vec2{540, 960}, engine::Vec2{1080, 1920},
                                           engine::Vec2{1280, 720}),
                         [](const auto& info) {
                             return std::to_string(static_cast<int>(info.param.x)) + "x" +
                                    std::to_string(static_cast<int>(info.param.y));
                         });

}  // namespace
}  // namespace wagtide::testing
