#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/services/FakeAdsService.h"
#include "engine/ui/Button.h"
#include "game/ads/AdsInitializer.h"
#include "game/ads/AdsManager.h"
#include "game/ads/DesktopAdsService.h"
#include "game/purchases/InAppManager.h"

namespace {

using namespace wagtide;
using engine::AdShowCompletion;

// The ads manager on a scene with its initialiser, an in-app manager for the flag, and rewards
// that count what they were given.
class AdsManagerTest : public ::testing::Test {
  protected:
    AdsManagerTest() {
        auto* root = engine::SceneObject::Create("managers");
        initializer = root->CreateChild("init")->AddComponent<AdsInitializer>();
        initializer->adsService = &service;
        inApp = root->CreateChild("in-app")->AddComponent<InAppManager>();
        inApp->reloadScene = [] {};
        ads = root->CreateChild("ads")->AddComponent<AdsManager>(&service, initializer);
        rewards.energyAdCompleted = [this] { ++granted["energy"]; };
        rewards.puppyQuestResetAdWatchCompleted = [this] { ++granted["quest"]; };
        rewards.dailyShopOfferAdCompleted = [this] { ++granted["deal"]; };
        rewards.doubleRewardClaim = [this] { ++granted["wheel"]; };
        rewards.checkWheel = [this] { ++wheelChecks; };
    }
    ~AdsManagerTest() override { engine::Scenes().Reset(); }

    void StartService() {
        ads->LoadAdsManager({.rewards = rewards, .inAppManager = inApp});
        initializer->InitializeAds();
        service.CompleteInitialization();
    }

