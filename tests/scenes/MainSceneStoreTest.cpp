// The top bar's gems and coins buttons open the store at what they buy: its gem packs and coin
// packs in view, not the store's top; the coins' button at the daily gift while its badge
// announces it. (While the tutorial's store steps point at the daily gift the store opens at its
// top: the tutorial's tests.)

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Math.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ScrollView.h"
#include "game/scenes/MainSceneGraph.h"
#include "game/store/StoreManager.h"
#include "game/store/StoreNames.h"
#include "game/store/StoreSectionManager.h"
#include "scenes/MainSceneFixture.h"

namespace wagtide::testing {
namespace {

class StoreOpenersTest : public MainSceneFixture {
  protected:
    StoreManager& Store() const { return *Graph().storeManager; }
    engine::Rect Viewport() const { return Store().mainStoreScroll->Object().WorldRect(); }
    // Whether the object's top edge lies in the store's visible window, and its title with it.
    bool TopInView(const engine::SceneObject& object) const {
        const engine::Rect view = Viewport();
        const engine::Rect shown = object.WorldRect();
        return shown.y >= view.y - 1 && shown.y + 80 <= view.y + view.h;
    }
    bool InView(const engine::SceneObject& object) const {
        const engine::Rect view = Viewport();
        const engine::Rect shown = object.WorldRect();
        return shown.y + shown.h > view.y && shown.y < view.y + view.h;
    }
    void Open(const char* button) {
        host->Tap(Find(button));
        Settle();
        ASSERT_TRUE(Shown(StoreNames::kMainStore)) << button;
    }
    void Close() {
        host->Tap(Find(StoreNames::kStoreCloseButton));
        Settle();
    }
};

TEST_F(StoreOpenersTest, TheGemsAndCoinsButtonsOpenTheStoreAtTheirPacks) {
    LaunchMainScene();
    ASSERT_FALSE(Store().gemsSections.empty());
    ASSERT_FALSE(Store().coinsSections.empty());
    const engine::SceneObject& gems = Store().gemsSections.front()->Object();
    const engine::SceneObject& coins = Store().coinsSections.front()->Object();
    const engine::SceneObject& gift = *Store().piggyBankStoreSection;

    Open(StoreNames::kGemsPlusButton);
    EXPECT_TRUE(TopInView(gems)) << "the gem packs' title in view";
    EXPECT_FALSE(InView(gift)) << "scrolled past the store's top";
    Close();

    // The coins' button carries the badge of the daily gift: while the gift waits it opens at
    // the gift, then at the coins.
    Open(StoreNames::kCoinsPlusButton);
    EXPECT_TRUE(InView(Find(StoreNames::kClaimPiggyBankButton)));
    host->Tap(Find(StoreNames::kClaimPiggyBankButton));
    Settle();
    Close();
    Open(StoreNames::kCoinsPlusButton);
    EXPECT_TRUE(TopInView(coins)) << "the coin packs' title in view";
    EXPECT_FALSE(InView(gift));
    Close();

    // Opened from the gems again after the coins: at the gems, whatever the scroll was.
    Open(StoreNames::kGemsPlusButton);
    EXPECT_TRUE(TopInView(gems));
    // A tap on a gem pack goes to that pack (no card of another section lies over it).
    EXPECT_TRUE(InView(Find(StoreNames::PackButton("Gem", 0))));
}

}  // namespace
}  // namespace wagtide::testing
