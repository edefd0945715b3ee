#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "RawSocket.h"
#include "ServerFixture.h"
#include "engine/web/CurlWeb.h"
#include "server/UploadArchive.h"
#include "support/TempDir.h"
#include "support/TestCertificates.h"
#include "support/WebPump.h"

namespace {

using servertest::RawSocket;
using servertest::ServerFixture;

const std::string kFile = "/wagtidejsons/1.1.1/list_map.json";
const std::string kUpload = "/wagtidejsons/phptest/test.php";

// extra has to be whole header lines ending in CRLF, since it stands right before the blank line
// that ends the head.
std::string Get(const std::string& path, const std::string& extra = "") {
    return "GET " + path + " HTTP/1.1\r\nHost: x\r\n" + extra + "\r\n";
}

std::string Post(const std::string& body, const std::string& framing) {
    return "POST " + kUpload +
           " HTTP/1.1\r\nHost: x\r\nContent-Type: application/x-www-form-urlencoded\r\n" + framing +
           "\r\n" + body;
}

// Also 0 when the archive cannot be opened.
std::size_t StoredCount(const ServerFixture& fixture) {
    std::string error;
    auto archive = wagtide::server::UploadArchive::Open(
        wagtide::server::DatabaseLocation::SqliteFile(fixture.Database()), error);
    return archive ? static_cast<std::size_t>(archive->Count({})) : 0;
}

class RequestFramingTest : public ::testing::Test {
  protected:
    void SetUp() override { fixture.Start(); }
    ServerFixture fixture;
};

// Framing a proxy could read one way and this server another is refused and the connection
// closed: whatever follows is never taken for a request.
TEST_F(RequestFramingTest, AmbiguousFramingIsRefusedAndTheConnectionClosed) {
    const std::string smuggled = Get("/probe");
    const std::string form = "event=%7B%7D&deviceId=1";
    struct Case {
        const char* what;
        std::string request;
    };
    const Case cases[] = {
        {"two lengths", Post(form + smuggled, "Content-Length: 23\r\nContent-Length: 59\r\n")},
        {"two equal lengths", Post(form, "Content-Length: 23\r\nContent-Length: 23\r\n")},
        {"a length list", Post(form, "Content-Length: 23, 23\r\n")},
        {"length and chunked", Post("17\r\n" + form + "\r\n0\r\n\r\n" + smuggled,
                                    "Content-Length: 4\r\nTransfer-Encoding: chunked\r\n")},
        {"chunked and length", Post("17\r\n" + form + "\r\n0\r\n\r\n" + smuggled,
                                    "Transfer-Encoding: chunked\r\nContent-Length: 4\r\n")},
        {"chunked not last", Post(form, "Transfer-Encoding: chunked, identity\r\n")},
        {"chunked twice",
         Post(form, "Transfer-Encoding: chunked\r\nTransfer-Encoding: chunked\r\n")},
        {"blank before colon", Post(form + smuggled, "Content-Length : 23\r\n")},
        {"folded header", Post(form, "Content-Length: 23\r\nX-A: 1\r\n  folded\r\n")},
        {"signed length", Post(form, "Content-Length: +23\r\n")},
        {"bare LF", "GET " + kFile + " HTTP/1.1\nHost: x\n\n"},
        {"no Host", "GET " + kFile + " HTTP/1.1\r\n\r\n" + smuggled},
        {"two Hosts", Get(kFile, "Host: y\r\n") + smuggled},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RawSocket socket("127.0.0.1", fixture.Port());
        socket.Send(c.request + smuggled);
        std::string answer = socket.ReadAnswers(2, 2000);
        EXPECT_EQ(RawSocket::Statuses(answer), std::vector<int>{400}) << answer;
        EXPECT_NE(answer.find("Connection: close"), std::string::npos);
        EXPECT_TRUE(socket.ClosedByPeer(3000));
    }
    EXPECT_EQ(StoredCount(fixture), 0u);
}

TEST_F(RequestFramingTest, PipelinedRequestsAreAnsweredEachInOrder) {
    auto form = [](int n) {
        return "event=%7B%22n%22%3A" + std::to_string(n) + "%7D&deviceId=p" + std::to_string(n);
    };
    auto post = [&](int n) {
        return Post(form(n), "Content-Length: " + std::to_string(form(n).size()) + "\r\n");
    };
    // Content, uploads (answered later, by the store's writer) and errors mixed in one write.
    std::string requests = Get(kFile) + post(1) + Get("/probe") + post(2) + post(3) +
                           Get("/wagtidejsons/1.1.1/nothing.json") +
                           Post("5\r\nevent\r\n12\r\n=%7B%7D&deviceId=c\r\n0\r\n\r\n",
                                "Transfer-Encoding: chunked\r\n") +
                           Get(kFile, "If-None-Match: *\r\n") + Get(kFile);
    RawSocket socket("127.0.0.1", fixture.Port());
    socket.Send(requests);
    std::vector<std::string> bodies;
    auto statuses = RawSocket::Statuses(socket.ReadAnswers(9), &bodies);
    // Statuses adds a body for each status it returns, even an empty one, so bodies[7] belongs to
    // the 304 and the indexes match the requests. The chunked upload's sizes are hexadecimal: 5
    // for "event" and 12, that is 18 bytes, for the rest.
    ASSERT_EQ(statuses, (std::vector<int>{200, 200, 200, 200, 200, 404, 200, 304, 200}));
    EXPECT_EQ(bodies[0], "{\"file\": \"list_map\"}");
    EXPECT_EQ(bodies[1], "stored 1\n");
    EXPECT_NE(bodies[2].find("schema.org/WebPage"), std::string::npos);
    EXPECT_EQ(bodies[3], "stored 2\n");
    EXPECT_EQ(bodies[4], "stored 3\n");
    EXPECT_EQ(bodies[6], "stored 4\n");
    EXPECT_EQ(bodies[8], bodies[0]);

    // Many uploads in one write: each is answered, in order, and stored.
    std::string many;
    for (int n = 10; n < 60; ++n) many += post(n);
    socket.Send(many);
    bodies.clear();
    statuses = RawSocket::Statuses(socket.ReadAnswers(50), &bodies);
    ASSERT_EQ(statuses.size(), 50u);
    // Four uploads were numbered above, so these 50 run from "stored 5" to "stored 54".
    for (int i = 0; i < 50; ++i) EXPECT_EQ(bodies[i], "stored " + std::to_string(5 + i) + "\n");
    fixture.Stop();
    EXPECT_EQ(StoredCount(fixture), 54u);
}

TEST_F(RequestFramingTest, ExpectContinueIsAnsweredBeforeTheBodyAndRefusalsSkipIt) {
    RawSocket socket("127.0.0.1", fixture.Port());
    const std::string form = "event=%7B%7D&deviceId=e";
    // Just the head is sent; the 23 bytes it announces follow after the interim answer.
    socket.Send(Post("", "Content-Length: 23\r\nExpect: 100-continue\r\n"));
    std::string interim;
    socket.ReadSome(interim, 2000);
    EXPECT_EQ(interim, "HTTP/1.1 100 Continue\r\n\r\n");
    socket.Send(form);
    EXPECT_EQ(RawSocket::Statuses(socket.ReadAnswers(1)), std::vector<int>{200});

    // A body that could never be taken is not asked for.
    RawSocket large("127.0.0.1", fixture.Port());
    large.Send(Post("", "Content-Length: 99999999\r\nExpect: 100-continue\r\n"));
    // No body is ever sent here, so the 413 has to come from the announced length alone.
    std::string answer = large.ReadAnswers(1, 2000);
    EXPECT_EQ(answer.find("100 Continue"), std::string::npos);
    EXPECT_EQ(RawSocket::Statuses(answer), std::vector<int>{413});
}

// A content file of 1.5 MB: several turns' worth of a connection's answers.
std::string LargeContent() {
    std::string large = "{\"file\": \"list_map\", \"pad\": \"";
    for (int i = 0; large.size() < 1536 * 1024; ++i) large += std::to_string(i % 10);
    return large + "\"}";
}

// Large answers to several clients of one loop leave a piece per turn each: every client still
// gets each answer whole, byte for byte and in the order asked, however its reads fall.
TEST(LargeAnswerTest, LargeAnswersToClientsSharingALoopArriveWholeAndInOrder) {
    wagtide::server::ServerSettings settings;
    settings.threads = 1;
    ServerFixture fixture(settings);
    const std::string large = LargeContent();
    servertest::WriteFile(fixture.ContentDir() / "list_map.json", large);
    fixture.Start();
    std::vector<std::unique_ptr<RawSocket>> clients;
    for (int c = 0; c < 6; ++c) {
        clients.push_back(std::make_unique<RawSocket>("127.0.0.1", fixture.Port()));
        ASSERT_TRUE(clients.back()->Ok());
        clients.back()->Send(Get(kFile) + Get("/probe") + Get(kFile) + Get(kFile));
    }
    for (auto& client : clients) {
        std::vector<std::string> bodies;
        const std::string text = client->ReadAnswers(4, 20000);
        EXPECT_EQ(RawSocket::Statuses(text, &bodies), (std::vector<int>{200, 200, 200, 200}));
        ASSERT_EQ(bodies.size(), 4u);
        for (std::size_t i : {0u, 2u, 3u})
            EXPECT_TRUE(bodies[i] == large)
                << i << ": " << bodies[i].size() << " bytes instead of " << large.size();
        EXPECT_NE(bodies[1].find("schema.org/WebPage"), std::string::npos);
    }
}

// The same over TLS, where each turn's piece goes through SSL_write: several clients fetching
// the large file at once each get it whole.
TEST(LargeAnswerTest, LargeAnswersOverTlsArriveWhole) {
    testsupport::TempDir dir("wagtide-large-tls");
    testsupport::TestCertificates certificates(dir / "tls");
    wagtide::server::ServerSettings settings;
    settings.threads = 1;
    settings.certFile = certificates.CertFile();
    settings.keyFile = certificates.KeyFile();
    ServerFixture fixture(settings);
    const std::string large = LargeContent();
    servertest::WriteFile(fixture.ContentDir() / "list_map.json", large);
    fixture.Start();
    engine::CurlWebSettings web;
    web.caFile = certificates.CaFile();
    engine::CurlWeb client(web);
    const std::string url = "https://127.0.0.1:" + std::to_string(fixture.Port()) + kFile;
    std::vector<std::shared_ptr<engine::WebRequest>> requests;
    for (int i = 0; i < 4; ++i) requests.push_back(client.Get(url));
    ASSERT_TRUE(testsupport::PumpUntil(client, [&] {
        return std::all_of(requests.begin(), requests.end(),
                           [](const auto& request) { return request->IsDone(); });
    }));
    for (const auto& request : requests) {
        EXPECT_TRUE(request->Succeeded()) << request->Error();
        EXPECT_TRUE(request->Body() == large) << request->Body().size() << " bytes";
    }
}

}  // namespace