    engine::FakeAdsService service;
    AdsInitializer* initializer = nullptr;
    InAppManager* inApp = nullptr;
    AdsManager* ads = nullptr;
    AdRewards rewards;
    std::map<std::string, int> granted;
    int wheelChecks = 0;
    engine::LogCapture log;
};

TEST_F(AdsManagerTest, ThePlacementsLoadOnceTheServiceIsUpInTheirOrder) {
    ads->LoadAdsManager({.rewards = rewards, .inAppManager = inApp});
    EXPECT_EQ(service.LoadCount("EnergyAD_Android"), 0) << "nothing before the service is up";
    initializer->InitializeAds();
    EXPECT_EQ(service.GameId(), initializer->_androidGameId);
    service.CompleteInitialization();
    std::vector<std::string> loads;
    for (const auto& call : service.Calls()) {
        if (call.what == "load") loads.push_back(call.id);
    }
    EXPECT_EQ(loads,
              (std::vector<std::string>{"DoubleWheelReward_Android", "EnergyAD_Android",
                                        "PuppyQuestReset_Android", "DailyDealPurchase_Android"}));
}

struct ShowCase {
    AddType type;
    const char* placement;
    const char* reward;
};

// Ties each ad type to its placement id and to the key its reward uses in granted. A new row needs
// a matching callback in the fixture, or its count stays at zero.
const ShowCase kShows[] = {{AddType::EnergyReward, "EnergyAD_Android", "energy"},
                           {AddType::PuppyQuestReset, "PuppyQuestReset_Android", "quest"},
                           {AddType::DailyDealPurchase, "DailyDealPurchase_Android", "deal"},
                           {AddType::DoubleWheelReward, "DoubleWheelReward_Android", "wheel"}};

// Runs every placement through all three endings. One grant after three shows means the skipped
// and unknown endings gave nothing.
TEST_F(AdsManagerTest, OnlyAWatchedAdGrantsAndEveryEndingLoadsThePlacementAgain) {
    StartService();
    for (const ShowCase& c : kShows) {
        SCOPED_TRACE(c.placement);
        for (AdShowCompletion completion :
             {AdShowCompletion::Skipped, AdShowCompletion::Unknown, AdShowCompletion::Completed}) {
            // Answers the load still outstanding: the one from start-up on the first pass, the one
            // requested by the previous ending on later passes.
            service.FinishLoad(c.placement);
            // Taken just before the show so that the rise of one belongs to this ending. A
            // placement starts at one load and has four after its three endings.
            const int loadsBefore = service.LoadCount(c.placement);
            ads->ShowAd(c.type);
            // The manager borrows the in-app flag while an ad is on screen, and each completion,
            // whatever its kind, must lower it again.
            EXPECT_TRUE(inApp->storePurchaseInAction);
            ASSERT_TRUE(service.CompleteShow(c.placement, completion));
            EXPECT_FALSE(inApp->storePurchaseInAction);
            EXPECT_EQ(service.LoadCount(c.placement), loadsBefore + 1);
        }
        EXPECT_EQ(granted[c.reward], 1) << "only the completed show grants";
    }
    // A failed show also loads again, so the offer keeps working for the rest of the run.
    ads->ShowAd(AddType::EnergyReward);
    // Counted after ShowAd, so the extra load can only come from the failure.
    const int loads = service.LoadCount("EnergyAD_Android");
    service.FailShow("EnergyAD_Android", engine::AdShowError::NotReady, "none");
    EXPECT_EQ(service.LoadCount("EnergyAD_Android"), loads + 1);
    // Unlike the three completions, a failed show leaves the flag raised. The energy count stays
    // at the one grant from the loop above.
    EXPECT_TRUE(inApp->storePurchaseInAction);
    EXPECT_TRUE(log.Contains("Error showing Ad Unit EnergyAD_Android: NotReady - none"));
    EXPECT_EQ(granted["energy"], 1);
}

// The counter follows the rule step by step: the energy ad's load leaves it at 0, the wheel ad's
// load makes it 1, and a failed load of the unrelated quest placement makes it 2.
TEST_F(AdsManagerTest, TheWheelIsCheckedWhenItsAdLoadsAndWhenAnyLoadFails) {
    StartService();
    service.FinishLoad("EnergyAD_Android");
    EXPECT_EQ(wheelChecks, 0);
    service.FinishLoad("DoubleWheelReward_Android");
    EXPECT_EQ(wheelChecks, 1);
    service.FailLoad("PuppyQuestReset_Android", engine::AdLoadError::NoFill, "empty");
    EXPECT_EQ(wheelChecks, 2);
    EXPECT_TRUE(inApp->storePurchaseInAction);
    EXPECT_TRUE(log.Contains("Error loading Ad Unit PuppyQuestReset_Android: NoFill - empty"));
}

TEST_F(AdsManagerTest, AskingBeforeTheServiceIsUpGrantsNothing) {
    ads->LoadAdsManager({.rewards = rewards, .inAppManager = inApp});
    ads->ShowAd(AddType::EnergyReward);
    EXPECT_EQ(service.ShowCount("EnergyAD_Android"), 0);
    EXPECT_TRUE(granted.empty());
    EXPECT_TRUE(inApp->storePurchaseInAction);
    EXPECT_THROW((void)ads->GetAddPlacementId(static_cast<AddType>(9)), std::out_of_range);
}

// The pause and focus messages imitate the player switching away and back while the ad is open. A
// counting reload function replaces the fixture's empty one to show that the scene survives, and
// the reward must still arrive afterwards.
TEST_F(AdsManagerTest, TheRewardArrivesAfterThePlayerLeftAndCameBackDuringTheAd) {
    int reloads = 0;
    inApp->reloadScene = [&] { ++reloads; };
    StartService();
    service.FinishLoad("EnergyAD_Android");
    ads->ShowAd(AddType::EnergyReward);
    engine::Scenes().BroadcastPause(true);
    engine::Scenes().BroadcastFocus(false);
    engine::Scenes().BroadcastPause(false);
    engine::Scenes().BroadcastFocus(true);
    EXPECT_EQ(reloads, 0) << "an ad under way keeps the scene";
    service.CompleteShow("EnergyAD_Android");
    EXPECT_EQ(granted["energy"], 1);
}

// Destroys the manager while its ad is showing. The frame is ended so that the destruction has
// taken effect before the answer comes, and the false result means nobody was there to receive it.
TEST_F(AdsManagerTest, AManagerThatIsGoneHearsNoLateAnswer) {
    StartService();
    ads->ShowAd(AddType::EnergyReward);
    ads->Object().Destroy();
    engine::Scenes().EndOfFrame();
    EXPECT_FALSE(service.CompleteShow("EnergyAD_Android"));
}

// The desktop build's ad service: answers on later frames, an ad screen that counts down.
class DesktopAdsTest : public ::testing::Test {
  protected:
    ~DesktopAdsTest() override { engine::Scenes().Reset(); }

    // Takes all three listener roles and writes every answer into one list, so a single comparison
    // checks both content and order across them. Failed loads and shows keep the error name and
    // drop the message; a failed initialisation keeps its message.
    struct Listener : engine::AdsInitializationListener,
                      engine::AdLoadListener,
                      engine::AdShowListener {
        void OnAdsInitialized() override { events.push_back("up"); }
        void OnAdsInitializationFailed(engine::AdsInitializationError,
                                       const std::string& m) override {
            events.push_back("down: " + m);
        }
        void OnAdLoaded(const std::string& id) override { events.push_back("loaded " + id); }
        void OnAdLoadFailed(const std::string& id, engine::AdLoadError e,
                            const std::string&) override {
            events.push_back("no fill " + id + " " + std::string(engine::ErrorName(e)));
        }
        void OnAdShowFailed(const std::string& id, engine::AdShowError e,
                            const std::string&) override {
            events.push_back("show failed " + id + " " + std::string(engine::ErrorName(e)));
        }
        void OnAdShowComplete(const std::string& id, engine::AdShowCompletion c) override {
            events.push_back("done " + id + " " + std::string(engine::CompletionName(c)));
        }
        std::vector<std::string> events;
    };

