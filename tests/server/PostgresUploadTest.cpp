#include <gtest/gtest.h>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <array>
#include <atomic>
#include <cstdio>
#include <memory>
#include <mutex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "PostgresInstance.h"
#include "ServerFixture.h"
#include "engine/web/WebForm.h"
#include "server/UploadArchive.h"
#include "support/ServerProcess.h"

namespace {

using servertest::PostgresInstance;
using servertest::ServerFixture;
using testsupport::ServerProcess;
using testsupport::TempDir;
using wagtide::server::DatabaseLocation;

const std::string kUploadPath = "/wagtidejsons/phptest/test.php";
const char* kFormType = "application/x-www-form-urlencoded";

std::string Form(const std::string& event, const std::string& deviceId) {
    engine::WebForm form;
    form.AddField("event", event);
    form.AddField("deviceId", deviceId);
    return form.Encode();
}

// Runs the command through the shell and returns its standard output; the exit status is dropped.
// If popen fails, the pipe is null, the loop is skipped and the result is empty. A line longer
// than 4095 characters arrives in pieces that join up again.
std::string Output(const std::string& command) {
    std::string out;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::array<char, 4096> buffer{};
    while (pipe && fgets(buffer.data(), buffer.size(), pipe.get()) != nullptr) out += buffer.data();
    return out;
}

// Reads the database directly, without going through a server, and returns the uploads in
// ForEach's order. A failed open is reported and yields an empty list: ASSERT macros need a void
// function, hence EXPECT plus the if.
std::vector<wagtide::server::Upload> Stored(const std::string& url,
                                            const wagtide::server::UploadFilter& filter = {}) {
    std::string error;
    DatabaseLocation location;
    location.kind = DatabaseLocation::Kind::Postgres;
    location.url = url;
    auto archive = wagtide::server::UploadArchive::Open(location, error);
    EXPECT_TRUE(archive) << error;
    std::vector<wagtide::server::Upload> uploads;
    if (archive) {
        EXPECT_TRUE(archive->ForEach(filter, [&](const auto& u) { uploads.push_back(u); }));
    }
    return uploads;
}

// Gives the server processes a content folder, which ServerFixture writes itself for in-process
// servers. copy_file throws if a target already exists, so dir must not have been filled before.
std::filesystem::path WriteBuiltInContent(const std::filesystem::path& dir) {
    const auto builtIn = std::filesystem::path(WAGTIDE_SOURCE_DIR) / "content" / "JsonFiles";
    auto content = dir / "content";
    std::filesystem::create_directories(content);
    for (const auto& name : wagtide::server::ContentLibrary::FileNames())
        std::filesystem::copy_file(builtIn / (name + ".json"), content / (name + ".json"));
    return content;
}

class PostgresUploadTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { postgres = new PostgresInstance(); }
    static void TearDownTestSuite() {
        delete postgres;
        postgres = nullptr;
    }
    // GTEST_SKIP returns from SetUp and keeps the test body from running, so no test goes on with
    // an empty url.
    void SetUp() override {
        if (!postgres->Available()) GTEST_SKIP() << postgres->Why();
        url = postgres->NewDatabase();
    }
    // Call after SetUp has assigned url. As the database kind is then not Sqlite, ServerFixture
    // keeps this location instead of its own uploads file.
    wagtide::server::ServerSettings Settings() const {
        wagtide::server::ServerSettings settings;
        std::string error;
        settings.database = *DatabaseLocation::Parse(url, error);
        return settings;
    }
    static PostgresInstance* postgres;
    std::string url;
};
PostgresInstance* PostgresUploadTest::postgres = nullptr;

