#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <string>
#include <thread>

#include "ServerFixture.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "server/ContentValidation.h"
#include "server/ProbePage.h"
#include "support/RawHttp.h"

namespace {

using servertest::ServerFixture;
using servertest::WriteFile;

std::string ContentPath(const std::string& name) {
    return std::string(wagtide::server::ContentServer::kContentPrefix) + name + ".json";
}

// Replaces a file so that its modification time is sure to differ from the previous one's.
void Rewrite(const std::filesystem::path& path, const std::string& text) {
    auto before = std::filesystem::last_write_time(path);
    WriteFile(path, text);
    std::filesystem::last_write_time(path, before + std::chrono::seconds(2));
}

class ContentRoutesTest : public ::testing::Test {
  protected:
    void SetUp() override { fixture.Start(); }
    ServerFixture fixture;
};

TEST_F(ContentRoutesTest, ServesEachContentFileAsJsonWithValidators) {
    auto client = fixture.Client();
    for (const auto& name : wagtide::server::ContentLibrary::FileNames()) {
        SCOPED_TRACE(name);
        auto res = client.Get(ContentPath(name).c_str());
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 200);
        EXPECT_EQ(res->body, "{\"file\": \"" + name + "\"}");
        EXPECT_EQ(res->get_header_value("Content-Type"), "application/json; charset=utf-8");
        EXPECT_FALSE(res->get_header_value("ETag").empty());
        EXPECT_FALSE(res->get_header_value("Last-Modified").empty());
    }
}

TEST_F(ContentRoutesTest, CompressesOnceWhenAskedAndTagsEachEncodingApart) {
    WriteFile(fixture.ContentDir() / "list_map.json",
              "{\"nodes\": \"" + std::string(4000, 'n') + "\"}");
    auto client = fixture.Client();
    client.set_decompress(false);
    auto plain = client.Get(ContentPath("list_map").c_str());
    auto packed = client.Get(ContentPath("list_map").c_str(), {{"Accept-Encoding", "gzip, br"}});
    ASSERT_TRUE(plain && packed);
    EXPECT_EQ(plain->get_header_value("Content-Encoding"), "");
    EXPECT_EQ(packed->get_header_value("Content-Encoding"), "gzip");
    EXPECT_LT(packed->body.size(), plain->body.size());
    EXPECT_NE(packed->get_header_value("ETag"), plain->get_header_value("ETag"));
    EXPECT_EQ(packed->get_header_value("Vary"), "Accept-Encoding");

    auto refused = client.Get(ContentPath("list_map").c_str(), {{"Accept-Encoding", "gzip;q=0"}});
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->body, plain->body);

    httplib::Client inflating("127.0.0.1", fixture.Port());
    auto inflated = inflating.Get(ContentPath("list_map").c_str(), {{"Accept-Encoding", "gzip"}});
    ASSERT_TRUE(inflated);
    EXPECT_EQ(inflated->body, plain->body);
}

TEST_F(ContentRoutesTest, AnswersConditionalRequestsWithNotModified) {
    auto client = fixture.Client();
    auto first = client.Get(ContentPath("list_store").c_str());
    ASSERT_TRUE(first);
    const std::string etag = first->get_header_value("ETag");
    const std::string modified = first->get_header_value("Last-Modified");
    struct Case {
        httplib::Headers headers;
        int status;
    };
    const Case cases[] = {
        {{{"If-None-Match", etag}}, 304},
        {{{"If-None-Match", "\"other\", W/" + etag}}, 304},
        {{{"If-None-Match", "*"}}, 304},
        {{{"If-None-Match", "\"other\""}}, 200},
        {{{"If-Modified-Since", modified}}, 304},
        {{{"If-Modified-Since", "Thu, 01 Jan 1998 00:00:00 GMT"}}, 200},
        {{{"If-Modified-Since", "yesterday"}}, 200},
        // An entity tag decides alone when both are given.
        {{{"If-None-Match", "\"other\""}, {"If-Modified-Since", modified}}, 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.headers.begin()->second);
        auto res = client.Get(ContentPath("list_store").c_str(), c.headers);
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, c.status);
        if (c.status == 304) {
            EXPECT_TRUE(res->body.empty());
        }
    }
}