    // Returns null when the object is missing, inactive or has no button, so a null check covers a
    // button that is hidden as well as one never made.
    engine::Button* ScreenButton(const char* name) {
        engine::SceneObject* found = engine::Scenes().FindByName(name);
        return found && found->ActiveInHierarchy() ? found->GetComponent<engine::Button>()
                                                   : nullptr;
    }

    // A fixed seed keeps the service's random choices the same from run to run.
    engine::SeededRandom random{7};
    Listener listener;
};

// Walks through the refusals first, then a skipped ad, then a watched one. Every answer needs an
// Advance after the request, so the short steps of 0.1 only deliver what is pending.
TEST_F(DesktopAdsTest, AShownAdCountsDownOffersASkipAndGrantsOnlyWhenWatched) {
    DesktopAdsSettings settings;
    settings.adSeconds = 6;
    settings.skipAfterSeconds = 3;
    DesktopAdsService ads(settings, random);
    ads.Initialize("game", true, &listener);
    // Asked before the first Advance, while initialisation is still pending, so it is refused as
    // NotInitialized. The later request for b comes once the service is up but without a load, and
    // gets NotReady instead.
    ads.Show("a", &listener);
    ads.Advance(0.5f);
    ads.Load("a", &listener);
    ads.Advance(1.0f);
    ads.Show("b", &listener);
    ads.Advance(0.1f);
    EXPECT_EQ(listener.events, (std::vector<std::string>{"up", "show failed a NotInitialized",
                                                         "loaded a", "show failed b NotReady"}));
    listener.events.clear();

    ads.Show("a", &listener);
    ASSERT_TRUE(ads.Showing());
    EXPECT_FALSE(ads.Loaded("a")) << "a shown ad is used up";
    EXPECT_EQ(ScreenButton("AdSkipButton"), nullptr);
    // 3.1 seconds is past the skip time of 3 but short of the full 6, so only the skip button may
    // be there.
    ads.Advance(3.1f);
    ASSERT_NE(ScreenButton("AdSkipButton"), nullptr);
    EXPECT_EQ(ScreenButton("AdCloseButton"), nullptr);
    ScreenButton("AdSkipButton")->Click();
    ads.Advance(0.1f);
    EXPECT_FALSE(ads.Showing());
    EXPECT_EQ(listener.events, (std::vector<std::string>{"done a Skipped"}));

    listener.events.clear();
    // The skipped show used up the ad, so it has to be loaded again before the next one.
    ads.Load("a", &listener);
    ads.Advance(1.0f);
    ads.Show("a", &listener);
    // 6.5 seconds passes the full 6, and closing from then on counts as Completed.
    ads.Advance(6.5f);
    ASSERT_NE(ScreenButton("AdCloseButton"), nullptr);
    ScreenButton("AdCloseButton")->Click();
    ads.Advance(0.1f);
    EXPECT_EQ(listener.events, (std::vector<std::string>{"loaded a", "done a Completed"}));
}

// Covers the two ways of having no ads: a service that never comes up, and one that comes up but
// cannot fill a request.
TEST_F(DesktopAdsTest, SwitchedOffOrWithoutFillTheServiceSaysSo) {
    DesktopAdsSettings off;
    off.available = false;
    DesktopAdsService none(off, random);
    none.Initialize("game", false, &listener);
    none.Advance(1.0f);
    EXPECT_EQ(listener.events, (std::vector<std::string>{"down: advertisements are switched off"}));
    EXPECT_FALSE(none.IsInitialized());

    listener.events.clear();
    DesktopAdsSettings empty;
    // A rate of 1 makes the load fail without depending on the seed.
    empty.loadFailureRate = 1.0f;
    DesktopAdsService dry(empty, random);
    dry.Initialize("game", false, &listener);
    dry.Advance(0.5f);
    dry.Load("a", &listener);
    dry.Advance(1.0f);
    EXPECT_EQ(listener.events, (std::vector<std::string>{"up", "no fill a NoFill"}));
}

}  // namespace
