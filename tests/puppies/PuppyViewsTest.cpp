// The puppy views: every part of every puppy is in the manifest and drawn at its layout's size,
// the loops start and stop with their object, the happy animation, cloud and bubble.

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "engine/core/Files.h"
#include "engine/render/PictureManifest.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/catalogue/GameData.h"
#include "game/puppies/PuppyAnimationManager.h"
#include "game/puppies/PuppyManager.h"
#include "game/puppies/PuppyScreenViewManager.h"
#include "game/puppies/PuppyViewBuilder.h"
#include "game/scenes/MainSceneGraph.h"
#include "game/startup/GameManager.h"
#include "puppies/PuppyWorld.h"

namespace wagtide::testing {
namespace {

class PuppyViewsTest : public PuppyWorld {
  protected:
    // A view of its own, loaded with puppy n of the catalogue.
    PuppyAnimationManager* MakeView(int n) {
        // The view gets a parent of its own, so a test can destroy the whole view through
        // Object().Parent().
        engine::SceneObject* parent = engine::SceneObject::Create("TestViews");
        PuppyViewOptions options;
        options.random = &host->Rng();
        PuppyAnimationManager* view = BuildPuppyView(parent, "View", {0.5f, 0.5f}, {0, 0}, options);
        const GameData& data = *Game().gameData;
        const PuppyAssetSetup& setup = data.puppies.PuppyAssetSetup.at(n);
        const PuppyAsset& set = *PicturesOf(data, setup);
        view->LoadPuppy(set.calmHeadSprite, set.excitedHeadSprite, set.tailSprite, set.bodySprite,
                        set.eyesSprite, setup, false, 0, 0);
        return view;
    }
    // The stop test relies on this list of five sequences, so a loop added to the view has to be
    // added here too, or it could keep running unnoticed.
    static bool AnyLoopRunning(const PuppyAnimationManager& view) {
        return view.idleSequence.IsActive() || view.tailSequence.IsActive() ||
               view.eyesSequence.IsActive() || view.happySequence.IsActive() ||
               view.waitingSequence.IsActive();
    }
};

engine::Vec2 SvgSize(const std::filesystem::path& file) {
    const std::string text = engine::Files::ReadText(file).value_or("");
    std::smatch m;
    // Matches plain numbers without a unit, with height directly after width: width="120"
    // height="80" gives {120, 80}. A file that cannot be read or has another form gives {0, 0},
    // which shows up in the comparison with the layout's size.
    static const std::regex size(R"svg(<svg[^>]* width="([0-9.]+)" height="([0-9.]+)")svg");
    if (!std::regex_search(text, m, size)) return {0, 0};
    return {std::stof(m[1]), std::stof(m[2])};
}

TEST_F(PuppyViewsTest, EveryPartOfEveryPuppyIsAnSvgDrawnAtItsLayoutSize) {
    const GameData& data = *Game().gameData;
    const auto& setups = data.puppies.PuppyAssetSetup;
    ASSERT_EQ(setups.size(), 5u);
    std::set<std::string> distinct;
    for (const PuppyAssetSetup& setup : setups) {
        const PuppyAsset* set = PicturesOf(data, setup);
        ASSERT_NE(set, nullptr) << "puppy " << setup.PuppyId;
        // The calm and the excited head share one size because they are swapped in the same image.
        const std::pair<const std::string*, const std::vector<float>*> parts[] = {
            {&set->calmHeadSprite, &setup.PuppyHeadSize},
            {&set->excitedHeadSprite, &setup.PuppyHeadSize},
            {&set->bodySprite, &setup.PuppyBodySize},
            {&set->tailSprite, &setup.PuppyTailSize},
            {&set->eyesSprite, &setup.PuppyEyesSize}};
        for (const auto& [picture, size] : parts) {
            const engine::PictureEntry* entry = pictures.Find(*picture);
            ASSERT_NE(entry, nullptr) << *picture;
            ASSERT_FALSE(entry->svg.empty()) << *picture;
            ASSERT_TRUE(std::filesystem::is_regular_file(entry->svg)) << *picture;
            // Drawn for its box: the parts line up as the layout places them.
            const engine::Vec2 drawn = SvgSize(entry->svg);
            EXPECT_EQ(drawn.x, size->at(0)) << *picture;
            EXPECT_EQ(drawn.y, size->at(1)) << *picture;
            // Keyed by the file's text and not by its name, so one drawing copied under two names
            // counts once and the total falls below 5 x 5 = 25.
            distinct.insert(engine::Files::ReadText(entry->svg).value_or(""));
        }
    }
    EXPECT_EQ(distinct.size(), 25u) << "five different puppies, five different parts each";
}

TEST_F(PuppyViewsTest, TheLoopsStartWithTheViewAndStopWithIt) {
    PuppyAnimationManager* view = MakeView(2);
    EXPECT_TRUE(view->idleSequence.IsActive());
    EXPECT_TRUE(view->eyesSequence.IsActive());
    EXPECT_TRUE(view->tailSequence.IsActive());
    EXPECT_EQ(view->TailSpeed(), PuppyAnimationManager::kSlowHalfWagSeconds);
    // 2.1 s lands inside a blink, which squeezes the eyes by their vertical scale.
    host->RunFor(2.1);
    EXPECT_LT(view->puppyEyes->Object().Scale().y, 1.0f) << "blinking";

    // Switched off in the middle of the blink: the stop has to put the scale back to 1, or the
    // eyes would stay half shut.
    view->Object().SetActive(false);
    EXPECT_FALSE(AnyLoopRunning(*view));
    EXPECT_EQ(view->puppyEyes->Object().Scale().y, 1.0f);
    view->Object().SetActive(true);
    EXPECT_TRUE(view->idleSequence.IsActive());

    engine::SceneObject* root = view->Object().Parent();
    // A copy of the handle, because the view is destroyed together with its parent and
    // view->idleSequence can no longer be read then.
    const engine::Sequence idle = view->idleSequence;
    root->Destroy();
    host->RunFor(0.2);
    EXPECT_FALSE(idle.IsActive()) << "the loops end with the object";
}

TEST_F(PuppyViewsTest, AHappyAnimationDuringATiltBobsForTwoSecondsThenIdlesAgain) {
    PuppyAnimationManager* view = MakeView(0);
    engine::SceneObject& head = view->puppyHead->Object();
    const engine::Vec2 rest = head.AnchoredPosition();
    // The idle loop tilts the head after a wait of 8 s, so 8.3 s is 0.3 s into the tilt.
    host->RunFor(8.3);
    ASSERT_NE(head.Rotation(), 0.0f) << "tilting";

    view->PlayHappyPuppyAnimation();
    EXPECT_EQ(head.Rotation(), 0.0f);
    EXPECT_EQ(view->puppyHead->Picture(), "puppy_0_excited_head");
    EXPECT_EQ(view->TailSpeed(), PuppyAnimationManager::kFastHalfWagSeconds);
    host->RunFor(1.0);
    view->PlayHappyPuppyAnimation();  // a second hand-in restarts the bob
    // Counted from the first call, the two checks fall at 2.9 s and 3.1 s. The first bob alone
    // would have ended at 2.0 s, so being happy at 2.9 s proves the restart; the restarted bob
    // ends at 3.0 s.
    host->RunFor(1.9);
    EXPECT_TRUE(view->Happy());
    EXPECT_EQ(view->TailSpeed(), PuppyAnimationManager::kFastHalfWagSeconds);
    host->RunFor(0.2);
    EXPECT_FALSE(view->Happy());
    EXPECT_EQ(view->puppyHead->Picture(), "puppy_0_calm_head");
    EXPECT_EQ(view->TailSpeed(), PuppyAnimationManager::kSlowHalfWagSeconds);
    // The bob moves the head, and restarting it midway must not take a raised position as the new
    // rest height.
    EXPECT_NEAR(head.AnchoredPosition().y, rest.y, 0.01f);
    // The idle loop waits 8 s before its next tilt.
    host->RunFor(7.5);
    // The bob ended about 0.1 s before the 7.5 s run, which makes 7.6 s, still short of the 8 s
    // wait.
    EXPECT_EQ(head.Rotation(), 0.0f);
}

TEST_F(PuppyViewsTest, TheRewardBubbleKeepsTheThoughtCloudAway) {
    PuppyAnimationManager& view = BoardPuppy();
    view.DisableThoughtCloud();
    view.ShowRewardCollectPossibility("heart");
    view.PlayThoughtCloud("item_11");
    EXPECT_FALSE(view.ThoughtCloudShown());
    view.DisableRewardCollectPossibility();
    view.PlayThoughtCloud("item_11");
    EXPECT_TRUE(view.ThoughtCloudShown());
    EXPECT_EQ(view.thoughtCloudMergeItemImage->Picture(), "item_11");
}

TEST_F(PuppyViewsTest, OnePuppyHasOneScreenAndTheBoardShowsThatPuppy) {
    ASSERT_EQ(Puppies().PuppyScreens().size(), 1u);
    EXPECT_EQ(Puppies().GetActivePuppyScreen(), &Puppies().puppyScreens[0]);
    EXPECT_EQ(Screen().puppyName->Text(), "Buddy");
    EXPECT_EQ(BoardPuppy().puppyBody->Picture(), "puppy_0_body");
    EXPECT_EQ(Screen().GetPuppyScreenPuppyAnimationManager()->puppyTail->Picture(), "puppy_0_tail");
    EXPECT_NE(Graph().WiringOrder().end(),
              std::find(Graph().WiringOrder().begin(), Graph().WiringOrder().end(),
                        std::string("PuppyManager.LoadPuppies")));
}

}  // namespace
}  // namespace wagtide::testing
