#include <gtest/gtest.h>

#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "engine/core/JsonTape.h"

namespace {

using engine::JsonTape;
using Json = nlohmann::json;

// The tape's value as the library's document would hold it, rebuilt through the tape's own
// reading: kinds, numbers, texts and members (a name given twice keeping its last value).
Json Rebuild(JsonTape::Value v) {
    switch (v.GetKind()) {
        case JsonTape::Kind::Null:
            return nullptr;
        case JsonTape::Kind::Bool:
            return v.Bool();
        case JsonTape::Kind::Integer:
            return v.Int();
        case JsonTape::Kind::Unsigned:
            return static_cast<std::uint64_t>(v.Int());
        case JsonTape::Kind::Float:
            return v.Double();
        case JsonTape::Kind::String:
            return std::string(v.String());
        case JsonTape::Kind::Array: {
            Json list = Json::array();
            v.ForEachElement([&](JsonTape::Value e) { list.push_back(Rebuild(e)); });
            EXPECT_EQ(list.size(), v.Size());
            for (std::size_t i = 0; i < v.Size(); ++i) EXPECT_EQ(Rebuild(v.At(i)), list[i]);
            return list;
        }
        case JsonTape::Kind::Object: {
            Json object = Json::object();
            std::size_t members = 0;
            v.ForEachMember([&](std::string_view name, JsonTape::Value) {
                ++members;
                object[std::string(name)] = Rebuild(v.Find(name));
            });
            EXPECT_EQ(members, v.Size());
            return object;
        }
    }
    return nullptr;
}

TEST(JsonTapeTest, EveryShippedJsonFileReadsAsTheLibrarysDocument) {
    int files = 0;
    for (const char* folder : {"content", "assets"}) {
        const auto root = std::filesystem::path(WAGTIDE_SOURCE_DIR) / folder;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            if (entry.path().extension() != ".json") continue;
            const auto text = engine::Files::ReadText(entry.path());
            ASSERT_TRUE(text.has_value()) << entry.path();
            const auto tape = JsonTape::Read(*text);
            ASSERT_TRUE(tape.has_value()) << entry.path();
            EXPECT_EQ(Rebuild(tape->Root()), Json::parse(*text)) << entry.path();
            ++files;
        }
    }
    EXPECT_GT(files, 30);
}

TEST(JsonTapeTest, ValuesNumbersAndRepeatedNamesReadAsTheLibraryReadsThem) {
    const char* texts[] = {
        R"({"a": 1, "b": {"a": [1, -2, 3.5, 18446744073709551615, 1e300]}, "a": "last"})",
        R"(["\u00e9\ud83d\udc36\n\"", "", [], {}, [[[]]], null, true, false, -0.0, 1E2])",
        R"({"": {"": [{"x": {"y": [0]}}, 2]}, "z": -9223372036854775808})",
        "  42  ",
        R"("text")",
    };
    for (const char* text : texts) {
        const auto tape = JsonTape::Read(text);
        ASSERT_TRUE(tape.has_value()) << text;
        EXPECT_EQ(Rebuild(tape->Root()), Json::parse(text)) << text;
    }
    const auto tape = JsonTape::Read(texts[0]);
    EXPECT_EQ(tape->Root().Find("a").String(), "last");
    EXPECT_EQ(tape->Root().Size(), 3u);
    const auto list = tape->Root().Find("b").Find("a");
    EXPECT_TRUE(list.At(0).IsInteger());
    EXPECT_FALSE(list.At(2).IsInteger());
    EXPECT_TRUE(list.At(2).IsNumber());
    EXPECT_FLOAT_EQ(list.At(2).Float(), 3.5f);
    EXPECT_EQ(list.At(2).Int(), 3);
    EXPECT_TRUE(list.At(3).IsInteger());
    EXPECT_FALSE(list.At(5));
    EXPECT_FALSE(tape->Root().Find("missing"));
    EXPECT_FALSE(list.Find("a"));  // a list has no members

    // By name, as the document holds them: sorted, a repeated name once with its last value.
    const auto repeated = JsonTape::Read(R"({"b": 1, "a": 2, "b": 3, "c": {"b": 4}})");
    std::vector<std::pair<std::string, std::int64_t>> byName;
    for (const auto& [name, value] : repeated->Root().MembersByName())
        byName.emplace_back(name, value.IsInteger() ? value.Int() : -1);
    EXPECT_EQ(byName,
              (std::vector<std::pair<std::string, std::int64_t>>{{"a", 2}, {"b", 3}, {"c", -1}}));
}

TEST(JsonTapeTest, WhatTheLibraryRefusesIsNoTape) {
    for (const char* text : {"", "{", R"({"a" 1})", "[1,]", "{'a': 1}", "01", "[1] [2]", "nul",
                             "\"\xff\"", R"("\ud800")", "// note\n{}", "1e400"}) {
        EXPECT_TRUE(Json::parse(text, nullptr, false).is_discarded()) << text;
        EXPECT_FALSE(JsonTape::Read(text).has_value()) << text;
    }
}

}  // namespace
