#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/analytics/LocalAnalyticsService.h"
#include "game/analytics/SaveAnalytics.h"
#include "game/save/JsonPlayerDataManager.h"
#include "support/TempDir.h"

namespace {

using wagtide::LocalAnalyticsService;

class LocalAnalyticsServiceTest : public ::testing::Test {
  protected:
    testsupport::TempDir dir{"wagtide-analytics"};
    engine::ManualClock clock{1767225600.0, 0};
};

// Follows one purchase from the save through ConnectAnalytics into the file. The event's name
// becomes the purchaseId parameter, while its type decides the name it is recorded under.
TEST_F(LocalAnalyticsServiceTest, ThePurchaseEventOfTheSaveReachesTheFileAndOutlivesTheRun) {
    {
        // Lives in an inner block so that the first service is gone before the next run reads the
        // folder. It is declared before the save, which is given a pointer to it, and so outlives
        // it.
        LocalAnalyticsService analytics(dir.Path(), clock);
        analytics.Start("production");
        engine::Files files(dir / "persistent", dir / "resources");
        engine::SeededRandom random{1};
        wagtide::JsonPlayerDataManager save(files, clock, random);
        save.LoadJsonFiles();
        wagtide::ConnectAnalytics(save, &analytics);
        wagtide::CustomAnalyticsEventType purchase;
        purchase.EventName = "wagtide_gems_pouch";
        purchase.EventDate = 1767225600;
        save.AddEvent(wagtide::CustomAnalyticsEventTypes::InAppPurchase, purchase);
    }
    LocalAnalyticsService nextRun(dir.Path(), clock);
    const auto events = nlohmann::json::parse(nextRun.UnsentEventsJson());
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["name"], "inAppPurchase");
    EXPECT_EQ(events[0]["parameters"]["purchaseId"], "wagtide_gems_pouch");
    EXPECT_EQ(events[0]["time"], 1767225600);
    EXPECT_EQ(events[0]["environment"], "production");
}

TEST_F(LocalAnalyticsServiceTest, SentEventsAreNotSentAgainAndTheFileStaysBounded) {
    LocalAnalyticsService analytics(dir.Path(), clock);
    analytics.RecordEvent("first", {{"level", std::int64_t{2}}});
    analytics.MarkSent();
    EXPECT_EQ(analytics.UnsentEventsJson(), "[]");
    // Records 20 events more than fit, numbered from 0 to kMaxEvents + 19. The count must stop at
    // the bound with the newest still last, so earlier events make room.
    for (std::size_t i = 0; i < LocalAnalyticsService::kMaxEvents + 20; ++i) {
        analytics.RecordEvent("step", {{"n", static_cast<std::int64_t>(i)}});
    }
    EXPECT_EQ(analytics.UnsentCount(), LocalAnalyticsService::kMaxEvents);
    LocalAnalyticsService reread(dir.Path(), clock);
    const auto events = nlohmann::json::parse(reread.UnsentEventsJson());
    ASSERT_EQ(events.size(), LocalAnalyticsService::kMaxEvents);
    EXPECT_EQ(events.back()["parameters"]["n"], LocalAnalyticsService::kMaxEvents + 19);
}

TEST_F(LocalAnalyticsServiceTest, ABrokenFileIsLoggedAndANewOneStarted) {
    const std::string broken[] = {
        "{\"events\": [",
        // An event nested far too deep: refused before it is parsed, never written back.
        "{\"events\": [{\"x\": " + std::string(100000, '[') + std::string(100000, ']') + "}]}",
    };
    for (const std::string& text : broken) {
        // The temporary stream closes at the end of this statement, so the whole text is on disk
        // before the service opens the file. It also replaces what the previous round left.
        std::ofstream(dir / LocalAnalyticsService::kFileName) << text;
        // The capture must exist before the service, whose constructor reads the file and logs the
        // error.
        engine::LogCapture log;
        LocalAnalyticsService analytics(dir.Path(), clock);
        EXPECT_TRUE(log.ContainsError("analytics: unreadable"));
        analytics.RecordEvent("after");
        // The first service is still alive here, so the event must have been written by
        // RecordEvent itself. A count of 1 shows that nothing was carried over from the broken
        // text.
        EXPECT_EQ(LocalAnalyticsService(dir.Path(), clock).UnsentCount(), 1u);
    }
}

TEST_F(LocalAnalyticsServiceTest, ASentCountOfTheWrongKindSendsEveryEventAgain) {
    const struct {
        const char* sent;
        std::size_t unsent;
    } cases[] = {{"1", 1}, {"7", 0}, {"-1", 2}, {"1e300", 2}, {"\"one\"", 2}, {"1.5", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sent);
        std::ofstream(dir / LocalAnalyticsService::kFileName)
            << "{\"sent\": " << c.sent << R"(, "events": [{"name": "a"}, {"name": "b"}]})";
        LocalAnalyticsService analytics(dir.Path(), clock);
        EXPECT_EQ(analytics.UnsentCount(), c.unsent);
    }
}

}  // namespace
