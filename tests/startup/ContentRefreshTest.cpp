#include <gtest/gtest.h>

#include <condition_variable>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "DeviceFixture.h"
#include "engine/core/Log.h"
#include "engine/web/CurlWeb.h"
#include "game/save/BaseUrls.h"
#include "game/services/InternetCheck.h"
#include "game/startup/ContentRefresh.h"
#include "game/startup/DownloadJsonStringFromWeb.h"
#include "game/startup/MergeItemsJsonDownloader.h"
#include "game/startup/NoImageJsonDownloader.h"
#include "game/startup/StoredManifest.h"
#include "support/LoopbackHttpServer.h"
#include "support/ServerProcess.h"
#include "support/TempDir.h"
#include "support/TestCertificates.h"

namespace {

using deliverytest::BuiltIn;
using deliverytest::DeviceFixture;
using deliverytest::kContentFiles;
using deliverytest::ReadAll;
using nlohmann::json;

// The manifest with every version set to `version`, then the given ones.
json Manifest(int version, const std::map<std::string, int>& versions = {},
              std::string id = "server") {
    json manifest = BuiltIn("list_last_updates");
    manifest["jsonId"] = std::move(id);
    for (const auto& row : wagtide::ManifestRows()) manifest[std::string(row.jsonName)] = version;
    for (const auto& [name, value] : versions) manifest[name] = value;
    return manifest;
}

// The server's copy of a content file: the built-in one marked as the server's, so a device
// copy that came from the server can be told apart.
constexpr int kServerMark = 1000;

json ServerCopy(const std::string& name) {
    json file = BuiltIn(name);
    file["jsonLastUpdate"] = kServerMark;
    return file;
}

bool FromServer(const DeviceFixture& device, const std::string& name) {
    return device.DeviceJson(name).value("jsonLastUpdate", 0) == kServerMark;
}

// What one content refresh on a device leaves behind.
struct RefreshRun {
    bool finished = false;
    int barSteps = 0;
};

// The game's side of a refresh: the web service, the probe, the two downloaders.
class GameSide {
  public:
    GameSide(DeviceFixture& device, const std::string& baseUrl, engine::CurlWebSettings settings)
        : device_(device),
          web_(settings),
          baseUrls_(baseUrl),
          internetCheck_(web_, wagtide::InternetCheck::DefaultProbeAddress(baseUrls_)),
          download_(web_),
          refresh_(baseUrls_, internetCheck_, download_, device.Reader(), device.Writer(), noImage_,
                   mergeItems_) {
        // Only the test of the budget runs into it, however slow a loaded machine runs these.
        refresh_.timeBudgetSeconds = 120.0;
    }

    RefreshRun Run(const std::function<void()>& afterBarStep = {}) {
        RefreshRun run;
        engine::Routines().Start(noImage_.Life(), refresh_.Run([&] {
            ++run.barSteps;
            if (afterBarStep) afterBarStep();
        }));
        run.finished = device_.RunFrames(web_, [&] { return refresh_.finished; });
        return run;
    }

    wagtide::ContentRefresh& Refresh() { return refresh_; }

  private:
    DeviceFixture& device_;
    engine::CurlWeb web_;
    wagtide::BaseUrls baseUrls_;
    wagtide::InternetCheck internetCheck_;
    wagtide::DownloadJsonStringFromWeb download_;
    wagtide::NoImageJsonDownloader noImage_;
    wagtide::MergeItemsJsonDownloader mergeItems_;
    wagtide::ContentRefresh refresh_;
};

// A real wagtide-server on a free loopback port, over plain HTTP or over HTTPS with a test
// authority made here.
class RealServerRefreshTest : public ::testing::TestWithParam<bool> {
  protected:
    void SetUp() override {
        std::filesystem::create_directories(ContentDir());
        for (const char* name : kContentFiles)
            std::ofstream(ContentDir() / (std::string(name) + ".json")) << ServerCopy(name).dump(2);
        if (Secure()) certificates_ = std::make_unique<testsupport::TestCertificates>(dir_ / "tls");
        device_.CopyBuiltInToDevice();
    }

