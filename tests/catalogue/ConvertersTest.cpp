/*
 * Tests the converters between JSON values and the catalogue's enums and dates, first directly,
 * then through MergeSettings::FromJson. The enum converters return a result with an ok flag, a
 * value and an error text, while the date converter returns an optional number of seconds. The
 * converters are shared singletons, and the settings test relies on that by comparing addresses.
 * The last two tests set FromJson beside ParseMergeSettings, which reads the same JSON by looser
 * rules for enums.
 */
#include "game/catalogue/Converters.h"
#include "game/catalogue/MergeSettings.h"

#include "engine/core/Files.h"

#include <filesystem>

#include <gtest/gtest.h>

namespace wagtide {
namespace {

using nlohmann::json;

// Both directions use the same table row, so a text changed on just one side fails here.
TEST(ItemLockStatusConverter, ReadsAndWritesItsTexts) {
    const auto& converter = ItemLockStatusConverter::Singleton();
    // The address matters as well as the texts: Converter::Settings() is checked further down for
    // pointers to these same objects.
    EXPECT_EQ(&converter, &ItemLockStatusConverter::Singleton());
    const std::pair<const char*, ItemLockStatus> texts[] = {{"Cobweb", ItemLockStatus::Cobweb},
                                                            {"Locked", ItemLockStatus::Locked},
                                                            {"Unlocked", ItemLockStatus::Unlocked}};
    for (const auto& [text, member] : texts) {
        const auto read = converter.Read(json(text));
        ASSERT_TRUE(read.ok) << text;
        EXPECT_EQ(read.value, member);
        const auto written = converter.Write(member);
        ASSERT_TRUE(written.ok);
        EXPECT_EQ(written.value, json(text));
    }
}

TEST(EnumConverters, NullIsNoValueBothWays) {
    // Null succeeds but leaves the value empty, so a caller has to look at has_value() as well as
    // ok before using the member.
    const auto read = ConsumableTypeConverter::Singleton().Read(json(nullptr));
    EXPECT_TRUE(read.ok);
    EXPECT_FALSE(read.value.has_value());
    const auto written = OriginTypeConverter::Singleton().Write(std::nullopt);
    EXPECT_TRUE(written.ok);
    EXPECT_TRUE(written.value.is_null());
}

// The base pointer lets one table hold cases for several converter types.
struct BadText {
    const JsonConverter* converter;
    json value;
    const char* message;
};

TEST(EnumConverters, OtherTextsFailWithTheirUnmarshalMessage) {
    // Near misses of valid input: wrong case ("cobweb", "XP"), the number of a member (1), and C++
    // member names that are not converter texts ("TimeSpeedup", "MergeItem").
    const BadText cases[] = {
        {&ItemLockStatusConverter::Singleton(), "cobweb", "Cannot unmarshal type ItemLockStatus"},
        {&ItemLockStatusConverter::Singleton(), 1, "Cannot unmarshal type ItemLockStatus"},
        {&ConsumableTypeConverter::Singleton(), "TimeSpeedup",
         "Cannot unmarshal type ConsumableType"},
        {&ConsumableTypeConverter::Singleton(), "XP", "Cannot unmarshal type ConsumableType"},
        {&OriginTypeConverter::Singleton(), "MergeItem", "Cannot unmarshal type OriginType"},
        {&OriginTypeConverter::Singleton(), "Building", "Cannot unmarshal type OriginType"},
    };
    for (const auto& c : cases) {
        std::string error;
        // Each Read yields its own enum type, so the concrete converter must be found before the
        // call. If no cast matches, error stays empty and the comparison below fails, which
        // exposes a case whose converter type was not added to this chain.
        if (auto* lock = dynamic_cast<const ItemLockStatusConverter*>(c.converter)) {
            error = lock->Read(c.value).error;
        } else if (auto* consumable = dynamic_cast<const ConsumableTypeConverter*>(c.converter)) {
            error = consumable->Read(c.value).error;
        } else if (auto* origin = dynamic_cast<const OriginTypeConverter*>(c.converter)) {
            error = origin->Read(c.value).error;
        }
        EXPECT_EQ(error, c.message) << c.value.dump();
    }
}

TEST(ConsumableTypeConverter, KnowsFiveTextsAndCannotWriteTimeSpeedup) {
    const auto& converter = ConsumableTypeConverter::Singleton();
    EXPECT_EQ(converter.Read(json("Xp")).value, ConsumableType::Xp);
    EXPECT_EQ(converter.Read(json("None")).value, ConsumableType::None);
    EXPECT_EQ(converter.Write(ConsumableType::Gems).value, json("Gems"));
    // TimeSpeedup is a real member without a text, so it is refused in both directions: here on
    // writing, and in the table above on reading.
    const auto written = converter.Write(ConsumableType::TimeSpeedup);
    EXPECT_FALSE(written.ok);
    EXPECT_EQ(written.error, "Cannot marshal type ConsumableType");
    // A cast can produce a number that belongs to no member; Write has to report failure for it
    // rather than invent a text.
    EXPECT_FALSE(converter.Write(static_cast<ConsumableType>(42)).ok);
}

// These texts are not the member names: MergeItem is written as "merge_item", so the text cannot
// be derived by printing the member.
TEST(OriginTypeConverter, UsesSnakeCaseTexts) {
    const auto& converter = OriginTypeConverter::Singleton();
    EXPECT_EQ(converter.Read(json("building")).value, OriginType::Building);
    EXPECT_EQ(converter.Read(json("merge_item")).value, OriginType::MergeItem);
    EXPECT_EQ(converter.Write(OriginType::MergeItem).value, json("merge_item"));
    const auto written = converter.Write(static_cast<OriginType>(5));
    EXPECT_FALSE(written.ok);
    EXPECT_EQ(written.error, "Cannot marshal type OriginType");
    EXPECT_EQ(ItemLockStatusConverter::Singleton().Write(static_cast<ItemLockStatus>(3)).error,
              "Cannot marshal type ItemLockStatus");
}

TEST(ConverterSettings, HoldTheLockStatusAndDateConverters) {
    const auto& settings = Converter::Settings();
    EXPECT_TRUE(settings.ignoreMetadataProperties);
    EXPECT_FALSE(settings.readTextAsDate);
    // ASSERT stops the test before the indexing below could run past a shorter list. The order is
    // checked too: lock status first, dates second.
    ASSERT_EQ(settings.converters.size(), 2u);
    EXPECT_EQ(settings.converters[0], &ItemLockStatusConverter::Singleton());
    EXPECT_EQ(settings.converters[1], &IsoDateTimeConverter::Singleton());
}

// Times are seconds since 1970 in UTC. An offset is subtracted, so 14:00 at +02:00 becomes 12:00
// UTC and gives the same number as the two lines before it. A date without a time means midnight.
TEST(IsoDateTimeConverter, ReadsDatesWithoutZoneAsUtc) {
    const auto& converter = IsoDateTimeConverter::Singleton();
    EXPECT_EQ(converter.Read("2024-03-01T12:00:00"), 1709294400);
    EXPECT_EQ(converter.Read("2024-03-01T12:00:00Z"), 1709294400);
    EXPECT_EQ(converter.Read("2024-03-01T14:00:00+02:00"), 1709294400);
    EXPECT_EQ(converter.Read("1970-01-01"), 0);
    EXPECT_FALSE(converter.Read("yesterday").has_value());
    // Month 13 is an error; it does not roll over into January of the next year.
    EXPECT_FALSE(converter.Read("2024-13-01").has_value());
    EXPECT_EQ(converter.Write(1709294400), "2024-03-01T12:00:00Z");
    // One second before the epoch belongs to the previous day. Division that rounds towards zero
    // would pick 1970-01-01 and leave a negative time of day.
    EXPECT_EQ(converter.Write(-1), "1969-12-31T23:59:59Z");
}

// FromJson reads lock states through the converter: exact texts only, no numbers.
TEST(MergeSettingsFromJson, ReadsLockStatesThroughTheConverter) {
    const auto settings = MergeSettings::FromJson(
        R"({"startingField": [[{"item_id": 1, "item_lock_status": "Locked"}]],
            "level_up_reward": [{"item_id": 2, "item_lock_status": "Unlocked"}]})");
    ASSERT_TRUE(settings.Ok()) << settings.Error().ToString();
    EXPECT_EQ(settings.Value().StartingField[0][0].ItemLockStatus, ItemLockStatus::Locked);
    EXPECT_EQ(settings.Value().LevelUpReward[0].ItemLockStatus, ItemLockStatus::Unlocked);