TEST_F(PostgresUploadTest, TheUploadRouteStoresIntoPostgresAndRefusesBadForms) {
    ServerFixture fixture(Settings());
    fixture.Start();
    auto client = fixture.Client();
    // Mixes characters with a meaning in forms (& = %), in JSON and in SQL (quote, semicolon) with
    // a non-ASCII letter; the stored event must equal it byte for byte.
    const std::string event = "{\"userRecovery\":\"17\",\"text\":\"a&b=c 100% \\\"ü\\\" '; DROP\"}";
    auto res = client.Post(kUploadPath.c_str(), Form(event, "17 _Android_ "), kFormType);
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
    EXPECT_EQ(res->body, "stored 1\n");
    res = client.Post(kUploadPath.c_str(), Form("\"{hello}\"", "feedback: 17"), kFormType);
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
    // %00 decodes to a NUL and %FF to a byte that UTF-8 never contains, neither of which
    // PostgreSQL can hold in UTF-8 text; the third body has no event at all.
    for (const char* bad : {"event=%00&deviceId=1", "event=%FF&deviceId=1", "deviceId=1"}) {
        res = client.Post(kUploadPath.c_str(), bad, kFormType);
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 400) << bad;
    }
    fixture.Stop();
    auto uploads = Stored(url);
    ASSERT_EQ(uploads.size(), 2u);
    EXPECT_EQ(uploads[0].event, event);
    EXPECT_EQ(uploads[0].deviceId, "17 _Android_ ");
    EXPECT_EQ(uploads[0].remoteAddress, "127.0.0.1");
    EXPECT_GT(uploads[0].receivedAtMs, 1'700'000'000'000);
    EXPECT_EQ(uploads[1].deviceId, "feedback: 17");
    // The device filter keeps feedback apart from statistics.
    EXPECT_EQ(Stored(url, {0, 0, "feedback: "}).size(), 1u);
    // "_Android_" stands in the middle of "17 _Android_ ", so the filter has to match anywhere in
    // the id, not just at its start.
    EXPECT_EQ(Stored(url, {0, 0, "_Android_"}).front().event, event);
}

TEST_F(PostgresUploadTest, HundredClientsTwentyUploadsEachNoneLost) {
    ServerFixture fixture(Settings());
    fixture.Start();
    constexpr int kClients = 100;
    constexpr int kUploadsEach = 20;
    std::atomic<int> acknowledged{0};
    std::atomic<int> failed{0};
    std::vector<std::thread> clients;
    for (int c = 0; c < kClients; ++c) {
        clients.emplace_back([&, c] {
            httplib::Client client("127.0.0.1", fixture.Port());
            client.set_connection_timeout(10, 0);
            client.set_read_timeout(30, 0);
            for (int u = 0; u < kUploadsEach; ++u) {
                auto res = client.Post(kUploadPath.c_str(),
                                       Form("{\"n\":" + std::to_string(u) + "}",
                                            std::to_string(c) + "-" + std::to_string(u)),
                                       kFormType);
                (res && res->status == 200 ? acknowledged : failed)++;
            }
        });
    }
    for (auto& t : clients) t.join();
    fixture.Stop();
    EXPECT_EQ(failed.load(), 0);
    auto uploads = Stored(url);
    EXPECT_EQ(static_cast<int>(uploads.size()), kClients * kUploadsEach);
    std::set<std::string> devices;
    std::set<std::int64_t> ids;
    for (const auto& u : uploads) {
        devices.insert(u.deviceId);
        ids.insert(u.id);
    }
    EXPECT_EQ(devices.size(), uploads.size());
    EXPECT_EQ(ids.size(), uploads.size());
    // Under load uploads share transactions: far fewer commits than uploads.
    const int commits = std::stoi(
        postgres->Exec("postgres", "SELECT xact_commit FROM pg_stat_database WHERE datname = '" +
                                       url.substr(url.rfind('/') + 1) + "'"));
    EXPECT_LT(commits, kClients * kUploadsEach / 2) << commits;
}

