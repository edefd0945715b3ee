#include <gtest/gtest.h>

#include <zlib.h>

#include <chrono>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/web/CurlWeb.h"
#include "engine/web/FakeWeb.h"
#include "engine/web/FinishPendingRequests.h"
#include "support/LoopbackHttpServer.h"
#include "support/SilentListener.h"
#include "support/TempDir.h"
#include "support/TestCertificates.h"
#include "support/WebPump.h"

namespace {

using testsupport::LoopbackHttpServer;
using testsupport::PumpUntil;

std::string Gzip(const std::string& text) {
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    std::string out(compressBound(text.size()) + 64, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

class CurlWebTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto& routes = server.Routes();
        routes.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("{\"hello\":1}", "application/json");
        });
        routes.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("not here", "text/plain");
        });
        routes.Get("/broken",
                   [](const httplib::Request&, httplib::Response& res) { res.status = 500; });
        routes.Get("/moved", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("/hello");
        });
        routes.Get("/huge", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(64 * 1024, 'x'), "text/plain");
        });
        routes.Get("/bomb", [](const httplib::Request&, httplib::Response& res) {
            // Small on the wire, large once inflated: the cap applies to the inflated body.
            res.set_header("Content-Encoding", "gzip");
            res.set_content(Gzip(std::string(512 * 1024, 'a')), "application/octet-stream");
        });
        routes.Get("/page", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("<!doctype html><html itemtype=\"https://schema.org/WebPage\">" +
                                std::string(10'000, ' ') + "</html>",
                            "text/html");
        });
        routes.Post("/form", [this](const httplib::Request& req, httplib::Response& res) {
            postedBody = req.body;
            postedEvent = req.get_param_value("event");
            postedDevice = req.get_param_value("deviceId");
            res.set_content("ok", "text/plain");
        });
        server.Start();
    }

    std::shared_ptr<engine::WebRequest> Finish(engine::Web& web,
                                               std::shared_ptr<engine::WebRequest> request) {
        EXPECT_TRUE(PumpUntil(web, [&] { return request->IsDone(); }));
        return request;
    }

    LoopbackHttpServer server;
    std::string postedBody, postedEvent, postedDevice;
};

