#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/services/FakeAdsService.h"
#include "engine/services/FakePurchaseService.h"
#include "engine/services/RecordingAnalytics.h"
#include "engine/services/RecordingNotifications.h"

namespace {

// Hears every ads callback as a line.
struct AdsTrace : engine::AdsInitializationListener,
                  engine::AdLoadListener,
                  engine::AdShowListener {
    std::vector<std::string> lines;
    void OnAdsInitialized() override { lines.push_back("initialized"); }
    void OnAdsInitializationFailed(engine::AdsInitializationError e,
                                   const std::string& m) override {
        lines.push_back("init failed " + std::string(engine::ErrorName(e)) + " " + m);
    }
    void OnAdLoaded(const std::string& p) override { lines.push_back("loaded " + p); }
    void OnAdLoadFailed(const std::string& p, engine::AdLoadError e,
                        const std::string& m) override {
        lines.push_back("load failed " + p + " " + std::string(engine::ErrorName(e)) + " " + m);
    }
    void OnAdShowStarted(const std::string& p) override { lines.push_back("started " + p); }
    void OnAdShowFailed(const std::string& p, engine::AdShowError e,
                        const std::string& m) override {
        lines.push_back("show failed " + p + " " + std::string(engine::ErrorName(e)) + " " + m);
    }
    void OnAdShowComplete(const std::string& p, engine::AdShowCompletion c) override {
        lines.push_back("complete " + p + " " + std::string(engine::CompletionName(c)));
    }
};

TEST(FakeAdsServiceTest, RecordsCallsAndAnswersOnlyWhenTold) {
    engine::FakeAdsService ads;
    AdsTrace trace;
    ads.Initialize("1234567", true, &trace);
    EXPECT_FALSE(ads.IsInitialized());
    EXPECT_TRUE(ads.CompleteInitialization());
    EXPECT_TRUE(ads.IsInitialized());
    EXPECT_EQ(ads.GameId(), "1234567");
    EXPECT_TRUE(ads.TestMode());

    ads.Load("EnergyAD_Android", &trace);
    ads.Load("DoubleWheelReward_Android", &trace);
    EXPECT_TRUE(ads.FinishLoad("EnergyAD_Android"));
    EXPECT_TRUE(ads.FailLoad("DoubleWheelReward_Android", engine::AdLoadError::NoFill, "none"));
    EXPECT_FALSE(ads.FinishLoad("EnergyAD_Android"));  // nothing pending any more

    ads.Show("EnergyAD_Android", &trace);
    EXPECT_TRUE(ads.HasPendingShow("EnergyAD_Android"));
    EXPECT_TRUE(ads.CompleteShow("EnergyAD_Android", engine::AdShowCompletion::Skipped));
    ads.Show("EnergyAD_Android", &trace);
    EXPECT_TRUE(ads.FailShow("EnergyAD_Android", engine::AdShowError::NotReady, "later"));

    EXPECT_EQ(trace.lines, (std::vector<std::string>{
                               "initialized", "loaded EnergyAD_Android",
                               "load failed DoubleWheelReward_Android NoFill none",
                               "started EnergyAD_Android", "complete EnergyAD_Android Skipped",
                               "show failed EnergyAD_Android NotReady later"}));
    EXPECT_EQ(ads.LoadCount("EnergyAD_Android"), 1);
    EXPECT_EQ(ads.ShowCount("EnergyAD_Android"), 2);
}

TEST(FakeAdsServiceTest, AutoRespondSucceedsAtOnceOnceInitialised) {
    engine::FakeAdsService ads;
    AdsTrace trace;
    ads.SetAutoRespond(true);
    ads.Initialize("id", false, &trace);
    ads.Load("p", &trace);
    ads.Show("p", &trace);
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"initialized", "loaded p", "started p",
                                                     "complete p Completed"}));
}

// Answers purchases like a store manager: records what it got.
struct PurchaseTrace : engine::PurchaseListener {
    std::vector<std::string> lines;
    engine::PurchaseProcessingResult answer = engine::PurchaseProcessingResult::Complete;
    void OnPurchasesInitialized() override { lines.push_back("initialized"); }
    void OnPurchasesInitializationFailed(engine::PurchasesInitializationFailure f,
                                         const std::optional<std::string>& m) override {
        lines.push_back("init failed " + std::string(engine::FailureName(f)) + " " +
                        m.value_or("-"));
    }
    engine::PurchaseProcessingResult ProcessPurchase(const engine::Product& p) override {
        lines.push_back("purchased " + p.id);
        return answer;
    }
    void OnPurchaseFailed(const engine::Product& p, engine::PurchaseFailureReason r) override {
        lines.push_back("failed " + p.id + " " + std::string(engine::FailureName(r)));
    }
};

