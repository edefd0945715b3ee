#include <gtest/gtest.h>

#include <string>

#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/LocalizedText.h"
#include "game/onboarding/OnBoardingManager.h"
#include "game/onboarding/OnBoardingViewManager.h"
#include "game/onboarding/OnboardingPuppySelectManager.h"
#include "game/puppies/PuppyAnimationManager.h"
#include "game/save/JsonPlayerData.h"
#include "game/save/JsonPlayerDataManager.h"
#include "game/scenes/GameScenes.h"
#include "game/startup/WebLoadingManager.h"
#include "startup/BootFixture.h"

namespace {

using wagtide::OnBoardingManager;

// A new player up to the onboarding: terms accepted, the loading bar run out, offline.
class OnBoardingTest : public boot::BootFixture {
  protected:
    void SetUp() override {
        BootFixture::SetUp();
        OpenLoadingScene();
        Loading().AcceptTerms();
        Run(3.0);
    }

    OnBoardingManager& Onboarding() const { return *Loading().onBoardingManager; }
    // The puppy ids of the row's options that are shown.
    std::vector<int> ShownOptions() const {
        std::vector<int> ids;
        for (engine::SceneObject* option : Onboarding().puppyOptions) {
            if (!option->ActiveSelf()) continue;
            ids.push_back(
                option->GetComponentInChildren<wagtide::OnboardingPuppySelectManager>()->puppyId);
        }
        return ids;
    }
    wagtide::JsonPlayerData SaveOnDisk() {
        wagtide::JsonPlayerDataManager reader(host->GetFiles(), host->Clock(), host->Rng());
        reader.LoadJsonFiles();
        return reader.GetJsonPlayerData();
    }
};

TEST_F(OnBoardingTest, TheMiddleStarterIsChosenAtFirstShownLargeAndOutOfTheRow) {
    EXPECT_EQ(engine::Scenes().ActiveSceneIndex(), wagtide::kLoadingSceneIndex);
    EXPECT_TRUE(Shown("OnboardingStart"));
    EXPECT_FALSE(Shown("LoadingPanel"));
    ASSERT_EQ(Onboarding().puppyOptions.size(), 5u);
    ASSERT_NE(Onboarding().currentPuppyChosen, nullptr);
    EXPECT_EQ(Onboarding().currentPuppyChosen->puppyId, 2);
    EXPECT_TRUE(Onboarding().currentPuppyChosen->selected);
    EXPECT_EQ(ShownOptions(), (std::vector<int>{0, 1, 3, 4}));
    EXPECT_EQ(Onboarding().mainPuppyAnimationManager->idleHeadSprite, "puppy_2_calm_head");
    const auto* description = Onboarding().onBoardingViewManager->puppyText;
    EXPECT_EQ(description->Term(), "PUPPIES/puppy_2_description");
    EXPECT_TRUE(Press("OnboardingStartButton"));
    Run(0.5);
    EXPECT_TRUE(Shown("OnboardingChoose"));
}

TEST_F(OnBoardingTest, PickingAnotherPuppyBringsThePreviousOneBackIntoTheRow) {
    Press("OnboardingStartButton");
    Run(0.5);
    wagtide::PuppyAnimationManager* first = nullptr;
    for (engine::SceneObject* option : Onboarding().puppyOptions) {
        auto* marker = option->GetComponentInChildren<wagtide::OnboardingPuppySelectManager>();
        if (marker->puppyId == 0)
            first = option->GetComponentInChildren<wagtide::PuppyAnimationManager>();
    }
    ASSERT_NE(first, nullptr);
    first->GetPuppyButton()->Click();
    EXPECT_EQ(Onboarding().currentPuppyChosen->puppyId, 0);
    EXPECT_EQ(ShownOptions(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(Onboarding().mainPuppyAnimationManager->idleHeadSprite, "puppy_0_calm_head");
    EXPECT_EQ(Onboarding().onBoardingViewManager->puppyText->Term(), "PUPPIES/puppy_0_description");
}

TEST_F(OnBoardingTest, TheLastControlAddsOnePuppyWithTheNameAsTypedAndOpensTheBoardOnce) {
    Press("OnboardingStartButton");
    Run(0.5);
    Press("OnboardingConfirmButton");
    Run(0.5);
    EXPECT_TRUE(Shown("OnboardingName"));
    EXPECT_EQ(Onboarding().onboarding3Puppy->idleHeadSprite, "puppy_2_calm_head");
    // An empty name is kept as it is; a double press adds one puppy and opens the board once.
    ASSERT_TRUE(Press("OnboardingDoneButton"));
    Press("OnboardingDoneButton");
    Onboarding().OnBoardingCompleted();
    Run(1.0);
    EXPECT_EQ(engine::Scenes().ActiveSceneIndex(), wagtide::kMainSceneIndex);
    const auto disk = SaveOnDisk();
    ASSERT_TRUE(disk.PlayerPuppies.has_value());
    ASSERT_EQ(disk.PlayerPuppies->size(), 1u);
    EXPECT_EQ(disk.PlayerPuppies->front().puppyId, 2);
    EXPECT_EQ(disk.PlayerPuppies->front().puppyName, "");
    EXPECT_EQ(disk.PlayerPuppies->front().puppyType, wagtide::PuppyType::Player);
}

TEST_F(OnBoardingTest,
       LeavingBeforeTheEndChoosesAgainNextTimeAndAChosenPuppyGoesStraightToTheBoard) {
    EXPECT_TRUE(SaveOnDisk().TermsAndPrivacyPolicyAccepted) << "the terms stay accepted";
    EXPECT_FALSE(SaveOnDisk().PlayerPuppies.has_value() && !SaveOnDisk().PlayerPuppies->empty());
    OpenLoadingScene();
    Run(3.0);
    EXPECT_TRUE(Shown("OnboardingStart")) << "no puppy yet: the choice comes again";
    ChooseStarterPuppy("Biscuit");
    EXPECT_EQ(SaveOnDisk().PlayerPuppies->front().puppyName, "Biscuit");
    OpenLoadingScene();
    Run(3.0);
    EXPECT_FALSE(Shown("OnboardingStart"));
    EXPECT_EQ(engine::Scenes().ActiveSceneIndex(), wagtide::kMainSceneIndex);
}

}  // namespace