TEST_F(ContentRoutesTest, ServesAChangedFileAtOnceButKeepsTheLastGoodOneWhenTheChangeIsBroken) {
    auto client = fixture.Client();
    auto path = fixture.ContentDir() / "list_last_updates.json";
    auto before = client.Get(ContentPath("list_last_updates").c_str());
    ASSERT_TRUE(before);

    Rewrite(path, "{\"wagtideMapLastUpdate\": 2}");
    auto changed = client.Get(ContentPath("list_last_updates").c_str());
    ASSERT_TRUE(changed);
    EXPECT_EQ(changed->body, "{\"wagtideMapLastUpdate\": 2}");
    EXPECT_NE(changed->get_header_value("ETag"), before->get_header_value("ETag"));
    auto stale = client.Get(ContentPath("list_last_updates").c_str(),
                            {{"If-None-Match", before->get_header_value("ETag")}});
    ASSERT_TRUE(stale);
    EXPECT_EQ(stale->status, 200);

    Rewrite(path, "{\"wagtideMapLastUpdate\": 3");  // a half-saved file
    auto broken = client.Get(ContentPath("list_last_updates").c_str());
    ASSERT_TRUE(broken);
    EXPECT_EQ(broken->status, 200);
    EXPECT_EQ(broken->body, "{\"wagtideMapLastUpdate\": 2}");

    Rewrite(path, "{\"wagtideMapLastUpdate\": 3}");
    auto mended = client.Get(ContentPath("list_last_updates").c_str());
    ASSERT_TRUE(mended);
    EXPECT_EQ(mended->body, "{\"wagtideMapLastUpdate\": 3}");
}

TEST(ContentRoutesStartTest, AFolderThatNeverPassedTheCheckServesNothingUntilMended) {
    ServerFixture fixture;
    WriteFile(fixture.ContentDir() / "list_puppies.json", "<html>not json</html>");
    std::filesystem::remove(fixture.ContentDir() / "list_store.json");
    WriteFile(fixture.ContentDir() / "list_store", "{\"store\": 1}");  // the name without extension
    fixture.Start();
    auto client = fixture.Client();
    for (const char* name : {"list_puppies", "list_map"}) {
        auto res = client.Get(ContentPath(name).c_str());
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 503) << name;
    }
    Rewrite(fixture.ContentDir() / "list_puppies.json", "{\"puppies\": []}");
    auto store = client.Get(ContentPath("list_store").c_str());
    ASSERT_TRUE(store);
    EXPECT_EQ(store->status, 200);
    EXPECT_EQ(store->body, "{\"store\": 1}");
}

