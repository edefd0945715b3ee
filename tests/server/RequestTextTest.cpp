#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <random>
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

// The decoder reads eight plain bytes at a time; these read one byte at a time, as the form
// encoding is written down, to compare with.
std::optional<std::string> ReferenceComponent(const std::string& text) {
    auto hex = [](char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] != '%') {
            out += text[i];
        } else if (i + 2 < text.size() && hex(text[i + 1]) >= 0 && hex(text[i + 2]) >= 0) {
            out += static_cast<char>(hex(text[i + 1]) * 16 + hex(text[i + 2]));
            i += 2;
        } else {
            return std::nullopt;
        }
    }
    return out;
}

bool ReferenceUtf8(const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
        auto c = static_cast<unsigned char>(text[i]);
        std::size_t extra = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            extra = 1;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3;
        } else {
            return false;
        }
        if (i + extra >= text.size()) return false;
        char32_t code = c & (0x3F >> extra);
        for (std::size_t k = 1; k <= extra; ++k) {
            auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            code = (code << 6) | (next & 0x3F);
        }
        const char32_t minimum[] = {0, 0x80, 0x800, 0x10000};
        if (code < minimum[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += extra + 1;
    }
    return true;
}

// Error text and fields of a form read with the references above.
std::pair<std::string, std::map<std::string, std::string>> ReferenceForm(const std::string& body) {
    std::map<std::string, std::string> fields;
    std::size_t start = 0;
    while (start < body.size()) {
        std::size_t end = std::min(body.find('&', start), body.size());
        std::string pair = body.substr(start, end - start);
        start = end + 1;
        if (pair.empty()) continue;
        std::size_t equals = pair.find('=');
        auto name = ReferenceComponent(pair.substr(0, equals));
        auto value = ReferenceComponent(equals == std::string::npos ? "" : pair.substr(equals + 1));
        if (!name || !value) return {"malformed form encoding", {}};
        if (!ReferenceUtf8(*name) || !ReferenceUtf8(*value)) return {"form text is not UTF-8", {}};
        if (name->find('\0') != std::string::npos || value->find('\0') != std::string::npos)
            return {"form text holds a NUL character", {}};
        if (!fields.emplace(*name, *value).second) return {"field given twice", {}};
    }
    return {"", fields};
}

TEST(FormDecoderTest, ReadsRandomBodiesAsAByteByByteReadingDoes) {
    // Escapes, pluses, bytes past ASCII and NULs, between plain runs of every length, so that each
    // lands at every place of an eight-byte word and across word ends.
    const std::string pieces[] = {"%",         "%2",   "%22",  "%C3",  "%BC",
                                  "%e2%82%ac", "%80",  "%00",  "%ED",  "%A0",
                                  "%F4",       "%90",  "%g1",  "+",    "&",
                                  "=",         "\xC3", "\xBC", "\x80", std::string(1, '\0')};
    std::mt19937 random(29);
    for (int round = 0; round < 4000; ++round) {
        std::string body;
        const int parts = static_cast<int>(random() % 6);
        for (int p = 0; p < parts; ++p) {
            body += std::string(random() % 19, static_cast<char>('a' + random() % 26));
            body += pieces[random() % std::size(pieces)];
        }
        body += std::string(random() % 11, 'z');
        SCOPED_TRACE(testing::PrintToString(body));
        EXPECT_EQ(wagtide::server::DecodeFormComponent(body), ReferenceComponent(body));
        EXPECT_EQ(wagtide::server::IsValidUtf8(body), ReferenceUtf8(body));
        auto form = DecodeForm(body);
        auto [error, fields] = ReferenceForm(body);
        EXPECT_EQ(form.error, error);
        if (form.Ok()) {
            EXPECT_EQ(form.fields, fields);
        }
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