TEST_F(PostgresUploadTest, SigkillUnderLoadAndTwoServersSharingOneDatabase) {
    TempDir dir("wagtide-pg-kill");
    auto content = WriteBuiltInContent(dir.Path());
    std::filesystem::create_directories(dir / "a");
    std::filesystem::create_directories(dir / "b");
    std::set<std::string> acknowledged;
    std::mutex mutex;
    {
        // Two servers share the database, as behind a load balancer; one is killed outright.
        ServerProcess first(dir / "a", {"--http", "--content", content.string(), "--db", url});
        ServerProcess second(dir / "b", {"--http", "--content", content.string(), "--db", url});
        std::atomic<int> count{0};
        std::vector<std::thread> clients;
        for (int c = 0; c < 32; ++c) {
            clients.emplace_back([&, c] {
                httplib::Client client("127.0.0.1", c % 2 == 0 ? first.Port() : second.Port());
                client.set_connection_timeout(2, 0);
                client.set_read_timeout(5, 0);
                for (int u = 0; u < 3000; ++u) {
                    std::string device = std::to_string(c) + "-" + std::to_string(u);
                    auto res = client.Post(kUploadPath.c_str(), Form("{}", device), kFormType);
                    if (!res) break;
                    if (res->status == 200) {
                        std::lock_guard lock(mutex);
                        acknowledged.insert(device);
                        ++count;
                    }
                    if (c % 2 == 1 && count > 4000) break;
                }
            });
        }
        while (count < 1500) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        first.Kill();
        for (auto& t : clients) t.join();
        EXPECT_EQ(second.Stop(), 0);
    }
    const std::string exported =
        Output(ServerProcess::BinaryPath() + " uploads --db '" + url + "' --format jsonl");
    std::set<std::string> stored;
    std::istringstream lines(exported);
    for (std::string line; std::getline(lines, line);)
        stored.insert(nlohmann::json::parse(line)["deviceId"].get<std::string>());
    EXPECT_GE(acknowledged.size(), 1500u);
    std::size_t missing = 0;
    for (const auto& device : acknowledged) missing += stored.count(device) == 0;
    EXPECT_EQ(missing, 0u);
}

TEST_F(PostgresUploadTest, TheUploadsCommandReadsPostgresLikeSqlite) {
    {
        ServerFixture fixture(Settings());
        fixture.Start();
        auto client = fixture.Client();
        for (int n = 0; n < 3; ++n)
            ASSERT_EQ(client
                          .Post(kUploadPath.c_str(),
                                Form("{\"n\":" + std::to_string(n) + "}",
                                     std::to_string(n) + " _Android_ "),
                                kFormType)
                          ->status,
                      200);
        ASSERT_EQ(
            client.Post(kUploadPath.c_str(), Form("\"{hi}\"", "feedback: 9"), kFormType)->status,
            200);
    }
    const std::string binary = ServerProcess::BinaryPath() + " uploads --db '" + url + "'";
    EXPECT_EQ(Output(binary + " --format count"), "4\n");
    EXPECT_EQ(Output(binary + " --format count --device 'feedback: '"), "1\n");
    EXPECT_EQ(Output(binary + " --format count --device _Android_ --limit 2"), "2\n");
    EXPECT_EQ(Output(binary + " --format count --since 2999-01-01"), "0\n");
    auto table = Output(binary);
    EXPECT_EQ(std::count(table.begin(), table.end(), '\n'), 4);
    EXPECT_NE(table.find("\"feedback: 9\""), std::string::npos);
    auto exported = Output(binary + " --format jsonl --device _Android_ --limit 2");
    EXPECT_EQ(std::count(exported.begin(), exported.end(), '\n'), 2);
    EXPECT_NE(exported.find("\"event\":\"{\\\"n\\\":1}\""), std::string::npos) << exported;
}

TEST_F(PostgresUploadTest, APostgresOutageFailsUploadsUntilItIsBack) {
    ServerFixture fixture(Settings());
    fixture.Start();
    auto client = fixture.Client();
    ASSERT_EQ(client.Post(kUploadPath.c_str(), Form("{}", "before"), kFormType)->status, 200);
    // The server keeps running without its database and has to answer 503 rather than drop the
    // connection. The instance is shared, so it must be started again for later tests.
    postgres->Stop();
    auto during = client.Post(kUploadPath.c_str(), Form("{}", "during"), kFormType);
    ASSERT_TRUE(during);
    EXPECT_EQ(during->status, 503);
    ASSERT_TRUE(postgres->Start());
    auto after = fixture.Client().Post(kUploadPath.c_str(), Form("{}", "after"), kFormType);
    ASSERT_TRUE(after);
    EXPECT_EQ(after->status, 200);
    fixture.Stop();
    std::vector<std::string> devices;
    for (const auto& u : Stored(url)) devices.push_back(u.deviceId);
    // "during" must be missing: a 503 is final, and the upload is not stored later when the
    // database returns.
    EXPECT_EQ(devices, (std::vector<std::string>{"before", "after"}));
}

}  // namespace