    bool Secure() const { return GetParam(); }
    std::filesystem::path ContentDir() const { return dir_ / "content"; }

    void StartServer(const json& manifest) {
        std::ofstream(ContentDir() / "list_last_updates.json") << manifest.dump(2);
        game_.reset();
        server_.reset();
        std::vector<std::string> arguments = {"--content",
                                              ContentDir().string(),
                                              "--db",
                                              (dir_ / "uploads.sqlite3").string(),
                                              "--keep-alive-timeout",
                                              "1"};
        if (Secure()) {
            arguments.insert(arguments.end(), {"--cert", certificates_->CertFile(), "--key",
                                               certificates_->KeyFile()});
        } else {
            arguments.push_back("--http");
        }
        server_ = std::make_unique<testsupport::ServerProcess>(dir_.Path(), arguments);
        engine::CurlWebSettings settings;
        if (Secure()) settings.caFile = certificates_->CaFile();
        game_ = std::make_unique<GameSide>(device_, server_->BaseUrl(Secure() ? "https" : "http"),
                                           settings);
    }

    testsupport::TempDir dir_{"wagtide-refresh"};
    DeviceFixture device_;
    std::unique_ptr<testsupport::TestCertificates> certificates_;
    std::unique_ptr<testsupport::ServerProcess> server_;
    std::unique_ptr<GameSide> game_;
};

TEST_P(RealServerRefreshTest, FetchesExactlyTheFilesWhoseStoredVersionIsLower) {
    struct Case {
        const char* what;
        json stored;
        json server;
        std::vector<std::string> fetched;
        int barSteps;
    };
    const Case cases[] = {
        {"equal", Manifest(3, {}, "device"), Manifest(3), {}, 1},
        {"lower on the server", Manifest(5, {}, "device"), Manifest(4), {}, 1},
        {"higher on the server",
         Manifest(3, {}, "device"),
         Manifest(4),
         {"list_merge_settings", "list_puppies", "list_store", "list_merge_tree", "list_map",
          "list_merge_items"},
         6},
        {"only the item list newer",
         Manifest(3, {}, "device"),
         Manifest(3, {{"wagtideMergeItemsLastUpdate", 4}}),
         {"list_merge_items"},
         1},
        {"map and store newer",
         Manifest(3, {}, "device"),
         Manifest(3, {{"wagtideMapLastUpdate", 9}, {"wagtideStoreLastUpdate", 4}}),
         {"list_store", "list_map"},
         3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        device_.CopyBuiltInToDevice();
        for (const char* name : kContentFiles) device_.WriteDevice(name, BuiltIn(name).dump());
        device_.WriteDevice("list_last_updates", c.stored.dump());
        StartServer(c.server);

        auto run = game_->Run();
        ASSERT_TRUE(run.finished);
        EXPECT_EQ(run.barSteps, c.barSteps);
        for (const char* name : kContentFiles) {
            bool expected = std::find(c.fetched.begin(), c.fetched.end(), name) != c.fetched.end();
            EXPECT_EQ(FromServer(device_, name), expected) << name;
        }
        // The fetched manifest replaces the stored one in every case, lower numbers included.
        EXPECT_EQ(device_.DeviceJson("list_last_updates"), c.server);
        EXPECT_TRUE(device_.DeviceContentProblems().empty());
    }
}

TEST_P(RealServerRefreshTest, AFailedDownloadKeepsTheDeviceCopyAndItsStoredVersion) {
    const json stored = Manifest(3, {}, "device");
    device_.WriteDevice("list_last_updates", stored.dump());
    const std::string storeBefore = device_.DeviceText("list_store");
    StartServer(Manifest(3, {{"wagtideStoreLastUpdate", 4}, {"wagtideMergeItemsLastUpdate", 4}}));

    // The server goes away right after the manifest step.
    engine::LogCapture log;
    auto run = game_->Run([&] {
        if (server_) server_->Stop();
    });
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(device_.DeviceText("list_store"), storeBefore);
    EXPECT_FALSE(FromServer(device_, "list_merge_items"));
    EXPECT_TRUE(log.Contains("no internet"));
    auto manifest = device_.DeviceJson("list_last_updates");
    EXPECT_EQ(manifest["wagtideStoreLastUpdate"], 3);
    EXPECT_EQ(manifest["wagtideMergeItemsLastUpdate"], 3);
    EXPECT_EQ(manifest["jsonId"], "server");
    EXPECT_TRUE(device_.DeviceContentProblems().empty());

    // The next start, with the server back, fetches them.
    StartServer(Manifest(3, {{"wagtideStoreLastUpdate", 4}, {"wagtideMergeItemsLastUpdate", 4}}));
    ASSERT_TRUE(game_->Run().finished);
    EXPECT_TRUE(FromServer(device_, "list_store"));
    EXPECT_TRUE(FromServer(device_, "list_merge_items"));
    EXPECT_EQ(device_.DeviceJson("list_last_updates")["wagtideStoreLastUpdate"], 4);
}

// The map's areas come with the app: a downloaded catalogue that lacks an item one of their spots
// asks for (an app of a later chapter meeting an older catalogue) is refused whole, as a set that
// fails the content check is, and the device keeps what it has.
TEST(MapScenesRefreshTest, ACatalogueWithoutAnItemTheMapAsksForIsRefused) {
    for (const bool mapAsksForALaterItem : {false, true}) {
        SCOPED_TRACE(mapAsksForALaterItem ? "a spot asks for an item past the catalogue's end"
                                          : "the built-in map");
        testsupport::TempDir dir{"wagtide-scenes-refresh"};
        const auto resources = dir / "resources";
        std::filesystem::copy(std::filesystem::path(WAGTIDE_SOURCE_DIR) / "content", resources,
                              std::filesystem::copy_options::recursive);
        if (mapAsksForALaterItem) {
            const auto scene = resources / "scenes" / "map_area_0.json";
            json area = json::parse(ReadAll(scene));
            const auto items =
                json::parse(ReadAll(resources / "JsonFiles" / "list_merge_items.json"));
            area["nodes"][0]["mergeItemsRequired"][0]["mergeItemId"] = items["mergeItems"].size();
            std::ofstream(scene) << area.dump();
        }
        DeviceFixture device(resources);
        device.CopyBuiltInToDevice();
        const auto content = dir / "server";
        std::filesystem::create_directories(content);
        for (const char* name : kContentFiles)
            std::ofstream(content / (std::string(name) + ".json")) << ServerCopy(name).dump();
        std::ofstream(content / "list_last_updates.json")
            << Manifest(0, {{"wagtideMergeItemsLastUpdate", 50}}).dump();
        testsupport::ServerProcess server(
            dir.Path(),
            {"--content", content.string(), "--db", (dir / "uploads.sqlite3").string(), "--http"});
        GameSide game(device, server.BaseUrl("http"), {});
        engine::LogCapture log;
        ASSERT_TRUE(game.Run().finished);
        EXPECT_EQ(FromServer(device, "list_merge_items"), !mapAsksForALaterItem);
        EXPECT_EQ(log.ContainsError("map scenes: "), mapAsksForALaterItem);
        EXPECT_EQ(log.ContainsError("fails the content check; keeping the device copies"),
                  mapAsksForALaterItem);
    }
}

// A device that cached the first chapter's map (three areas, the built-in manifest of that time)
// and then got an app update whose built-in map is newer.
void CacheTheFirstChapter(const DeviceFixture& device) {
    json map = BuiltIn("list_map");
    map["mapArea"].erase(map["mapArea"].begin() + 3, map["mapArea"].end());
    map["jsonLastUpdate"] = 1;
    device.WriteDevice("list_map", map.dump());
    device.WriteDevice("list_last_updates", Manifest(1, {}, "device").dump());
}

TEST_P(RealServerRefreshTest, AnAppUpdateReplacesAnOlderCachedFileWithItsBuiltInCopy) {
    const int builtInMap = deliverytest::BuiltInVersion("wagtideMapLastUpdate");
    ASSERT_GT(builtInMap, 1);
    struct Case {
        const char* what;
        int serverMap;       // the server's version of the map
        bool serverAnswers;  // false: the device is offline
        bool mapFromServer;
    };
    const Case cases[] = {
        {"offline", builtInMap, false, false},
        {"the server has the same map as the app", builtInMap, true, false},
        {"the server has a newer map still", builtInMap + 1, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CacheTheFirstChapter(device_);
        StartServer(Manifest(1, {{"wagtideMapLastUpdate", c.serverMap}}));
        if (!c.serverAnswers) server_->Stop();
        engine::LogCapture log;
        ASSERT_TRUE(game_->Run().finished);
        EXPECT_TRUE(log.Contains("list_map: the built-in copy (version " +
                                 std::to_string(builtInMap) +
                                 ") is newer than the device copy (version 1) and replaces it"));
        const json map = device_.DeviceJson("list_map");
        EXPECT_EQ(map["mapArea"].size(), BuiltIn("list_map")["mapArea"].size());
        EXPECT_EQ(FromServer(device_, "list_map"), c.mapFromServer);
        EXPECT_EQ(device_.DeviceJson("list_last_updates")["wagtideMapLastUpdate"].get<int>(),
                  c.mapFromServer ? c.serverMap : builtInMap);
        // Files the app did not raise stay the device's.
        EXPECT_FALSE(FromServer(device_, "list_store"));
        EXPECT_TRUE(device_.DeviceContentProblems().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(OverHttpAndHttps, RealServerRefreshTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Https" : "Http"; });

using Answer = std::function<void(httplib::Response&)>;

Answer Json(std::string text) {
    return [text](httplib::Response& res) { res.set_content(text, "application/json"); };
}

// A server with bad manners for one path; the probe page and the other files are as they should
// be (the content files are the server's copies).
class HostileServer {
  public:
    // A null answer is one that never comes.
    HostileServer(const std::string& badPath, Answer badAnswer, const std::string& manifest) {
        if (!badAnswer) badAnswer = Hang();
        auto& routes = server_.Routes();
        routes.Get("/probe", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("<!doctype html><html itemtype=\"https://schema.org/WebPage\">",
                            "text/html");
        });
        routes.Get(badPath, [badAnswer](const httplib::Request&, httplib::Response& res) {
            badAnswer(res);
        });
        routes.Get("/wagtidejsons/1.1.1/list_last_updates.json",
                   [manifest](const httplib::Request&, httplib::Response& res) {
                       res.set_content(manifest, "application/json");
                   });
        routes.Get(R"(/wagtidejsons/1\.1\.1/(\w+)\.json)",
                   [](const httplib::Request& req, httplib::Response& res) {
                       res.set_content(ServerCopy(req.matches[1]).dump(), "application/json");
                   });
        server_.Start();
    }
    ~HostileServer() {
        {
            std::lock_guard lock(mutex_);
            released_ = true;
        }
        wake_.notify_all();
        server_.Stop();
    }

  private:
    // An answer that does not come until the server goes away.
    Answer Hang() {
        return [this](httplib::Response& res) {
            std::unique_lock lock(mutex_);
            wake_.wait_for(lock, std::chrono::seconds(20), [this] { return released_; });
            res.set_content("{}", "application/json");
        };
    }

  public:
    std::string BaseUrl() const { return server_.BaseUrl(); }

  private:
    testsupport::LoopbackHttpServer server_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool released_ = false;
};

std::string Repeat(const std::string& part, std::size_t times) {
    std::string text;
    text.reserve(part.size() * times);
    for (std::size_t i = 0; i < times; ++i) text += part;
    return text;
}

std::string DeepNesting(std::size_t levels) {
    return std::string(levels, '[') + std::string(levels, ']');
}

std::string ManyMembers(std::size_t count) {
    std::string text = "{";
    for (std::size_t i = 0; i < count; ++i)
        text += (i == 0 ? "\"e" : ",\"e") + std::to_string(i) + "\":0";
    return text + "}";
}

// The JSON object text with one more member "ignored" holding value.
std::string WithMember(const std::string& objectText, const std::string& value) {
    return objectText.substr(0, objectText.rfind('}')) + ",\"ignored\":" + value + "}";
}

// The bad answers a file can get; "hang" stands for a server that never answers.
std::vector<std::pair<std::string, Answer>> BadAnswers(const std::string& goodText) {
    return {
        {"empty 200", Json("")},
        {"HTML page",
         [](httplib::Response& res) {
             res.set_content("<!doctype html><title>Sign in</title>", "text/html");
         }},
        {"truncated JSON", Json(goodText.substr(0, goodText.size() / 2))},
        {"wrong-shaped JSON", Json("{\"mapArea\": \"none\", \"wagtideMapLastUpdate\": \"9\"}")},
        {"JSON list", Json("[1, 2, 3]")},
        {"status 500", [](httplib::Response& res) { res.status = 500; }},
        {"huge body", Json("{\"pad\":\"" + std::string(3 * 1024 * 1024, 'x') + "\"}")},
        {"hang", nullptr},
        // Shapes that parse but would crash or stall every later start once stored.
        {"deep nesting in an ignored member", Json(WithMember(goodText, DeepNesting(30000)))},
        {"30,000 extra members", Json(WithMember(goodText, ManyMembers(30000)))},
        {"25,000 extra members at the top",
         Json(goodText.substr(0, goodText.rfind('}')) + "," + ManyMembers(25000).substr(1))},
        {"300,000 list elements", Json(WithMember(goodText, "[0" + Repeat(",0", 300000) + "]"))},
    };
}

engine::CurlWebSettings ImpatientSettings() {
    engine::CurlWebSettings settings;
    // Short for the answer that never comes, long enough for the good files on a loaded
    // machine under the sanitizers.
    settings.transferTimeoutMs = 3000;
    settings.maxBodyBytes = 1024 * 1024;
    return settings;
}

TEST(HostileServerRefreshTest, EveryBadAnswerForAFileLeavesAPlayableSetAndFinishes) {
    const std::string manifest =
        Manifest(3, {{"wagtideMapLastUpdate", 4}, {"wagtideMergeItemsLastUpdate", 4}}).dump();
    for (auto& [what, answer] : BadAnswers(ServerCopy("list_map").dump())) {
        SCOPED_TRACE(what);
        DeviceFixture device;
        device.CopyBuiltInToDevice();
        device.WriteDevice("list_last_updates", Manifest(3, {}, "device").dump());
        const std::string mapBefore = device.DeviceText("list_map");
        HostileServer server("/wagtidejsons/1.1.1/list_map.json", answer, manifest);
        GameSide game(device, server.BaseUrl(), ImpatientSettings());
        engine::LogCapture log;
        auto run = game.Run();
        ASSERT_TRUE(run.finished);
        EXPECT_EQ(device.DeviceText("list_map"), mapBefore);
        EXPECT_TRUE(FromServer(device, "list_merge_items"));
        auto stored = device.DeviceJson("list_last_updates");
        EXPECT_EQ(stored["wagtideMapLastUpdate"], 3);
        EXPECT_EQ(stored["wagtideMergeItemsLastUpdate"], 4);
        EXPECT_TRUE(device.DeviceContentProblems().empty());
        EXPECT_FALSE(log.Lines().empty());
    }
}

TEST(HostileServerRefreshTest, ABadManifestFetchesNothingAndKeepsTheStoredOne) {
    for (auto& [what, answer] : BadAnswers(Manifest(9).dump())) {
        SCOPED_TRACE(what);
        DeviceFixture device;
        device.CopyBuiltInToDevice();
        const std::string stored = Manifest(3, {}, "device").dump();
        device.WriteDevice("list_last_updates", stored);
        HostileServer server("/wagtidejsons/1.1.1/list_last_updates.json", answer, "");
        GameSide game(device, server.BaseUrl(), ImpatientSettings());
        auto run = game.Run();
        ASSERT_TRUE(run.finished);
        EXPECT_EQ(run.barSteps, 1);
        EXPECT_EQ(device.DeviceText("list_last_updates"), stored);
        for (const char* name : kContentFiles) EXPECT_FALSE(FromServer(device, name)) << name;
        EXPECT_TRUE(device.DeviceContentProblems().empty());
    }
}

TEST(HostileServerRefreshTest, ASetBrokenAcrossFilesIsRefusedWholeAndFetchedAgainLater) {
    DeviceFixture device;
    device.CopyBuiltInToDevice();
    device.WriteDevice("list_last_updates", Manifest(3, {}, "device").dump());
    // The tree is fine alone, the item list parses; together they miss the last item.
    json items = ServerCopy("list_merge_items");
    items["mergeItems"].erase(items["mergeItems"].size() - 1);
    HostileServer server(
        "/wagtidejsons/1.1.1/list_merge_items.json", Json(items.dump()),
        Manifest(3, {{"wagtideMergeTreeLastUpdate", 4}, {"wagtideMergeItemsLastUpdate", 4}})
            .dump());
    GameSide game(device, server.BaseUrl(), ImpatientSettings());
    engine::LogCapture log;
    ASSERT_TRUE(game.Run().finished);
    EXPECT_TRUE(log.ContainsError("fails the content check"));
    EXPECT_FALSE(FromServer(device, "list_merge_tree"));
    EXPECT_FALSE(FromServer(device, "list_merge_items"));
    auto stored = device.DeviceJson("list_last_updates");
    EXPECT_EQ(stored["wagtideMergeTreeLastUpdate"], 3);
    EXPECT_EQ(stored["wagtideMergeItemsLastUpdate"], 3);
    EXPECT_TRUE(device.DeviceContentProblems().empty());
}

// A newer manifest whose files never answer: the whole refresh ends at its time budget, long
// before the transfers' own time-outs, keeps what arrived before, and the stored manifest
// records only the files that were stored. The next start fetches the rest.
TEST(HostileServerRefreshTest, FilesThatNeverAnswerEndTheRefreshAtItsTimeBudget) {
    DeviceFixture device;
    device.CopyBuiltInToDevice();
    device.WriteDevice("list_last_updates", Manifest(3, {}, "device").dump());
    const std::string manifest = Manifest(4).dump();
    engine::CurlWebSettings patient;
    patient.transferTimeoutMs = 30000;
    {
        HostileServer server(R"(/wagtidejsons/1\.1\.1/list_(store|map|merge_items)\.json)", nullptr,
                             manifest);
        GameSide game(device, server.BaseUrl(), patient);
        game.Refresh().timeBudgetSeconds = 1.5;
        // Kept for the board's set-up: the refresh itself ends after one second.
        game.Refresh().reservedSeconds = 0.5;
        engine::LogCapture log;
        const auto started = std::chrono::steady_clock::now();
        auto run = game.Run();
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        ASSERT_TRUE(run.finished);
        EXPECT_TRUE(game.Refresh().outOfTime);
        EXPECT_LT(seconds, 10.0) << "the budget, not the 30 s transfer time-outs, ends the wait";
        EXPECT_TRUE(log.ContainsError(
            "content refresh out of time after 1.000000 s (of 1.500000 s, the rest kept for the "
            "board)"));
        EXPECT_TRUE(FromServer(device, "list_merge_settings"));
        EXPECT_TRUE(FromServer(device, "list_puppies"));
        for (const char* name : {"list_store", "list_merge_tree", "list_map", "list_merge_items"})
            EXPECT_FALSE(FromServer(device, name)) << name;
        auto stored = device.DeviceJson("list_last_updates");
        EXPECT_EQ(stored["wagtideMergeSettingsLastUpdate"], 4);
        EXPECT_EQ(stored["wagtidePuppiesLastUpdate"], 4);
        for (const char* version : {"wagtideStoreLastUpdate", "wagtideMergeTreeLastUpdate",
                                    "wagtideMapLastUpdate", "wagtideMergeItemsLastUpdate"})
            EXPECT_EQ(stored[version], 3) << version;
        EXPECT_TRUE(device.DeviceContentProblems().empty());
    }
    // The next start, with a server that answers, fetches what is still missing.
    HostileServer server("/nothing-bad", Json("{}"), manifest);
    GameSide game(device, server.BaseUrl(), patient);
    ASSERT_TRUE(game.Run().finished);
    EXPECT_FALSE(game.Refresh().outOfTime);
    for (const char* name : kContentFiles) EXPECT_TRUE(FromServer(device, name)) << name;
    EXPECT_EQ(device.DeviceJson("list_last_updates")["wagtideMapLastUpdate"], 4);
}

}  // namespace