TEST(GameContentCheckTest, ServesTheBuiltInContentAndRefusesAWrongShapedChange) {
    ServerFixture fixture({}, wagtide::server::GameContentValidator());
    const auto builtIn = std::filesystem::path(WAGTIDE_SOURCE_DIR) / "content" / "JsonFiles";
    for (const auto& name : wagtide::server::ContentLibrary::FileNames())
        std::filesystem::copy_file(builtIn / (name + ".json"),
                                   fixture.ContentDir() / (name + ".json"),
                                   std::filesystem::copy_options::overwrite_existing);
    fixture.Start();
    auto client = fixture.Client();
    auto before = client.Get(ContentPath("list_merge_items").c_str());
    ASSERT_TRUE(before);
    ASSERT_EQ(before->status, 200);

    struct Case {
        const char* what;
        std::string text;
    };
    const Case cases[] = {
        {"wrong types", "{\"mergeItems\": 5}"},
        {"an array", "[]"},
        {"truncated", before->body.substr(0, before->body.size() / 2)},
        {"deep nesting in an ignored member", before->body.substr(0, before->body.rfind('}')) +
                                                  ",\"x\":" + std::string(30000, '[') +
                                                  std::string(30000, ']') + "}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine::LogCapture log;
        Rewrite(fixture.ContentDir() / "list_merge_items.json", c.text);
        auto after = client.Get(ContentPath("list_merge_items").c_str());
        ASSERT_TRUE(after);
        EXPECT_EQ(after->status, 200);
        EXPECT_EQ(after->body, before->body);
    }

    // A change the check only warns about (no Coins group in the store) is a designer's valid
    // change: it is served.
    Rewrite(fixture.ContentDir() / "list_merge_items.json", before->body);
    auto store = nlohmann::json::parse(
        engine::Files::ReadText(fixture.ContentDir() / "list_store.json").value());
    store["store_iap_purchase_options"].erase(1);
    engine::LogCapture log;
    Rewrite(fixture.ContentDir() / "list_store.json", store.dump());
    auto served = client.Get(ContentPath("list_store").c_str());
    ASSERT_TRUE(served);
    EXPECT_EQ(served->status, 200);
    EXPECT_EQ(nlohmann::json::parse(served->body)["store_iap_purchase_options"].size(),
              store["store_iap_purchase_options"].size());
}

TEST_F(ContentRoutesTest, NothingOutsideTheSevenFilesIsReachable) {
    WriteFile(fixture.Dir() / "secret.json", "{\"secret\": true}");
    WriteFile(fixture.ContentDir() / "playerData.json", "{\"player\": true}");
    const char* paths[] = {
        "/wagtidejsons/1.1.1/",
        "/wagtidejsons/1.1.1/playerData.json",
        "/wagtidejsons/1.1.1/../secret.json",
        "/wagtidejsons/1.1.1/..%2fsecret.json",
        "/wagtidejsons/1.1.1/%2e%2e/secret.json",
        "/wagtidejsons/1.1.1/%2e%2e%2f%2e%2e%2fetc%2fpasswd.json",
        "/wagtidejsons/1.1.1/list_map.json/../../secret.json",
        "/wagtidejsons/1.1.1/list_map",
        "/wagtidejsons/1.1.1/list_map.json%00.txt",
        "/wagtidejsons/2.0.0/list_map.json",
        "/wagtidejsons/",
        "/content/list_map.json",
        "/list_map.json",
        "/wagtidejsons/1.1.1/LIST_MAP.json",
        "//etc/passwd",
        "/wagtidejsons/1.1.1/%zz.json",
    };
    for (const char* path : paths) {
        SCOPED_TRACE(path);
        auto answer = testsupport::SendRaw(
            fixture.Port(),
            std::string("GET ") + path + " HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
        EXPECT_GE(answer.status, 400);
        EXPECT_LT(answer.status, 500);
        EXPECT_EQ(answer.text.find("secret"), std::string::npos);
        EXPECT_EQ(answer.text.find("player"), std::string::npos);
    }
    auto client = fixture.Client();
    auto alive = client.Get(ContentPath("list_map").c_str());
    ASSERT_TRUE(alive);
    EXPECT_EQ(alive->status, 200);
}

TEST_F(ContentRoutesTest, ProbePageCarriesTheMarkerInItsFirst80Characters) {
    auto client = fixture.Client();
    for (const char* path : {"/", "/probe"}) {
        SCOPED_TRACE(path);
        auto res = client.Get(path);
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 200);
        EXPECT_NE(res->body.substr(0, 80).find("schema.org/WebPage"), std::string::npos);
    }
}

TEST_F(ContentRoutesTest, TheSettingsScreensLegalLinksLeadToPages) {
    auto client = fixture.Client();
    for (const char* path : {"/legal/terms-of-use", "/legal/privacy-policy"}) {
        SCOPED_TRACE(path);
        auto res = client.Get(path);
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 200);
        EXPECT_NE(res->get_header_value("Content-Type").find("text/html"), std::string::npos);
        EXPECT_NE(res->body.find("<h1>"), std::string::npos);
    }
    auto post = client.Post("/legal/terms-of-use", "x=1", "application/x-www-form-urlencoded");
    ASSERT_TRUE(post);
    EXPECT_EQ(post->status, 405);
}

}  // namespace
