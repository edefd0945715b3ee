#include <gtest/gtest.h>

#include "ServiceFixture.h"
#include "engine/scene/SceneObject.h"
#include "engine/web/CurlWeb.h"
#include "game/services/FormEndpoint.h"
#include "game/services/StatisticsUploadManager.h"

namespace {

using servicestest::ServiceFixture;

class StatisticsUploadTest : public ServiceFixture {
  protected:
    wagtide::StatisticsUploadManager& Uploader(const std::string& base, const std::string& probe) {
        return *engine::SceneObject::Create("uploader")
                    ->AddComponent<wagtide::StatisticsUploadManager>(
                        wagtide::StatisticsUploadManager::Links{.jsonPlayerDataManager = save,
                                                                .web = web,
                                                                .random = random,
                                                                .contentServerBaseAddress = base,
                                                                .probeAddress = probe});
    }
    // Runs one upload to its last log line.
    void Upload(wagtide::StatisticsUploadManager& uploader) {
        uploader.UploadStats();
        ASSERT_TRUE(RunFrames(web, [&] { return web.PendingCount() == 0; }));
        RunFrames(
            web, [] { return false; }, std::chrono::milliseconds(30));
    }

    engine::CurlWeb web;
};

TEST_F(StatisticsUploadTest, AFirstUploadGivesTheRecordItsIdAndTagsTheSnapshotWithIt) {
    auto server = StartServer();
    save.GetJsonPlayerData().UserRecovery.reset();
    // Must be taken before the upload, which writes the new id into the same record.
    const std::string snapshot = wagtide::PlayerDataToJson(save.GetJsonPlayerData());
    engine::LogCapture log;
    Upload(Uploader(server->BaseUrl(), server->BaseUrl() + "probe"));

    for (const char* line : {"upload stats 1", "upload stats 3", "Form upload complete!"})
        EXPECT_EQ(log.Count(line), 1) << line;
    const auto id = save.GetJsonPlayerData().UserRecovery;
    ASSERT_TRUE(id.has_value());
    ASSERT_FALSE(id->empty());
    // Digits only and below 2000000, so an id has at most seven digits.
    EXPECT_EQ(id->find_first_not_of("0123456789"), std::string::npos) << *id;
    EXPECT_LT(std::stol(*id), 2000000);
    EXPECT_EQ(SavedRecord().UserRecovery, id) << "the new id is on file";

    const auto stored = StoredUploads();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].deviceId, *id + std::string(wagtide::DeviceTag::kDesktop));
    // The snapshot was taken before the id was made.
    EXPECT_EQ(stored[0].event, snapshot);
    // The search text leaves out the closing quote, so it also finds a value that merely starts
    // with the new id.
    EXPECT_EQ(stored[0].event.find("\"userRecovery\":\"" + *id), std::string::npos);
}

TEST_F(StatisticsUploadTest, APlayerWhoBoughtSomethingIsTaggedAsSuch) {
    auto server = StartServer();
    // With an id already set, the upload leaves the record unchanged, which is why the event can
    // be compared below with JSON made afterwards.
    save.GetJsonPlayerData().UserRecovery = "4242";
    save.GetJsonPlayerData().InAppPurchases =
        std::vector<wagtide::CustomAnalyticsEventType>{{1767225600, "gems_small"}};
    Upload(Uploader(server->BaseUrl(), server->BaseUrl() + "probe"));

    const auto stored = StoredUploads();
    ASSERT_EQ(stored.size(), 1u);
    // Written out in full instead of built from the tag constants, so a change in their spacing
    // shows up here.
    EXPECT_EQ(stored[0].deviceId, "4242 _Desktop_  _ IAP PURCHASED ");
    EXPECT_EQ(stored[0].event, wagtide::PlayerDataToJson(save.GetJsonPlayerData()));
    EXPECT_EQ(save.GetJsonPlayerData().UserRecovery, "4242") << "an id, once set, stays";
}

TEST_F(StatisticsUploadTest, WithoutAConnectionOnlyTheNoConnectionLineIsWritten) {
    auto server = StartServer();
    engine::LogCapture log;
    // The upload address works and only the probe address is dead, so it is the failed probe that
    // stops the upload.
    Upload(Uploader(server->BaseUrl(), "http://127.0.0.1:9/probe"));
    EXPECT_EQ(log.Count("upload stats 1"), 1);
    EXPECT_EQ(log.Count("error uploading, no connection"), 1);
    EXPECT_EQ(log.Count("upload stats 3"), 0);
    EXPECT_TRUE(StoredUploads().empty());
}

TEST_F(StatisticsUploadTest, AForeignAnswerPageStopsTheUploadBeforeItIsSent) {
    auto server = StartServer();
    engine::LogCapture log;
    // A page that answers but is not the probe page (a sign-in page would do the same).
    Upload(Uploader(server->BaseUrl(),
                    server->BaseUrl() + "wagtidejsons/1.1.1/list_last_updates.json"));
    // The probe request was answered, by the same server the upload would go to, so it is the
    // content of the page that stops it.
    EXPECT_EQ(log.Count("upload stats 2"), 1);
    EXPECT_EQ(log.Count("upload stats 3"), 0);
    EXPECT_TRUE(StoredUploads().empty());
}

TEST_F(StatisticsUploadTest, ARefusedPostIsLoggedAsAnErrorAndNotAsComplete) {
    // The server takes the probe but refuses an upload over its size limit.
    auto server = StartServer({"--max-upload-bytes", "64"});
    engine::LogCapture log;
    Upload(Uploader(server->BaseUrl(), server->BaseUrl() + "probe"));
    EXPECT_EQ(log.Count("upload stats 3"), 1);
    EXPECT_EQ(log.Count("Form upload complete!"), 0);
    // Matches a status in the 400 range without fixing which one.
    EXPECT_TRUE(log.ContainsError("HTTP 4"));
    EXPECT_TRUE(StoredUploads().empty());
}

}  // namespace
