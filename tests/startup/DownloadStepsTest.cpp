#include <gtest/gtest.h>

#include <string>

#include "DeviceFixture.h"
#include "engine/core/Log.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/web/FakeWeb.h"
#include "game/save/BaseUrls.h"
#include "game/services/InternetCheck.h"
#include "game/startup/DownloadJsonStringFromWeb.h"
#include "game/startup/MergeItemsJsonDownloader.h"
#include "game/startup/NoImageJsonDownloader.h"
#include "game/startup/StoredManifest.h"

namespace {

using deliverytest::DeviceFixture;
using wagtide::InternetCheck;

const std::string kBase = "https://content.test/";
const std::string kProbe = kBase + "probe";

engine::PageStart Page(long status, std::string text) {
    engine::PageStart page;
    page.answered = true;
    page.status = status;
    page.text = std::move(text);
    return page;
}

TEST(InternetCheckTest, ReturnsTheFirst80CharactersPaddedOnlyForStatus200To298) {
    struct Case {
        const char* what;
        engine::PageStart page;
        std::string expected;
    };
    const std::string marker = "<html itemtype=\"https://schema.org/WebPage\">";
    const Case cases[] = {
        {"short page", Page(200, "abc"), "abc" + std::string(77, '\0')},
        {"empty page", Page(204, ""), std::string(80, '\0')},
        {"long page", Page(200, marker + std::string(200, 'x')),
         marker + std::string(80 - marker.size(), 'x')},
        {"status 298", Page(298, "ok"), "ok" + std::string(78, '\0')},
        {"status 299", Page(299, "ok"), ""},
        {"status 199", Page(199, "ok"), ""},
        {"status 404", Page(404, "missing"), ""},
        {"no answer", engine::PageStart{}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine::FakeWeb web;
        web.SetPageStart(kProbe, c.page);
        InternetCheck check(web, kProbe);
        EXPECT_EQ(check.GetHtmlFromUri(kProbe), c.expected);
    }
}

TEST(InternetCheckTest, CountsCharactersNotBytesAndDropsACharacterCutByTheReadLimit) {
    engine::FakeWeb web;
    std::string dogs;
    for (int i = 0; i < 100; ++i) dogs += "🐶";                 // four bytes each
    web.SetPageStart(kProbe, Page(200, dogs.substr(0, 318)));  // the read limit cut the 80th
    InternetCheck check(web, kProbe);
    std::string result = check.GetHtmlFromUri(kProbe);
    EXPECT_EQ(result.substr(0, 79 * 4), dogs.substr(0, 79 * 4));
    EXPECT_EQ(result.substr(79 * 4), std::string(1, '\0'));
    EXPECT_TRUE(InternetCheck::HasProbeMarker("x schema.org/WebPage"));
    EXPECT_EQ(InternetCheck::DefaultProbeAddress(wagtide::BaseUrls(kBase)), kProbe);
}

TEST(DownloadJsonStringFromWebTest, GivesTheBodyOrTheFailureMarker) {
    struct Case {
        const char* what;
        bool connectionError;
        long status;
        std::string body;
        std::string expected;
        std::string logged;
    };
    const Case cases[] = {
        {"body", false, 200, "{\"a\":1}", "{\"a\":1}", ""},
        {"server error", false, 500, "oops", "EmptyWebUrl", "HTTP 500"},
        {"not found", false, 404, "", "EmptyWebUrl", "HTTP 404"},
        {"empty body", false, 200, "", "EmptyWebUrl", "empty answer"},
        {"refused", true, 0, "", "EmptyWebUrl", "connection refused"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DeviceFixture device;
        engine::FakeWeb web;
        const std::string url = kBase + "file.json";
        if (c.connectionError) {
            web.SetConnectionError(url);
        } else {
            web.SetAnswer(url, c.status, c.body);
        }
        engine::LogCapture log;
        wagtide::DownloadJsonStringFromWeb download(web);
        download.jsonString = "left over";
        engine::Routines().Start(download.DownloadJsonStringFromUrl(url));
        EXPECT_EQ(download.jsonString, "");  // empty while the fetch runs
        ASSERT_TRUE(device.RunFrames(web, [&] { return !download.jsonString.empty(); }));
        EXPECT_EQ(download.jsonString, c.expected);
        if (!c.logged.empty()) {
            EXPECT_TRUE(log.ContainsError(c.logged));
        }
    }
}

// One download step of a downloader, run to its end.
class DownloadStepTest : public ::testing::Test {
  protected:
    void SetUp() override {
        web.SetPageStart(kProbe, Page(200, "<html>"));
        device.CopyBuiltInToDevice();
    }

    void RunStep(wagtide::WebJsonFilesDownloader& downloader, const std::string& name,
                 const std::string& url) {
        downloader.LoadLocalJsonData(download, name, url, "JsonFiles", check, device.Reader(),
                                     device.Writer());
        ASSERT_TRUE(device.RunFrames(web, [&] { return downloader.finishedDownload; }));
    }

    DeviceFixture device;
    engine::FakeWeb web;
    wagtide::BaseUrls baseUrls{kBase};
    InternetCheck check{web, kProbe};
    wagtide::DownloadJsonStringFromWeb download{web};
};

TEST_F(DownloadStepTest, NoConnectionFinishesAtOnceWithoutFetching) {
    web.SetPageStart(kProbe, engine::PageStart{});
    wagtide::NoImageJsonDownloader downloader;
    engine::LogCapture log;
    const std::string before = device.DeviceText("list_map");
    downloader.LoadLocalJsonData(download, "list_map", baseUrls.mapJsonFileUrl, "JsonFiles", check,
                                 device.Reader(), device.Writer());
    EXPECT_TRUE(downloader.finishedDownload);
    EXPECT_FALSE(downloader.downloadSucceeded);
    EXPECT_TRUE(log.Contains("no internet: " + std::string(kProbe) + " did not answer"));
    EXPECT_TRUE(log.Contains("the game goes on with its stored or built-in content"));
    EXPECT_TRUE(web.RequestedUrls().empty());
    EXPECT_EQ(device.DeviceText("list_map"), before);
}

TEST_F(DownloadStepTest, AServerThatAnswersButNotWithTheProbePageIsNamedNotCalledNoInternet) {
    // What a --server address with the content path already on it reaches: a server, but 404s.
    engine::PageStart notFound;
    notFound.answered = true;
    notFound.status = 404;
    notFound.text = "not found";
    web.SetPageStart(kProbe, notFound);
    wagtide::NoImageJsonDownloader downloader;
    engine::LogCapture log;
    RunStep(downloader, "list_map", baseUrls.mapJsonFileUrl);
    EXPECT_FALSE(downloader.downloadSucceeded);
    EXPECT_FALSE(log.Contains("no internet"));
    EXPECT_TRUE(log.ContainsError("asked " + std::string(kProbe) + " for its probe page, it " +
                                  "answered with status 404"));
    EXPECT_TRUE(log.ContainsError(baseUrls.mapJsonFileUrl));
    EXPECT_TRUE(log.ContainsError("the game goes on with its stored or built-in content"));
    EXPECT_TRUE(web.RequestedUrls().empty());
}

TEST_F(DownloadStepTest, OnlyTheNoImageDownloaderCallsAFailedFetchNoInternet) {
    web.SetAnswer(baseUrls.mapJsonFileUrl, 503, "busy");
    wagtide::NoImageJsonDownloader noImage;
    wagtide::MergeItemsJsonDownloader mergeItems;
    {
        engine::LogCapture log;
        RunStep(noImage, "list_map", baseUrls.mapJsonFileUrl);
        EXPECT_EQ(log.Count("no internet"), 1);
        EXPECT_TRUE(log.ContainsError("HTTP 503"));
    }
    {
        engine::LogCapture log;
        RunStep(mergeItems, "list_map", baseUrls.mapJsonFileUrl);
        EXPECT_EQ(log.Count("no internet"), 0);
        EXPECT_TRUE(log.ContainsError("HTTP 503"));
    }
    EXPECT_FALSE(noImage.downloadSucceeded);
    EXPECT_FALSE(mergeItems.downloadSucceeded);
}

TEST_F(DownloadStepTest, ManifestIsStoredReserializedCompact) {
    web.SetAnswer(baseUrls.wagtideLastUpdateJsonFileUrl, 200,
                  "\n  {\n    \"jsonId\" : \"server\",\n    \"wagtideMapLastUpdate\" : 7\n  }\n\n");
    wagtide::NoImageJsonDownloader downloader;
    RunStep(downloader, "list_last_updates", baseUrls.wagtideLastUpdateJsonFileUrl);
    EXPECT_TRUE(downloader.downloadSucceeded);
    EXPECT_EQ(device.DeviceText("list_last_updates"),
              "{\"jsonId\":\"server\",\"wagtideMapLastUpdate\":7}");
    EXPECT_EQ(wagtide::ReadStoredManifest(device.Reader(), baseUrls).WagtideMapLastUpdate, 7);
}

TEST_F(DownloadStepTest, AFileThatDoesNotFitItsRecordOrTheContentCheckKeepsTheDeviceCopy) {
    auto items = nlohmann::json::parse(
        deliverytest::ReadAll(deliverytest::kBuiltInContent / "list_merge_items.json"));
    auto fewerItems = items;
    fewerItems["mergeItems"].erase(fewerItems["mergeItems"].size() - 1);
    struct Case {
        const char* what;
        std::string body;
        std::string logged;
    };
    const Case cases[] = {
        {"HTML", "<!doctype html><p>maintenance</p>", "cannot be used"},
        {"truncated", items.dump().substr(0, 5000), "cannot be used"},
        {"wrong shape", "{\"mergeItems\": {\"item_id\": 1}}", "cannot be used"},
        {"an array", "[1, 2]", "cannot be used"},
        {"an item missing", fewerItems.dump(), "fails the content check"},
    };
    const std::string before = device.DeviceText("list_merge_items");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        web.SetAnswer(baseUrls.mergeItemsJsonFileUrl, 200, c.body);
        wagtide::MergeItemsJsonDownloader downloader;
        engine::LogCapture log;
        RunStep(downloader, "list_merge_items", baseUrls.mergeItemsJsonFileUrl);
        EXPECT_FALSE(downloader.downloadSucceeded);
        EXPECT_TRUE(downloader.jsonString.empty());
        EXPECT_TRUE(log.ContainsError(c.logged));
        EXPECT_EQ(device.DeviceText("list_merge_items"), before);
    }
    // A sound file with extra members is stored compact, as re-serialized.
    items["designNote"] = "server copy";
    web.SetAnswer(baseUrls.mergeItemsJsonFileUrl, 200, items.dump(4));
    wagtide::MergeItemsJsonDownloader downloader;
    RunStep(downloader, "list_merge_items", baseUrls.mergeItemsJsonFileUrl);
    EXPECT_TRUE(downloader.downloadSucceeded);
    EXPECT_EQ(device.DeviceJson("list_merge_items")["designNote"], "server copy");
    EXPECT_EQ(device.DeviceText("list_merge_items").find('\n'), std::string::npos);
}

TEST(StoredManifestTest, AnUnreadableDeviceCopyFallsBackToTheBuiltInCopy) {
    DeviceFixture device;
    wagtide::BaseUrls baseUrls(kBase);
    device.WriteDevice("list_last_updates", "{\"wagtideMapLastUpdate\": ");
    engine::LogCapture log;
    auto manifest = wagtide::ReadStoredManifest(device.Reader(), baseUrls);
    EXPECT_EQ(manifest.WagtideMapLastUpdate, deliverytest::BuiltInVersion("wagtideMapLastUpdate"));
    EXPECT_EQ(manifest.JsonId, "list_last_updates");
    EXPECT_TRUE(log.ContainsError("using the built-in copy"));
}

TEST(StoredManifestTest, AHostileDeviceCopyFallsBackToTheBuiltInCopy) {
    std::string manyMembers;
    for (int i = 0; i < 100000; ++i) manyMembers += ",\"e" + std::to_string(i) + "\":0";
    const std::string copies[] = {
        "{\"wagtideMapLastUpdate\": 9, \"x\": " + std::string(40000, '[') +
            std::string(40000, ']') + "}",
        "{\"wagtideMapLastUpdate\": 9" + manyMembers + "}",
    };
    for (const std::string& copy : copies) {
        DeviceFixture device;
        wagtide::BaseUrls baseUrls(kBase);
        device.WriteDevice("list_last_updates", copy);
        engine::LogCapture log;
        auto manifest = wagtide::ReadStoredManifest(device.Reader(), baseUrls);
        EXPECT_EQ(manifest.WagtideMapLastUpdate,
                  deliverytest::BuiltInVersion("wagtideMapLastUpdate"));
        EXPECT_TRUE(log.ContainsError("using the built-in copy"));
    }
}

TEST(StoredManifestTest, KeepsTheStoredVersionOfEveryFileThatHadToComeButDidNot) {
    wagtide::WagtideLastUpdates stored;
    stored.WagtideMapLastUpdate = 3;
    stored.WagtideStoreLastUpdate = 5;
    stored.WagtideMergeItemsLastUpdate = 2;
    wagtide::WagtideLastUpdates fresh;
    fresh.WagtideMapLastUpdate = 4;         // needed, written
    fresh.WagtideStoreLastUpdate = 6;       // needed, not written
    fresh.WagtideMergeItemsLastUpdate = 1;  // lower on the server: taken as it is
    const std::string freshText =
        "{\"jsonId\":\"s\",\"wagtideMapLastUpdate\":4,\"wagtideStoreLastUpdate\":6,"
        "\"wagtideMergeItemsLastUpdate\":1}";
    auto stored2 =
        nlohmann::json::parse(wagtide::ManifestToStore(freshText, stored, fresh, {"list_map"}));
    EXPECT_EQ(stored2["wagtideMapLastUpdate"], 4);
    EXPECT_EQ(stored2["wagtideStoreLastUpdate"], 5);
    EXPECT_EQ(stored2["wagtideMergeItemsLastUpdate"], 1);
    EXPECT_EQ(stored2["jsonId"], "s");
}

}  // namespace