TEST_F(CurlWebTest, GetSortsAnswersIntoSuccessHttpErrorAndConnectionError) {
    engine::CurlWeb web;
    struct Case {
        std::string path;
        bool succeeded;
        long status;
        std::string body;
        std::string error;
    };
    const Case cases[] = {
        {"hello", true, 200, "{\"hello\":1}", ""},
        {"moved", true, 200, "{\"hello\":1}", ""},
        {"missing", false, 404, "not here", "HTTP 404"},
        {"broken", false, 500, "", "HTTP 500"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        auto request = Finish(web, web.Get(server.BaseUrl() + c.path));
        EXPECT_EQ(request->Succeeded(), c.succeeded);
        EXPECT_EQ(request->Status(), c.status);
        EXPECT_EQ(request->Body(), c.body);
        EXPECT_EQ(request->Error(), c.error);
        EXPECT_FALSE(request->IsConnectionError());
    }
    server.Stop();
    auto refused = Finish(web, web.Get(server.BaseUrl() + "hello"));
    EXPECT_TRUE(refused->IsConnectionError());
    EXPECT_EQ(refused->Status(), 0);
    EXPECT_FALSE(refused->Error().empty());
    EXPECT_EQ(web.PendingCount(), 0u);
}

TEST_F(CurlWebTest, RequestsFinishOnlyInsidePollAndRunTheirCallbacksOnce) {
    engine::CurlWeb web;
    auto request = web.Get(server.BaseUrl() + "hello");
    int calls = 0;
    request->OnDone([&](const engine::WebRequest& r) {
        ++calls;
        EXPECT_TRUE(r.IsDone());
        // A callback may start the next request.
        web.Get(server.BaseUrl() + "hello");
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(request->IsDone());
    Finish(web, request);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(PumpUntil(web, [&] { return web.PendingCount() == 0; }));
    EXPECT_EQ(calls, 1);
    int late = 0;
    request->OnDone([&](const engine::WebRequest&) { ++late; });
    EXPECT_EQ(late, 1);
}

TEST_F(CurlWebTest, PostSendsTheFormUrlEncoded) {
    engine::CurlWeb web;
    engine::WebForm form;
    const std::string event = "{\"a\": \"b&c=d\", \"e\": \"100% ü+\"}";
    form.AddField("event", event);
    form.AddField("deviceId", "1234 _Android_ ");
    auto request = Finish(web, web.PostForm(server.BaseUrl() + "form", form));
    EXPECT_TRUE(request->Succeeded());
    EXPECT_EQ(postedEvent, event);
    EXPECT_EQ(postedDevice, "1234 _Android_ ");
    EXPECT_EQ(postedBody, form.Encode());
}

TEST_F(CurlWebTest, BodiesOverTheCapFailEvenWhenCompressed) {
    engine::CurlWebSettings settings;
    settings.maxBodyBytes = 32 * 1024;
    engine::CurlWeb web(settings);
    for (const char* path : {"huge", "bomb"}) {
        SCOPED_TRACE(path);
        auto request = Finish(web, web.Get(server.BaseUrl() + path));
        EXPECT_TRUE(request->IsConnectionError());
        EXPECT_NE(request->Error().find("larger than 32768 bytes"), std::string::npos)
            << request->Error();
        EXPECT_TRUE(request->Body().empty());
    }
}

// On its way out the game lets what it posted last arrive, but never waits past its limit.
TEST_F(CurlWebTest, FinishingPendingRequestsDeliversAPostAndGivesUpOnASilentServer) {
    engine::CurlWeb web;
    engine::WebForm form;
    form.AddField("event", "last words");
    auto posted = web.PostForm(server.BaseUrl() + "form", form);
    EXPECT_EQ(engine::FinishPendingRequests(web, std::chrono::seconds(20)), 0u);
    EXPECT_TRUE(posted->Succeeded());
    EXPECT_EQ(postedEvent, "last words");

    testsupport::SilentListener silent;
    auto stuck = web.Get(silent.BaseUrl() + "list_map.json");
    engine::LogCapture log;
    EXPECT_EQ(engine::FinishPendingRequests(web, std::chrono::milliseconds(50)), 1u);
    EXPECT_FALSE(stuck->IsDone());
    EXPECT_TRUE(log.ContainsError("still in flight"));
}

TEST_F(CurlWebTest, ServerThatNeverAnswersEndsAtTheTransferTimeout) {
    testsupport::SilentListener silent;
    engine::CurlWebSettings settings;
    settings.transferTimeoutMs = 300;
    settings.pageStartTimeoutMs = 300;
    engine::CurlWeb web(settings);
    auto request = web.Get(silent.BaseUrl() + "list_map.json");
    ASSERT_TRUE(PumpUntil(
        web, [&] { return request->IsDone(); }, std::chrono::seconds(10)));
    EXPECT_TRUE(request->IsConnectionError());
    EXPECT_NE(request->Error().find("imeout"), std::string::npos) << request->Error();

    auto page = web.GetPageStart(silent.BaseUrl(), 80);
    EXPECT_FALSE(page.answered);
    EXPECT_FALSE(page.error.empty());
}

TEST_F(CurlWebTest, PageStartReadsOnlyTheFirstBytesAndReportsTheStatus) {
    engine::CurlWeb web;
    auto page = web.GetPageStart(server.BaseUrl() + "page", 80);
    ASSERT_TRUE(page.answered) << page.error;
    EXPECT_EQ(page.status, 200);
    EXPECT_EQ(page.text.size(), 80u);
    EXPECT_NE(page.text.find("schema.org/WebPage"), std::string::npos);

    auto missing = web.GetPageStart(server.BaseUrl() + "missing", 80);
    EXPECT_TRUE(missing.answered);
    EXPECT_EQ(missing.status, 404);

    auto moved = web.GetPageStart(server.BaseUrl() + "moved", 80);
    EXPECT_EQ(moved.status, 200);
    EXPECT_EQ(moved.text, "{\"hello\":1}");

    server.Stop();
    auto refused = web.GetPageStart(server.BaseUrl() + "page", 80);
    EXPECT_FALSE(refused.answered);
    EXPECT_EQ(refused.status, 0);
}

bool CurlIsMapped() {
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line))
        if (line.find("libcurl") != std::string::npos) return true;
    return false;
}

TEST_F(CurlWebTest, LibcurlIsLoadedAtTheFirstRequestNotBefore) {
    if (CurlIsMapped()) GTEST_SKIP() << "an earlier test of this process loaded libcurl";
    engine::CurlWeb web;
    EXPECT_FALSE(CurlIsMapped()) << "a web service that has made no request";
    auto request = Finish(web, web.Get(server.BaseUrl() + "hello"));
    EXPECT_EQ(request->Body(), "{\"hello\":1}");
    EXPECT_TRUE(CurlIsMapped());
}

TEST_F(CurlWebTest, WithoutLibcurlEveryRequestFailsAsWithoutAConnectionAndOneLineSaysWhy) {
    engine::LogCapture log;
    engine::CurlWebSettings settings;
    settings.library = "libcurl-that-is-not-installed.so.4";
    engine::CurlWeb web(settings);
    for (int i = 0; i < 2; ++i) {
        auto request = Finish(web, web.Get(server.BaseUrl() + "hello"));
        EXPECT_TRUE(request->IsConnectionError());
        EXPECT_EQ(request->Error(), "libcurl is not available");
    }
    auto post = Finish(web, web.PostForm(server.BaseUrl() + "form", engine::WebForm()));
    EXPECT_TRUE(post->IsConnectionError());
    const engine::PageStart page = web.GetPageStart(server.BaseUrl() + "page", 100);
    EXPECT_FALSE(page.answered);
    EXPECT_EQ(page.error, "libcurl is not available");
    int lines = 0;
    for (const auto& line : log.Lines())
        if (line.text.find("libcurl cannot be loaded") != std::string::npos) ++lines;
    EXPECT_EQ(lines, 1) << "said once, not per request";
    EXPECT_TRUE(log.ContainsError("libcurl-that-is-not-installed.so.4"));
}

// A library name of this test's own, so no earlier request of the process has tried it: it is
// not installed, so any request that reaches for it says "libcurl is not available".
TEST_F(CurlWebTest, AServerThatRefusesIsFoundOutWithoutLoadingLibcurl) {
    engine::LogCapture log;
    engine::CurlWebSettings settings;
    settings.library = "libcurl-not-needed-while-offline.so.4";
    engine::CurlWeb web(settings);
    const std::string live = server.BaseUrl();
    testsupport::LoopbackHttpServer stopped;
    stopped.Start();
    const std::string refusing = stopped.BaseUrl();
    stopped.Stop();

    const struct {
        std::string url;
        std::string error;
    } cases[] = {
        {refusing + "hello", "Couldn't connect to server: 127.0.0.1 port "},
        {"http://[::1]" + refusing.substr(refusing.rfind(':')) + "hello",
         "Couldn't connect to server: ::1 port "},
        // A name, looked up on a thread of its own rather than read as numbers.
        {"http://localhost" + refusing.substr(refusing.rfind(':')) + "hello",
         "Couldn't connect to server: localhost port "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        auto request = Finish(web, web.Get(c.url));
        EXPECT_TRUE(request->IsConnectionError());
        EXPECT_EQ(request->Error().rfind(c.error, 0), 0u) << request->Error();
        const engine::PageStart page = web.GetPageStart(c.url, 100);
        EXPECT_FALSE(page.answered);
        EXPECT_EQ(page.error.rfind(c.error, 0), 0u) << page.error;
    }
    EXPECT_FALSE(log.ContainsError("libcurl cannot be loaded")) << "the library was not needed";

    // A server that answers needs the library, here missing: the line says so.
    auto reached = Finish(web, web.Get(live + "hello"));
    EXPECT_EQ(reached->Error(), "libcurl is not available");
    EXPECT_TRUE(log.ContainsError("libcurl cannot be loaded"));
}

TEST(CurlWebTlsTest, CertificatesAreVerifiedAgainstTheConfiguredAuthority) {
    testsupport::TempDir dir("wagtide-web-tls");
    testsupport::TestCertificates certificates(dir.Path());
    LoopbackHttpServer server(certificates.CertFile(), certificates.KeyFile());
    server.Routes().Get("/hello", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("secure", "text/plain");
    });
    server.Start();

    struct Case {
        std::string caFile;
        bool succeeds;
    };
    const Case cases[] = {
        {certificates.CaFile(), true},
        {certificates.StrangerCaFile(), false},
        {"", false},  // the system's store does not know the test authority
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caFile);
        engine::CurlWebSettings settings;
        settings.caFile = c.caFile;
        engine::CurlWeb web(settings);
        auto request = web.Get(server.BaseUrl() + "hello");
        ASSERT_TRUE(PumpUntil(web, [&] { return request->IsDone(); }));
        EXPECT_EQ(request->Succeeded(), c.succeeds) << request->Error();
        if (c.succeeds) {
            EXPECT_EQ(request->Body(), "secure");
        }
        auto page = web.GetPageStart(server.BaseUrl() + "hello", 80);
        EXPECT_EQ(page.answered, c.succeeds) << page.error;
    }
}

TEST(WebFormTest, EncodesEveryByteOutsideTheSafeSet) {
    engine::WebForm form;
    form.AddField("event", "{\"k\":\"a b&c\"}");
    form.AddField("deviceId", "7 _ IAP PURCHASED ");
    EXPECT_EQ(form.Encode(), "event=%7B%22k%22%3A%22a+b%26c%22%7D&deviceId=7+_+IAP+PURCHASED+");
    EXPECT_EQ(engine::WebForm::EncodeComponent("ü~"), "%C3%BC%7E");
}

TEST(FakeWebTest, AnswersOnTheNextPollAndFailsUnknownAddresses) {
    engine::FakeWeb web;
    web.SetAnswer("http://x/a", 200, "body");
    auto known = web.Get("http://x/a");
    auto unknown = web.Get("http://x/b");
    EXPECT_FALSE(known->IsDone());
    web.HoldAnswers(true);
    web.Poll();
    EXPECT_FALSE(known->IsDone());
    web.HoldAnswers(false);
    web.Poll();
    EXPECT_TRUE(known->Succeeded());
    EXPECT_EQ(known->Body(), "body");
    EXPECT_TRUE(unknown->IsConnectionError());
}

}  // namespace
