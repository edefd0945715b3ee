#include <gtest/gtest.h>

#include <string>

#include "server/Compression.h"
#include "server/FormDecoder.h"
#include "server/TimeText.h"

namespace {

using wagtide::server::DecodeForm;

TEST(FormDecoderTest, DecodesPlusAndEscapesAndRefusesMalformedBodies) {
    auto form = DecodeForm("event=%7B%22a%22%3A1%7D&deviceId=12+_Android_+&&extra");
    ASSERT_TRUE(form.Ok()) << form.error;
    EXPECT_EQ(*form.Find("event"), "{\"a\":1}");
    EXPECT_EQ(*form.Find("deviceId"), "12 _Android_ ");
    EXPECT_EQ(*form.Find("extra"), "");
    EXPECT_EQ(form.Find("missing"), nullptr);
    EXPECT_EQ(*DecodeForm("event=%C3%BC%E2%82%AC%F0%9F%90%B6").Find("event"), "ü€🐶");

    struct Case {
        const char* body;
        const char* error;
    };
    const Case bad[] = {
        {"event=%", "malformed form encoding"},
        {"event=%4", "malformed form encoding"},
        {"event=%G0", "malformed form encoding"},
        {"ev%2=1", "malformed form encoding"},
        {"event=%80", "form text is not UTF-8"},
        {"event=%E2%82", "form text is not UTF-8"},
        {"event=%ED%A0%80", "form text is not UTF-8"},     // a lone surrogate
        {"event=%F4%90%80%80", "form text is not UTF-8"},  // past U+10FFFF
        {"a=1&a=2", "field given twice"},
    };
    for (const auto& c : bad) {
        SCOPED_TRACE(c.body);
        EXPECT_EQ(DecodeForm(c.body).error, c.error);
    }
}

TEST(AcceptsGzipTest, ReadsTheHeaderLikeABrowserSendsIt) {
    struct Case {
        const char* header;
        bool gzip;
    };
    const Case cases[] = {
        {"", false},
        {"gzip", true},
        {"deflate, gzip;q=0.8", true},
        {"br", false},
        {"GZIP", true},
        {"gzip;q=0", false},
        {"gzip; q=0.0", false},
        {"*", true},
        {"*;q=0", false},
        {"identity, *", true},
        {"x-gzip", true},
        {"gzipx", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.header);
        EXPECT_EQ(wagtide::server::AcceptsGzip(c.header), c.gzip);
    }
}

TEST(TimeTextTest, HttpDatesAndCommandLineMomentsRoundTrip) {
    EXPECT_EQ(wagtide::server::FormatHttpDate(784111777), "Sun, 06 Nov 1994 08:49:37 GMT");
    EXPECT_EQ(wagtide::server::ParseHttpDate("Sun, 06 Nov 1994 08:49:37 GMT"), 784111777);
    EXPECT_FALSE(wagtide::server::ParseHttpDate("Sunday, 06-Nov-94 08:49:37 GMT"));
    EXPECT_FALSE(wagtide::server::ParseHttpDate("Sun, 06 Nov 1994 08:49:37 UTC"));

    EXPECT_EQ(wagtide::server::FormatIsoUtc(1767225600250), "2026-01-01T00:00:00.250Z");
    struct Case {
        const char* text;
        std::optional<std::int64_t> ms;
    };
    const Case cases[] = {
        {"1767225600", 1767225600000},
        {"2026-01-01", 1767225600000},
        {"2026-01-01T00:00:30Z", 1767225630000},
        {"2026-01-01T01:00Z", 1767229200000},
        {"2026-02-30", std::nullopt},
        {"2026-01-01 00:00", std::nullopt},
        {"yesterday", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(wagtide::server::ParseMoment(c.text), c.ms);
    }
}

}  // namespace