TEST(FakePurchaseServiceTest, OffersOnlyCatalogueProductsTheStoreKnows) {
    engine::FakePurchaseService store;
    store.SetStoreProduct("gems_2", "1,99 €");
    store.SetStoreProduct("gems_3", "4,99 €", false);
    store.SetStoreProduct("not_in_catalogue", "9,99 €");
    PurchaseTrace trace;
    store.Initialize({{"gems_1"}, {"gems_2"}, {"gems_3"}}, &trace);
    EXPECT_FALSE(store.FindProduct("gems_2").has_value());  // not before initialisation
    store.CompleteInitialization();

    auto products = store.Products();
    ASSERT_EQ(products.size(), 2u);
    EXPECT_EQ(products[0].id, "gems_2");
    EXPECT_EQ(products[0].localizedPriceString, "1,99 €");
    EXPECT_FALSE(store.FindProduct("gems_3")->availableToPurchase);
    EXPECT_FALSE(store.FindProduct("gems_1").has_value());
    EXPECT_FALSE(store.FindProduct("not_in_catalogue").has_value());
}

TEST(FakePurchaseServiceTest, ApprovesAndFailsPurchasesInOrder) {
    engine::FakePurchaseService store;
    store.SetStoreProduct("coins_1", "0,99 €");
    PurchaseTrace trace;
    store.Initialize({{"coins_1"}}, &trace);
    EXPECT_TRUE(store.FailInitialization(engine::PurchasesInitializationFailure::AppNotKnown));
    EXPECT_FALSE(store.IsInitialized());
    store.Initialize({{"coins_1"}}, &trace);
    store.CompleteInitialization();

    store.InitiatePurchase("coins_1");
    store.InitiatePurchase("coins_1");
    EXPECT_EQ(store.PendingPurchases().size(), 2u);
    EXPECT_TRUE(store.ApprovePurchase());
    EXPECT_TRUE(store.FailPurchase(engine::PurchaseFailureReason::UserCancelled));
    EXPECT_FALSE(store.ApprovePurchase());
    EXPECT_EQ(trace.lines,
              (std::vector<std::string>{"init failed AppNotKnown -", "initialized",
                                        "purchased coins_1", "failed coins_1 UserCancelled"}));
    ASSERT_EQ(store.Processed().size(), 1u);
    EXPECT_EQ(store.Processed()[0].second, engine::PurchaseProcessingResult::Complete);
    EXPECT_EQ(store.InitializeCount(), 2);
}

TEST(RecordingAnalyticsTest, KeepsEventsWithTheirParameters) {
    engine::RecordingAnalytics analytics;
    analytics.Start("production");
    analytics.CheckRequiredConsents();
    analytics.RecordEvent("TutorialStepCompletedPart3");
    analytics.RecordEvent("inAppPurchase", {{"purchaseId", std::string("gems_1")}});
    analytics.RecordEvent("PlayerLevel", {{"level", std::int64_t{4}}, {"first", true}});
    EXPECT_EQ(analytics.Environments(), (std::vector<std::string>{"production"}));
    EXPECT_EQ(analytics.ConsentChecks(), 1);
    EXPECT_EQ(analytics.Count("inAppPurchase"), 1);
    EXPECT_EQ(analytics.Events()[1].Parameter("purchaseId"), "gems_1");
    EXPECT_EQ(analytics.Events()[2].Parameter("level"), "4");
    EXPECT_EQ(analytics.Events()[2].Parameter("first"), "true");
    EXPECT_FALSE(analytics.Events()[0].Parameter("purchaseId").has_value());
}

TEST(RecordingNotificationsTest, SchedulesOnChannelsAndCancelsAll) {
    engine::RecordingNotifications notifications;
    notifications.RegisterChannel({"default_channel", "Default Channel",
                                   "For generic notifications",
                                   engine::NotificationImportance::Default});
    ASSERT_EQ(notifications.Channels().size(), 1u);
    EXPECT_EQ(static_cast<int>(notifications.Channels()[0].importance), 3);

    int first = notifications.Schedule(
        {"Energy full", "Come back", "app_icon_small", "puppy3", 1767229200}, "default_channel");
    int second = notifications.Schedule({"Again", "", "app_icon_small", "puppy3", 1767232800},
                                        "default_channel");
    EXPECT_NE(first, second);
    ASSERT_EQ(notifications.ScheduledNotifications().size(), 2u);
    EXPECT_EQ(notifications.ScheduledNotifications()[0].notification.largeIcon, "puppy3");
    EXPECT_EQ(notifications.ScheduledNotifications()[0].notification.fireTime, 1767229200);

    notifications.CancelAll();
    EXPECT_TRUE(notifications.ScheduledNotifications().empty());
    EXPECT_EQ(notifications.CancelAllCount(), 1);

    engine::LogCapture log;
    notifications.Schedule({"x", "y", "a", "b", 0}, "other_channel");
    EXPECT_TRUE(log.ContainsError("other_channel"));
}

}  // namespace