    // The values are JSON fragments pasted into the text: the first carries its own quotes and
    // arrives as a text, the second arrives as a number.
    for (const char* value : {"\"locked\"", "1"}) {
        const std::string text =
            std::string(R"({"startingField": [[{"item_lock_status": )") + value + "}]]}";
        const auto converted = MergeSettings::FromJson(text);
        ASSERT_FALSE(converted.Ok()) << value;
        // The place comes from the walk through the JSON, the message unchanged from the
        // converter.
        EXPECT_EQ(converted.Error().place, "startingField[0][0].item_lock_status");
        EXPECT_EQ(converted.Error().message, "Cannot unmarshal type ItemLockStatus");
        // The default reading accepts both.
        EXPECT_TRUE(ParseMergeSettings(text).Ok()) << value;
    }
}

// The built-in settings write lock states as the converter's texts, so both readings accept them.
TEST(MergeSettingsFromJson, ReadsTheBuiltInSettings) {
    const auto text = engine::Files::ReadText(std::filesystem::path(WAGTIDE_SOURCE_DIR) /
                                              "content/JsonFiles/list_merge_settings.json");
    // Dereferencing an empty optional is undefined, so an unreadable file must end the test here.
    ASSERT_TRUE(text);
    const auto converted = MergeSettings::FromJson(*text);
    ASSERT_TRUE(converted.Ok()) << converted.Error().ToString();
    const auto plain = ParseMergeSettings(*text);
    ASSERT_TRUE(plain.Ok());
    EXPECT_EQ(converted.Value().StartingField.size(), 9u);
    // These positions are tied to the content file: row 6 needs at least five cells, and moving
    // its unlocked cell means updating this line.
    EXPECT_EQ(converted.Value().StartingField[6][2].ItemLockStatus, ItemLockStatus::Unlocked);
    EXPECT_EQ(plain.Value().StartingField[6][4].ItemLockStatus,
              converted.Value().StartingField[6][4].ItemLockStatus);
}

}  // namespace
}  // namespace wagtide
