#include <gtest/gtest.h>

#include <string>

#include "server/http/HttpRequest.h"

namespace {

using wagtide::server::http::ChunkedDecoder;
using wagtide::server::http::HeadLimits;
using wagtide::server::http::HeadStatus;
using wagtide::server::http::HttpRequest;
using wagtide::server::http::ParseRequestHead;

// A head that arrives in pieces of every size reads the same as one that arrives whole, and
// the bytes after it are left for the body.
TEST(HttpReadingTest, AHeadReadsTheSameWhateverPiecesItArrivesIn) {
    // The head packs several special cases together: an empty line before the request line, blanks
    // around a header value, and a Connection list in which close wins over keep-alive.
    const std::string head =
        "\r\nPOST /wagtidejsons/phptest/test.php?x=1 HTTP/1.1\r\nHost: a\r\n"
        "Content-Type:  application/x-www-form-urlencoded \r\nContent-Length: 5\r\n"
        "Connection: keep-alive, close\r\n\r\n";
    const std::string text = head + "event";
    for (std::size_t piece = 1; piece <= text.size(); ++piece) {
        SCOPED_TRACE(piece);
        std::string buffer;
        // Lives outside the loop because the parser carries its search position in it from call to
        // call; it belongs to this one buffer.
        std::size_t scanFrom = 0;
        HttpRequest request;
        std::size_t fed = 0;
        wagtide::server::http::HeadResult result;
        while (result.status != HeadStatus::Complete && fed < text.size()) {
            buffer += text.substr(fed, piece);
            fed += piece;
            // A fresh request for each try, so the fields checked at the end come from the final
            // call alone.
            request = HttpRequest{};
            // An incomplete head may already have used up some bytes, which are then erased. After
            // a complete one the buffer is left alone, and consumed marks where the body begins.
            result = ParseRequestHead(buffer, HeadLimits{}, request, scanFrom);
            ASSERT_NE(result.status, HeadStatus::Refused) << result.reason;
            if (result.status == HeadStatus::Incomplete) buffer.erase(0, result.consumed);
        }
        ASSERT_EQ(result.status, HeadStatus::Complete);
        // The body is what remains in the buffer plus what was not fed yet. The last piece can
        // carry fed past the end of the text, where substr would throw, hence the min.
        EXPECT_EQ(buffer.substr(result.consumed) + text.substr(std::min(fed, text.size())),
                  "event");
        EXPECT_EQ(request.method, "POST");
        EXPECT_EQ(request.path, "/wagtidejsons/phptest/test.php");
        EXPECT_EQ(request.target, "/wagtidejsons/phptest/test.php?x=1");
        ASSERT_TRUE(request.contentLength);
        EXPECT_EQ(*request.contentLength, 5u);
        EXPECT_FALSE(request.keepAlive);
        ASSERT_NE(request.Header("content-type"), nullptr);
        EXPECT_EQ(*request.Header("content-type"), "application/x-www-form-urlencoded");
    }
}

TEST(HttpReadingTest, KeepAliveFollowsTheVersionAndTheConnectionHeader) {
    struct Case {
        std::string head;
        bool keepAlive;
    };
    const Case cases[] = {
        {"GET / HTTP/1.1\r\nHost: a\r\n\r\n", true},
        {"GET / HTTP/1.1\r\nHost: a\r\nConnection: Close\r\n\r\n", false},
        {"GET / HTTP/1.0\r\n\r\n", false},
        {"GET / HTTP/1.0\r\nConnection: keep-alive\r\n\r\n", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.head);
        HttpRequest request;
        std::size_t scanFrom = 0;
        auto result = ParseRequestHead(c.head, HeadLimits{}, request, scanFrom);
        ASSERT_EQ(result.status, HeadStatus::Complete) << result.reason;
        EXPECT_EQ(request.keepAlive, c.keepAlive);
    }
    HttpRequest request;
    std::size_t scanFrom = 0;
    EXPECT_EQ(ParseRequestHead("GET / HTTP/2.0\r\nHost: a\r\n\r\n", HeadLimits{}, request, scanFrom)
                  .refusal,
              505);
}

// A chunked body decodes the same in pieces of every size; extensions and trailers are read
// and dropped; what follows the body is left unread.
TEST(HttpReadingTest, AChunkedBodyDecodesTheSameInPiecesOfEverySize) {
    const std::string text =
        "5;name=value\r\nevent\r\nB\r\n=%7B%7D&dev\r\n0\r\nTrailer: 1\r\n\r\nNEXT";
    for (std::size_t piece = 1; piece <= text.size(); ++piece) {
        SCOPED_TRACE(piece);
        ChunkedDecoder decoder(1024);
        std::string body;
        std::string buffer;
        std::size_t fed = 0;
        auto status = ChunkedDecoder::Status::NeedMore;
        while (status == ChunkedDecoder::Status::NeedMore && fed < text.size()) {
            buffer += text.substr(fed, piece);
            fed += piece;
            std::size_t used = 0;
            status = decoder.Feed(buffer, used, body);
            buffer.erase(0, used);
        }
        ASSERT_EQ(status, ChunkedDecoder::Status::Done);
        EXPECT_EQ(body, "event=%7B%7D&dev");
        EXPECT_EQ(buffer + text.substr(std::min(fed, text.size())), "NEXT");
    }
    struct Case {
        std::string text;
        ChunkedDecoder::Status status;
    };
    const Case cases[] = {
        {"g\r\n", ChunkedDecoder::Status::Malformed},
        {"5\r\nevent\n0\r\n\r\n", ChunkedDecoder::Status::Malformed},
        {"1000000000000000\r\n", ChunkedDecoder::Status::Malformed},
        {"401\r\n", ChunkedDecoder::Status::TooLarge},
        {"200\r\n" + std::string(512, 'a') + "\r\n201\r\n", ChunkedDecoder::Status::TooLarge},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 20));
        ChunkedDecoder decoder(1024);
        std::string body;
        std::size_t used = 0;
        EXPECT_EQ(decoder.Feed(c.text, used, body), c.status);
    }
}

}  // namespace
