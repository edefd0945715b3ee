#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "ServerFixture.h"
#include "engine/web/WebForm.h"
#include "server/UploadArchive.h"
#include "support/RawHttp.h"

namespace {

using servertest::ServerFixture;

const std::string kUploadPath = wagtide::server::ContentServer::kUploadPath;
const std::string kFormType = "application/x-www-form-urlencoded";

std::string Form(const std::string& event, const std::string& deviceId) {
    engine::WebForm form;
    form.AddField("event", event);
    form.AddField("deviceId", deviceId);
    return form.Encode();
}

std::vector<wagtide::server::Upload> StoredUploads(const std::filesystem::path& database) {
    std::string error;
    auto archive = wagtide::server::UploadArchive::Open(
        wagtide::server::DatabaseLocation::SqliteFile(database), error);
    EXPECT_TRUE(archive) << error;
    std::vector<wagtide::server::Upload> uploads;
    if (archive) archive->ForEach({}, [&](const auto& u) { uploads.push_back(u); });
    return uploads;
}

TEST(UploadTest, StoresTheDecodedFieldsWithTheArrivalTime) {
    ServerFixture fixture;
    fixture.Start();
    auto before = std::chrono::duration_cast<std::chrono::milliseconds>(
                      std::chrono::system_clock::now().time_since_epoch())
                      .count();
    const std::string event = "{\"userRecovery\":\"17\",\"text\":\"a&b=c 100% \\\"ü\\\"\"}";
    auto client = fixture.Client();
    auto res = client.Post(kUploadPath.c_str(), Form(event, "17 _Android_ "), kFormType.c_str());
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
    // The type may carry a charset.
    res = client.Post(kUploadPath.c_str(), Form("{}", "feedback: 17"),
                      "application/x-www-form-urlencoded; charset=UTF-8");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
    fixture.Stop();

    auto uploads = StoredUploads(fixture.Database());
    ASSERT_EQ(uploads.size(), 2u);
    EXPECT_EQ(uploads[0].event, event);
    EXPECT_EQ(uploads[0].deviceId, "17 _Android_ ");
    EXPECT_EQ(uploads[0].remoteAddress, "127.0.0.1");
    EXPECT_GE(uploads[0].receivedAtMs, before);
    EXPECT_LE(uploads[0].receivedAtMs, uploads[1].receivedAtMs);
    EXPECT_EQ(uploads[1].deviceId, "feedback: 17");
}

TEST(UploadTest, RefusesBadFormsWithAReasonAndStaysUp) {
    wagtide::server::ServerSettings settings;
    settings.maxUploadBytes = 4096;
    ServerFixture fixture(settings);
    fixture.Start();
    struct Case {
        const char* what;
        std::string contentType;
        std::string body;
        int status;
        std::string reason;
    };
    const Case cases[] = {
        {"no fields", kFormType, "", 400, "missing field event"},
        {"no event", kFormType, "deviceId=1", 400, "missing field event"},
        {"no device", kFormType, "event=%7B%7D", 400, "missing field deviceId"},
        {"empty device", kFormType, "event=%7B%7D&deviceId=", 400, "missing field deviceId"},
        {"bad escape", kFormType, "event=%zz&deviceId=1", 400, "malformed form encoding"},
        {"cut escape", kFormType, "event=%7B%7&deviceId=1", 400, "malformed form encoding"},
        {"cut at end", kFormType, "event=x&deviceId=1%", 400, "malformed form encoding"},
        {"not UTF-8", kFormType, "event=%FF%FE&deviceId=1", 400, "form text is not UTF-8"},
        {"overlong", kFormType, "event=%C0%AF&deviceId=1", 400, "form text is not UTF-8"},
        {"twice", kFormType, "event=a&event=b&deviceId=1", 400, "field given twice"},
        {"json body", "application/json", "{\"event\":1}", 415, "expected a URL-encoded form"},
        {"multipart", "multipart/form-data; boundary=x",
         "--x\r\nContent-Disposition: form-data; name=\"event\"\r\n\r\n{}\r\n--x--\r\n", 415,
         "expected a URL-encoded form"},
        {"too large", kFormType, "event=" + std::string(5000, 'a') + "&deviceId=1", 413,
         "request body too large"},
    };
    auto client = fixture.Client();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto res = client.Post(kUploadPath.c_str(), c.body, c.contentType.c_str());
        ASSERT_TRUE(res) << "no answer";
        EXPECT_EQ(res->status, c.status);
        EXPECT_EQ(res->body, c.reason + "\n");
        auto good =
            fixture.Client().Post(kUploadPath.c_str(), Form("{}", c.what), kFormType.c_str());
        ASSERT_TRUE(good) << "server down after a bad upload";
        EXPECT_EQ(good->status, 200);
    }
    // A body over the cap sent without a length (chunked) is refused as well, and a chunked body
    // anywhere else is not even read.
    auto chunked = testsupport::SendRaw(
        fixture.Port(), "POST " + kUploadPath +
                            " HTTP/1.1\r\nHost: x\r\nContent-Type: " + kFormType +
                            "\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n"
                            "1400\r\n" +
                            std::string(0x1400, 'a') + "\r\n0\r\n\r\n");
    EXPECT_EQ(chunked.status, 413);
    auto chunkedGet =
        testsupport::SendRaw(fixture.Port(),
                             "GET /wagtidejsons/1.1.1/list_map.json HTTP/1.1\r\nHost: x\r\n"
                             "Transfer-Encoding: chunked\r\n\r\n10\r\n" +
                                 std::string(16, 'a') + "\r\n");
    EXPECT_EQ(chunkedGet.status, 411);
    // A request line that is not HTTP at all.
    auto garbage = testsupport::SendRaw(fixture.Port(), "\x16\x03\x01 hello\r\n\r\n");
    EXPECT_TRUE(garbage.status == 0 || (garbage.status >= 400 && garbage.status < 500));
    fixture.Stop();
    EXPECT_EQ(StoredUploads(fixture.Database()).size(), std::size(cases));
}

TEST(UploadTest, ConcurrentClientsLoseNoAcknowledgedUpload) {
    ServerFixture fixture;
    fixture.Start();
    constexpr int kClients = 100;
    constexpr int kUploadsEach = 20;
    std::atomic<int> acknowledged{0};
    std::atomic<int> failed{0};
    std::vector<std::thread> clients;
    for (int c = 0; c < kClients; ++c) {
        clients.emplace_back([&, c] {
            httplib::Client client("127.0.0.1", fixture.Port());
            client.set_keep_alive(true);
            client.set_tcp_nodelay(true);
            client.set_connection_timeout(10, 0);
            client.set_read_timeout(30, 0);
            for (int u = 0; u < kUploadsEach; ++u) {
                std::string device = std::to_string(c) + "-" + std::to_string(u);
                auto res = client.Post(kUploadPath.c_str(),
                                       Form("{\"n\":" + std::to_string(u) + "}", device),
                                       kFormType.c_str());
                (res && res->status == 200 ? acknowledged : failed)++;
            }
        });
    }
    for (auto& t : clients) t.join();
    fixture.Stop();
    auto uploads = StoredUploads(fixture.Database());
    EXPECT_EQ(acknowledged.load() + failed.load(), kClients * kUploadsEach);
    EXPECT_EQ(static_cast<int>(uploads.size()), acknowledged.load());
    EXPECT_EQ(failed.load(), 0);
    std::set<std::string> devices;
    for (const auto& u : uploads) devices.insert(u.deviceId);
    EXPECT_EQ(devices.size(), uploads.size());
}

}  // namespace
