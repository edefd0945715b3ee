// The browser version's site under /play/: media types, gzip made once, entity tags, caching.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "server/Compression.h"
#include "server/WebSite.h"
#include "support/TempDir.h"

namespace {

using wagtide::server::WebSite;
using wagtide::server::http::HttpRequest;
using wagtide::server::http::Response;

std::string HeaderOf(const Response& response, const std::string& name) {
    const std::string key = name + ": ";
    const auto at = response.headers.find(key);
    if (at == std::string::npos) return {};
    const auto end = response.headers.find("\r\n", at);
    return response.headers.substr(at + key.size(), end - at - key.size());
}

std::string BodyOf(const Response& response) {
    return response.owner ? std::string(response.sharedBody) : response.body;
}

class WebSiteTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Write("index.html", "<!doctype html><title>Wagtide</title>" + std::string(2000, ' '));
        Write("wagtide.wasm", std::string(4096, '\0'));
        Write("wagtide.js", "var Module;" + std::string(3000, ';'));
        Write("tiny.png", "PNG");
        std::string error;
        ASSERT_TRUE(site_.Load(dir_.Path(), error)) << error;
    }
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(dir_.Path() / name, std::ios::binary) << text;
    }
    static HttpRequest Get(const std::string& target, bool gzip = false) {
        HttpRequest request;
        request.method = "GET";
        request.target = target;
        request.path = target.substr(0, target.find('?'));
        if (gzip) request.headers.emplace_back("accept-encoding", "gzip, br");
        return request;
    }

    testsupport::TempDir dir_{"wagtide-website"};
    WebSite site_;
};

TEST_F(WebSiteTest, EachFileGoesOutWithItsMediaType) {
    struct Case {
        const char* target;
        const char* type;
    };
    for (const Case& c : {Case{"/play/", "text/html; charset=utf-8"},
                          Case{"/play/index.html", "text/html; charset=utf-8"},
                          Case{"/play/wagtide.wasm", "application/wasm"},
                          Case{"/play/wagtide.js", "text/javascript; charset=utf-8"},
                          Case{"/play/tiny.png", "image/png"}}) {
        const Response response = site_.Serve(Get(c.target));
        EXPECT_EQ(response.status, 200) << c.target;
        EXPECT_EQ(HeaderOf(response, "Content-Type"), c.type) << c.target;
    }
}

TEST_F(WebSiteTest, GzipIsSentOnlyToClientsThatAcceptItAndHasItsOwnTag) {
    const Response plain = site_.Serve(Get("/play/wagtide.wasm"));
    const Response packed = site_.Serve(Get("/play/wagtide.wasm", true));
    EXPECT_EQ(HeaderOf(plain, "Content-Encoding"), "");
    EXPECT_EQ(BodyOf(plain), std::string(4096, '\0'));
    EXPECT_EQ(HeaderOf(packed, "Content-Encoding"), "gzip");
    EXPECT_LT(BodyOf(packed).size(), 200u);
    EXPECT_NE(HeaderOf(plain, "ETag"), HeaderOf(packed, "ETag"));
    EXPECT_EQ(HeaderOf(packed, "Vary"), "Accept-Encoding");
    // A picture is sent as it is, whatever the client accepts.
    EXPECT_EQ(HeaderOf(site_.Serve(Get("/play/tiny.png", true)), "Content-Encoding"), "");
}

TEST_F(WebSiteTest, ARevalidationWithTheSameTagIsAnsweredWithoutTheBody) {
    const Response first = site_.Serve(Get("/play/wagtide.js", true));
    HttpRequest again = Get("/play/wagtide.js", true);
    again.headers.emplace_back("if-none-match", HeaderOf(first, "ETag"));
    const Response second = site_.Serve(again);
    EXPECT_EQ(second.status, 304);
    EXPECT_TRUE(BodyOf(second).empty());
    HttpRequest stale = Get("/play/wagtide.js", true);
    stale.headers.emplace_back("if-none-match", "\"an-older-build\"");
    EXPECT_EQ(site_.Serve(stale).status, 200);
}

TEST_F(WebSiteTest, OnlyFilesAskedForWithTheBuildsVersionAreKeptForAYear) {
    EXPECT_EQ(HeaderOf(site_.Serve(Get("/play/")), "Cache-Control"), "no-cache");
    EXPECT_EQ(HeaderOf(site_.Serve(Get("/play/wagtide.wasm")), "Cache-Control"), "no-cache");
    EXPECT_EQ(HeaderOf(site_.Serve(Get("/play/wagtide.wasm?v=1a2b")), "Cache-Control"),
              "public, max-age=31536000, immutable");
}

TEST_F(WebSiteTest, NothingOutsideTheFilesReadAtStartIsReachable) {
    for (const char* target : {"/play/missing.js", "/play/../index.html", "/play/.",
                               "/play//etc/passwd", "/play/%2e%2e/index.html"})
        EXPECT_EQ(site_.Serve(Get(target)).status, 404) << target;
    Write("later.js", "written after start");
    EXPECT_EQ(site_.Serve(Get("/play/later.js")).status, 404);
    const Response moved = site_.Serve(Get("/play"));
    EXPECT_EQ(moved.status, 301);
    EXPECT_EQ(HeaderOf(moved, "Location"), "/play/");
    HttpRequest post = Get("/play/");
    post.method = "POST";
    EXPECT_EQ(site_.Serve(post).status, 405);
    EXPECT_TRUE(WebSite::Owns("/play/x"));
    EXPECT_FALSE(WebSite::Owns("/player"));
}

TEST(WebSiteLoadTest, AFolderWithoutAPageIsRefusedWithTheReason) {
    testsupport::TempDir dir{"wagtide-website-empty"};
    WebSite site;
    std::string error;
    EXPECT_FALSE(site.Load(dir.Path(), error));
    EXPECT_NE(error.find("index.html"), std::string::npos) << error;
    EXPECT_FALSE(site.Loaded());
}

}  // namespace
