#include "game/catalogue/Map.h"
#include "game/catalogue/MergeItems.h"
#include "game/catalogue/MergeSettings.h"
#include "game/catalogue/MergeTree.h"
#include "game/catalogue/WagtideLastUpdates.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

namespace wagtide {
namespace {

// One item wrapped in a merge item list.
std::string ItemFile(const std::string& itemMembers) {
    // The members land in the first element of the list, which is why the expected places begin
    // with mergeItems[0]. For example, "item_id": 3 gives {"jsonID": "items", "mergeItems":
    // [{"item_id": 3}]}.
    return R"({"jsonID": "items", "mergeItems": [{)" + itemMembers + "}]}";
}

// One row of the table. A row sets either check or failPlace: a null failPlace means that the text
// must read, and check is then called without a test for being empty.
struct ItemCase {
    // Becomes part of the test's name, so it must be unique in the table and made of letters,
    // digits or underscores.
    const char* name;
    std::string text;
    // For texts that read: what the first item must hold.
    std::function<void(const MergeItem&)> check;
    // For texts that fail: the place and a part of the message.
    const char* failPlace = nullptr;
    // Needed whenever failPlace is set, because it goes to std::string::find, which must not
    // receive null. Being a part of the message is enough, so rows can leave out wording they do
    // not care about.
    const char* failMessage = nullptr;
};

class MergeItemReading : public testing::TestWithParam<ItemCase> {};

TEST_P(MergeItemReading, FollowsTheReadingRules) {
    const ItemCase& c = GetParam();
    const auto result = ParseMergeItems(c.text);
    if (c.failPlace == nullptr) {
        ASSERT_TRUE(result.Ok()) << result.Error().ToString();
        // Without exactly one item, the [0] below could read past the end of the list.
        ASSERT_EQ(result.Value().MergeItemsData.size(), 1u);
        c.check(result.Value().MergeItemsData[0]);
    } else {
        ASSERT_FALSE(result.Ok());
        EXPECT_EQ(result.Error().file, "list_merge_items");
        EXPECT_EQ(result.Error().place, c.failPlace);
        EXPECT_NE(result.Error().message.find(c.failMessage), std::string::npos)
            << result.Error().message;
    }
}

// Builds a check for one expected state. The inner lambda captures it by value because it runs
// long after this call has returned. A failing ASSERT_EQ leaves the inner lambda, so the element
// is not read from an empty list.
const auto kLockOf = [](ItemLockStatus expected) {
    return [expected](const MergeItem& item) {
        ASSERT_EQ(item.ItemSpawnItems.size(), 1u);
        EXPECT_EQ(item.ItemSpawnItems[0].ItemLockStatus, expected);
    };
};

// The rows come in groups. Enums accept a number or a member name in any case, but no null,
// boolean or number outside the members. Integers must be whole and fit 32 bits: 25.0 reads as 25,
// while 2.5 and 2147483648 fail. Null counts as absent for texts and lists, yet is an error for
// integers and enums. The lambda at the end turns each row's name into its test name.
INSTANTIATE_TEST_SUITE_P(
    Rules, MergeItemReading,
    testing::Values(
        ItemCase{"EnumFromNumber", ItemFile(R"("item_spawn_items": [{"item_lock_status": 1}])"),
                 kLockOf(ItemLockStatus::Locked)},
        ItemCase{"EnumFromName",
                 ItemFile(R"("item_spawn_items": [{"item_lock_status": "Unlocked"}])"),
                 kLockOf(ItemLockStatus::Unlocked)},
        ItemCase{"EnumFromNameInAnyCase",
                 ItemFile(R"("item_spawn_items": [{"item_lock_status": "cOBWEB"}])"),
                 kLockOf(ItemLockStatus::Cobweb)},
        ItemCase{"EnumMemberNameNotConverterText",
                 ItemFile(R"("comes_from": [{"origin_type": "mergeitem", "origin_id": 4}])"),
                 [](const MergeItem& item) {
                     ASSERT_EQ(item.ComesFrom.size(), 1u);
                     // "mergeitem" matches the member name once case is ignored. The next row's
                     // "merge_item" fails because of its underscore, although OriginTypeConverter
                     // reads exactly that text: the two readings take different spellings.
                     EXPECT_EQ(item.ComesFrom[0].OriginType, OriginType::MergeItem);
                     EXPECT_EQ(item.ComesFrom[0].OriginId, 4);
                 }},
        ItemCase{"ConverterTextIsNotAMemberName",
                 ItemFile(R"("comes_from": [{"origin_type": "merge_item"}])"), nullptr,
                 "mergeItems[0].comes_from[0].origin_type",
                 "\"merge_item\" is not a member of OriginType"},
        ItemCase{"EnumNumberOutsideTheMembers", ItemFile(R"("consumable_type": 6)"), nullptr,
                 "mergeItems[0].consumable_type", "6 is not a value of ConsumableType"},
        ItemCase{"EnumNull", ItemFile(R"("consumable_type": null)"), nullptr,
                 "mergeItems[0].consumable_type", "null is not a value of ConsumableType"},
        ItemCase{"EnumFromBoolean", ItemFile(R"("consumable_type": true)"), nullptr,
                 "mergeItems[0].consumable_type", "found a boolean"},
        ItemCase{"MissingMembersKeepDefaults", ItemFile(R"("item_id": 0)"),
                 [](const MergeItem& item) {
                     EXPECT_EQ(item.BranchId, 0);
                     EXPECT_FALSE(item.ItemSpawn);
                     // A missing enum member gives Coins without any error, so content that
                     // forgets consumable_type still loads.
                     EXPECT_EQ(item.ConsumableType, ConsumableType::Coins);
                     EXPECT_TRUE(item.ItemName.empty());
                     EXPECT_TRUE(item.ItemSpawnItems.empty());
                 }},
        ItemCase{"UnknownMembersIgnored",
                 ItemFile(R"("item_id": 3, "sparkle": {"x": [1, 2]}, "$type": "Item")"),
                 [](const MergeItem& item) { EXPECT_EQ(item.ItemId, 3); }},
        ItemCase{"NamesAreExact", ItemFile(R"("Item_Id": 3, "branch_items": [1])"),
                 [](const MergeItem& item) { EXPECT_EQ(item.ItemId, 0); }},
        ItemCase{"LargestInt32", ItemFile(R"("consumable_value": 2147483647)"),
                 [](const MergeItem& item) {
                     // The limits themselves must read; the overflow and underflow rows below lie
                     // exactly one beyond them.
                     EXPECT_EQ(item.ConsumableValue, std::numeric_limits<std::int32_t>::max());
                 }},
        ItemCase{"SmallestInt32", ItemFile(R"("consumable_value": -2147483648)"),
                 [](const MergeItem& item) {
                     EXPECT_EQ(item.ConsumableValue, std::numeric_limits<std::int32_t>::min());
                 }},
        ItemCase{"Int32Overflow", ItemFile(R"("consumable_value": 2147483648)"), nullptr,
                 "mergeItems[0].consumable_value", "2147483648 does not fit a 32-bit integer"},
        ItemCase{"Int32Underflow", ItemFile(R"("consumable_value": -2147483649)"), nullptr,
                 "mergeItems[0].consumable_value", "does not fit a 32-bit integer"},
        ItemCase{"HugeNumber", ItemFile(R"("consumable_value": 1e300)"), nullptr,
                 "mergeItems[0].consumable_value", "does not fit a 32-bit integer"},
        ItemCase{"WholeNumberWrittenWithFraction", ItemFile(R"("consumable_value": 25.0)"),
                 [](const MergeItem& item) { EXPECT_EQ(item.ConsumableValue, 25); }},
        ItemCase{"FractionForAnInteger", ItemFile(R"("consumable_value": 2.5)"), nullptr,
                 "mergeItems[0].consumable_value", "2.5 is not a whole number"},
        ItemCase{"TextForAnInteger", ItemFile(R"("consumable_value": "25")"), nullptr,
                 "mergeItems[0].consumable_value", "expected a 32-bit integer, found a text"},
        ItemCase{"NumberForABoolean", ItemFile(R"("item_spawn": 1)"), nullptr,
                 "mergeItems[0].item_spawn", "expected true or false"},
        ItemCase{"NullTextAndListReadAsAbsent",
                 ItemFile(R"("item_name": null, "item_spawn_items": null, "item_id": 1)"),
                 [](const MergeItem& item) {
                     EXPECT_TRUE(item.ItemName.empty());
                     EXPECT_TRUE(item.ItemSpawnItems.empty());
                     // The id shows that the null members do not stop the rest of the item from
                     // being read.
                     EXPECT_EQ(item.ItemId, 1);
                 }},
        ItemCase{"NullForAnInteger", ItemFile(R"("item_id": null)"), nullptr,
                 "mergeItems[0].item_id", "found null"},
        ItemCase{"ObjectForAList", ItemFile(R"("item_spawn_items": {"item_id": 1})"), nullptr,
                 "mergeItems[0].item_spawn_items", "expected a list, found an object"},
        ItemCase{"ListElementOfTheWrongKind", ItemFile(R"("item_spawn_items": [{}, 7])"), nullptr,
                 "mergeItems[0].item_spawn_items[1]", "expected an object, found a number"}),
    [](const testing::TestParamInfo<ItemCase>& info) { return std::string(info.param.name); });

TEST(JsonFileReading, BrokenJsonNamesTheFileLineAndColumn) {
    const auto result = ParseMergeItems("{\n  \"mergeItems\": [\n    {\"item_id\": 1,}\n  ]\n}");
    ASSERT_FALSE(result.Ok());
    EXPECT_EQ(result.Error().file, "list_merge_items");
    EXPECT_EQ(result.Error().place, "line 3, column 19");
    EXPECT_NE(result.Error().message.find("syntax error"), std::string::npos);
}

TEST(JsonFileReading, EmptyTextAndNonObjectsFail) {
    // The first two texts hold no JSON value at all. The others are valid JSON whose top level is
    // not an object, and null is refused here even though it may stand for an absent list further
    // in.
    for (const char* text : {"", "  \n", "[]", "42", "\"list\"", "null"}) {
        const auto result = ParseMergeTree(text);
        ASSERT_FALSE(result.Ok()) << text;
        EXPECT_EQ(result.Error().file, "list_merge_tree");
    }
}

TEST(JsonFileReading, ErrorTextNamesFilePlaceAndProblem) {
    // The second argument replaces the default file name in the error. The number is 2 to the
    // power 32, which a plain cast to 32 bits would turn into 0, a valid item id, so the range has
    // to be checked before narrowing.
    const auto result = ParseMergeItems(ItemFile(R"("item_id": 4294967296)"), "downloaded");
    ASSERT_FALSE(result.Ok());
    EXPECT_EQ(result.Error().ToString(),
              "downloaded: mergeItems[0].item_id: 4294967296 does not fit a 32-bit integer");
}

// Hostile shapes are refused before the text is parsed, wherever in the file they are (also in
// a member the records ignore), and linear time: none reaches the parser or the readers.
TEST(JsonFileReading, HostileShapesFailBeforeParsing) {
    const auto deep = [](std::size_t n) { return std::string(n, '[') + std::string(n, ']'); };
    std::string manyMembers = "{";
    for (int i = 0; i < 100000; ++i)
        manyMembers += (i ? ",\"m" : "\"m") + std::to_string(i) + "\":0";
    manyMembers += "}";
    struct Case {
        std::string text;
        std::string problem;
    };
    const Case cases[] = {
        {ItemFile("\"item_id\": " + deep(200000)), "nested deeper than 64 levels"},
        {ItemFile("\"ignored\": " + deep(65)), "nested deeper than 64 levels"},
        {"{\"mergeItems\": [], \"extra\": " + manyMembers + "}", "more than 20000 members"},
        {"{\"x\": \"" + std::string(5u << 20, 'a') + "\"}", "more than 4194304"},
    };
    for (const Case& c : cases) {
        const auto result = ParseMergeItems(c.text);
        ASSERT_FALSE(result.Ok());
        EXPECT_EQ(result.Error().place, "top level");
        EXPECT_NE(result.Error().message.find(c.problem), std::string::npos)
            << result.Error().ToString();
    }
    // Brackets inside texts are not nesting; 64 levels are fine.
    EXPECT_TRUE(
        ParseMergeItems("{\"note\": \"" + std::string(1000, '[') + "\", \"x\": " + deep(63) + "}")
            .Ok());
}

// The map's file version and three manifest versions are 64-bit; every other version is not.
TEST(SixtyFourBitFields, MapVersionBeyond32Bits) {
    const auto map = ParseMap(R"({"jsonLastUpdate": 5000000000})");
    ASSERT_TRUE(map.Ok()) << map.Error().ToString();
    EXPECT_EQ(map.Value().JsonLastUpdate, 5000000000LL);

    // The same member with the same number, but in the item list it is a 32-bit field. Widening
    // the map's version must not be taken as a rule for every file.
    const auto items = ParseMergeItems(R"({"jsonLastUpdate": 5000000000})");
    ASSERT_FALSE(items.Ok());
    EXPECT_EQ(items.Error().place, "jsonLastUpdate");
}

TEST(SixtyFourBitFields, ManifestVersions) {
    // The manifest spells its id "jsonId". The "jsonID" at the end is another name, since names
    // are matched exactly, and must not overwrite "m".
    const auto manifest = ParseWagtideLastUpdates(
        R"({"jsonId": "m", "wagtideMergeSettingsLastUpdate": 3, "wagtidePuppiesLastUpdate": 9000000000,
            "wagtideStoreLastUpdate": 9000000001, "wagtideMapLastUpdate": -9000000002,
            "jsonID": "ignored"})");
    ASSERT_TRUE(manifest.Ok()) << manifest.Error().ToString();
    EXPECT_EQ(manifest.Value().JsonId, "m");
    EXPECT_EQ(manifest.Value().WagtideMergeSettingsLastUpdate, 3);
    // This version is missing from the text, and a missing version reads as 0 rather than as an
    // error.
    EXPECT_EQ(manifest.Value().WagtideMergeTreeLastUpdate, 0);
    EXPECT_EQ(manifest.Value().WagtidePuppiesLastUpdate, 9000000000LL);
    EXPECT_EQ(manifest.Value().WagtideStoreLastUpdate, 9000000001LL);
    EXPECT_EQ(manifest.Value().WagtideMapLastUpdate, -9000000002LL);

