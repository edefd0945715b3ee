// A tap the game refuses says so without stopping play: a short toast names the reason, the
// generator shakes, a shortfall also shakes its counter, and nothing is spent.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/localization/Localization.h"
#include "engine/scene/SceneObject.h"
#include "game/board/MergeGridManager.h"
#include "game/board/MergeItemManager.h"
#include "game/board/timers/TimeManager.h"
#include "game/catalogue/GameData.h"
#include "game/save/JsonPlayerData.h"
#include "game/scenes/MainSceneGraph.h"
#include "game/scenes/MainSceneNames.h"
#include "game/startup/GameManager.h"
#include "game/store/StoreNames.h"
#include "game/ui/popups/PopUpManager.h"
#include "game/ui/popups/PopUpTerms.h"
#include "game/ui/popups/ToastManager.h"
#include "scenes/MainSceneFixture.h"

namespace wagtide::testing {
namespace {

namespace Names = MainSceneNames;

// On the starting field two needles lie on panels 44 and 45 and a cobwebbed yarn ball on 46;
// two merges make the first generator on 46 and leave one panel (44) empty.
constexpr int kFirstNeedle = 44;
constexpr int kSecondNeedle = 45;
constexpr int kGeneratorPanel = 46;

class RefusedTapTest : public MainSceneFixture {
  protected:
    void SetUp() override {
        MainSceneFixture::SetUp();
        LaunchMainScene();
        host->Drag(Panel(kFirstNeedle), Panel(kSecondNeedle));
        Settle();
        host->Drag(Panel(kSecondNeedle), Panel(kGeneratorPanel));
        Settle();
        ASSERT_TRUE(
            Game().gameData->mergeItems.MergeItemsData.at(ItemIdOn(kGeneratorPanel)).ItemSpawn);
        host->Tap(Panel(kGeneratorPanel));  // selects it; the next tap spawns
        Settle();
    }
    PopUpManager& PopUps() const { return *Graph().popUpManager; }
    ToastManager& Toast() const {
        ToastManager* toast = ToastManager::InScene();
        if (toast == nullptr) throw std::runtime_error("the main scene has no toast");
        return *toast;
    }
    engine::SceneObject& GeneratorPicture() const {
        return *ItemOn(kGeneratorPanel)->Object().FindChild("Icon");
    }
    static std::string Text(const char* term) { return engine::Localizer().Translate(term); }
    int EmptyPanels() const {
        int empty = 0;
        for (int panel = 0; panel < 63; ++panel) empty += ItemOn(panel) == nullptr ? 1 : 0;
        return empty;
    }
};

TEST_F(RefusedTapTest, TooLittleEnergySaysSoAndShakesTheEnergyCounter) {
    Save().PlayerCurrentEnergy = 0;
    engine::SceneObject& counter = Find(Names::kEnergyCounter);
    const engine::Vec2 rest = counter.LocalPosition();
    const int empty = EmptyPanels();

    engine::SceneObject& picture = GeneratorPicture();
    const engine::Vec2 pictureRest = picture.AnchoredPosition();
    host->Tap(Panel(kGeneratorPanel));
    host->StepFrames(4);
    EXPECT_NE(counter.LocalPosition(), rest) << "the energy counter shakes";
    EXPECT_NE(picture.AnchoredPosition(), pictureRest) << "the generator shakes";
    EXPECT_TRUE(Toast().IsShown());
    EXPECT_EQ(Toast().Text(), Text(ToastTerms::kNotEnoughEnergy));
    Settle();
    EXPECT_EQ(counter.LocalPosition(), rest);
    EXPECT_EQ(picture.AnchoredPosition(), pictureRest);
    // The store's energy top-up says what is missing and offers more.
    EXPECT_TRUE(Shown(StoreNames::kEnergyTopUp));
    EXPECT_EQ(EmptyPanels(), empty) << "nothing spawned";
    EXPECT_EQ(Save().PlayerCurrentEnergy, 0);
}

TEST_F(RefusedTapTest, AFullBoardSaysSoInAToastThatGoesByItselfAndSpendsNothing) {
    // Spawn until the board is full.
    for (int tap = 0; tap < 10 && EmptyPanels() > 0; ++tap) {
        host->Tap(Panel(kGeneratorPanel));
        Settle();
    }
    ASSERT_EQ(EmptyPanels(), 0);
    ASSERT_FALSE(PopUps().IsShown());
    const int energy = Save().PlayerCurrentEnergy;
    const int spawned = Save().TotalSpawned;

    host->Tap(Panel(kGeneratorPanel));
    host->StepFrames(10);
    ASSERT_TRUE(Toast().IsShown());
    EXPECT_EQ(Toast().Text(), Text(ToastTerms::kBoardFull));
    EXPECT_FALSE(PopUps().IsShown()) << "no window to close";
    EXPECT_EQ(Save().PlayerCurrentEnergy, energy);
    EXPECT_EQ(Save().TotalSpawned, spawned);

    // Taps go on reaching the board: another refused tap says it again in the same toast, and
    // the toast goes by itself after its stay.
    host->Tap(Panel(kGeneratorPanel));
    host->StepFrames(10);
    EXPECT_TRUE(Toast().IsShown());
    EXPECT_FALSE(PopUps().IsShown());
    Settle(ToastManager::kFadeInSeconds + ToastManager::kStaySeconds +
           ToastManager::kFadeOutSeconds + 0.5);
    EXPECT_FALSE(Toast().IsShown());
    EXPECT_EQ(Save().TotalSpawned, spawned);
}

TEST_F(RefusedTapTest, AnEmptyGeneratorShakesAndSaysWhenItIsRechargedAndSpendsNothing) {
    MergeItemManager* generator = ItemOn(kGeneratorPanel);
    const MergeItem& item =
        Game().gameData->mergeItems.MergeItemsData.at(ItemIdOn(kGeneratorPanel));
    ASSERT_GT(item.ItemSpawnCycleRechargeTime, 4 * 60 + 12);
    auto& slot = Save().PlayerMergeItems->at(generator->playerDataMergeItemIndex);
    slot.TotalSpawnCount = item.ItemSpawnCycleCount * item.ItemSpawnCycleReplenishAmount;
    slot.CooldownTime =
        Game().timeManager->GetCurrentTime() - (item.ItemSpawnCycleRechargeTime - (4 * 60 + 12));
    const int energy = Save().PlayerCurrentEnergy;
    const int spawned = Save().TotalSpawned;
    engine::SceneObject& picture = GeneratorPicture();
    const engine::Vec2 rest = picture.AnchoredPosition();

    host->Tap(Panel(kGeneratorPanel));
    host->StepFrames(4);
    EXPECT_NE(picture.AnchoredPosition(), rest) << "the generator shakes";
    ASSERT_TRUE(Toast().IsShown());
    EXPECT_EQ(Toast().Text(), engine::Localizer().Translate(ToastTerms::kRecharging, {"4:12"}));
    EXPECT_EQ(Toast().Text(), "Recharging 4:12");
    EXPECT_FALSE(PopUps().IsShown());
    Settle();
    EXPECT_EQ(picture.AnchoredPosition(), rest);
    EXPECT_EQ(Save().PlayerCurrentEnergy, energy);
    EXPECT_EQ(Save().TotalSpawned, spawned);
}

TEST_F(RefusedTapTest, AnEmptyReadyToSpawnSlotIsDrawnAndATapThereChangesNothing) {
    ASSERT_TRUE(Shown(Names::kReadyToSpawnButton));
    EXPECT_FALSE(Shown(Names::kReadyToSpawnItem));
    const int empty = EmptyPanels();
    host->Tap(Find(Names::kReadyToSpawnButton));
    Settle();
    EXPECT_EQ(EmptyPanels(), empty);
    EXPECT_FALSE(PopUps().IsShown());
}

}  // namespace
}  // namespace wagtide::testing