    // The narrow versions are tried one at a time, so each must fail by itself and the place is
    // just the field's name.
    for (const char* field : {"wagtideMergeSettingsLastUpdate", "wagtideMergeTreeLastUpdate",
                              "wagtideMergeItemsLastUpdate"}) {
        const auto narrow = ParseWagtideLastUpdates(std::string("{\"") + field + "\": 9000000000}");
        ASSERT_FALSE(narrow.Ok()) << field;
        EXPECT_EQ(narrow.Error().place, field);
    }
    // This is 2 to the power 63, one more than the largest signed 64-bit integer. It still fits an
    // unsigned one, which the JSON library can hold, so a plain cast would make it negative
    // instead of failing.
    const auto beyond64 =
        ParseWagtideLastUpdates(R"({"wagtideMapLastUpdate": 9223372036854775808})");
    ASSERT_FALSE(beyond64.Ok());
    EXPECT_NE(beyond64.Error().message.find("does not fit a 64-bit integer"), std::string::npos);
}

TEST(NestedLists, StartingFieldRowsAndQuestLists) {
    // Rows may differ in length, and an empty row is kept as a row instead of being dropped.
    const auto settings = ParseMergeSettings(R"({
        "startingField": [[{"item_id": 1, "item_lock_status": "Unlocked"}, {"item_id": 2}], []],
        "level_up_reward": [{"item_id": 9, "item_lock_status": 2, "item_total_count": 1}]})");
    ASSERT_TRUE(settings.Ok()) << settings.Error().ToString();
    const auto& field = settings.Value().StartingField;
    ASSERT_EQ(field.size(), 2u);
    ASSERT_EQ(field[0].size(), 2u);
    EXPECT_TRUE(field[1].empty());
    EXPECT_EQ(field[0][0].ItemLockStatus, ItemLockStatus::Unlocked);
    // The second cell has no lock status, so it takes the default, Cobweb.
    EXPECT_EQ(field[0][1].ItemLockStatus, ItemLockStatus::Cobweb);
    // at() throws on an empty list, which fails the test cleanly although the size was not checked
    // first.
    EXPECT_EQ(settings.Value().LevelUpReward.at(0).ItemId, 9);

    // The first row is valid, yet one bad cell fails the whole reading. The place counts from 0,
    // outer list first: row 1, cell 0.
    const auto broken =
        ParseMergeSettings(R"({"startingField": [[{"item_id": 1}], [{"item_id": "x"}]]})");
    ASSERT_FALSE(broken.Ok());
    EXPECT_EQ(broken.Error().place, "startingField[1][0].item_id");
}

}  // namespace
}  // namespace wagtide
