#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "SaveTestSupport.h"
#include "engine/core/Files.h"
#include "game/save/PlayerDataJson.h"

namespace {

using namespace wagtide;
using savetest::FixturePath;
using savetest::FullRecord;

// Line ends at the end of the file are cut, because the writer's text has none and the comparison
// is exact. A missing fixture fails the test here and goes on as an empty text, as gtest's ASSERT
// macros cannot be used in a function that returns a value.
std::string Fixture(const std::string& name) {
    auto text = engine::Files::ReadText(FixturePath(name));
    EXPECT_TRUE(text.has_value()) << name;
    std::string t = text.value_or("");
    while (!t.empty() && (t.back() == '\n' || t.back() == '\r')) t.pop_back();
    return t;
}

JsonPlayerData Parse(const std::string& text) {
    auto parsed = ParsePlayerData(text);
    EXPECT_TRUE(parsed.Ok()) << (parsed.Ok() ? "" : parsed.Error().ToString());
    return parsed.Ok() ? parsed.Value() : JsonPlayerData{};
}

TEST(SaveFormatTest, FullRecordIsWrittenExactlyAsTheStoredText) {
    EXPECT_EQ(PlayerDataToJson(FullRecord()), Fixture("full_player_data.json"));
}

TEST(SaveFormatTest, FullRecordReadsBackEqual) {
    const JsonPlayerData full = FullRecord();
    EXPECT_EQ(Parse(PlayerDataToJson(full)), full);
    // If writer and reader changed a name in the same way, the round trip above would still pass;
    // reading the stored text catches that.
    EXPECT_EQ(Parse(Fixture("full_player_data.json")), full);
}

TEST(SaveFormatTest, StoredTextsReadAndWrittenAgainAreTheSameBytes) {
    for (const char* name : {"full_player_data.json", "default_player_data.json"}) {
        const std::string stored = Fixture(name);
        EXPECT_EQ(PlayerDataToJson(Parse(stored)), stored) << name;
    }
}

TEST(SaveFormatTest, DefaultRecordWritesAbsentTextsAndListsAsNull) {
    const std::string text = PlayerDataToJson(JsonPlayerData{});
    EXPECT_EQ(text, Fixture("default_player_data.json"));
    // Construction defaults: purchases an empty list, every other list and text absent.
    const JsonPlayerData back = Parse(text);
    ASSERT_TRUE(back.InAppPurchases.has_value());
    EXPECT_TRUE(back.InAppPurchases->empty());
    EXPECT_FALSE(back.UserRecovery.has_value());
    EXPECT_FALSE(back.PlayerMergeItems.has_value());
    EXPECT_EQ(back, JsonPlayerData{});
}

TEST(SaveFormatTest, LastLoginIsAFloatingPointNumberAndVolumesUseShortDigits) {
    JsonPlayerData r;
    r.LastLogin = 1767225600.0;
    // 0.4f widened to double is about 0.40000000596, which would show up in the text if it were
    // printed as a double. The comma in the searched text makes sure that the digits end after
    // 0.4.
    r.BackGroundAudioVolume = 0.4f;
    r.SfxAudioVolume = 0.1f;
    const std::string text = PlayerDataToJson(r);
    EXPECT_NE(text.find("\"lastLogin\":1767225600.0,"), std::string::npos) << text;
    EXPECT_NE(text.find("\"backGroundAudioVolume\":0.4,"), std::string::npos) << text;
    EXPECT_NE(text.find("\"sfxAudioVolume\":0.1,"), std::string::npos) << text;
    EXPECT_EQ(Parse(text).BackGroundAudioVolume, 0.4f);
}

TEST(SaveFormatTest, ReaderAcceptsAnyOrderEnumNamesAndIgnoresUnknownMembers) {
    // Enum names match in a different case, such as "PLAYER" and "toolshed", and numbers are taken
    // too. lastLogin comes without a fraction and still fills the floating-point field.
    const JsonPlayerData r = Parse(R"({
        "futureMember": {"nested": [1, 2]},
        "playerCurrentLevel": 3,
        "playerMergeItems": [
            {"ItemLockStatus": "locked", "ItemId": 7, "PanelId": 12},
            {"ItemLockStatus": 0, "TimeUnlocked": true}
        ],
        "playerPuppies": [{"puppyType": "PLAYER", "puppyQuests": [{"puppyQuestType": "Mind"}]}],
        "dailyShopOffers": [{"shopOfferType": "Ad", "currencyType": "coins"}],
        "playerBuildings": [{"buildingType": "toolshed"}],
        "lastLogin": 1767225600
    })");
    EXPECT_EQ(r.PlayerCurrentLevel, 3);
    ASSERT_EQ(r.PlayerMergeItems->size(), 2u);
    EXPECT_EQ((*r.PlayerMergeItems)[0].ItemLockStatus, ItemLockStatus::Locked);
    EXPECT_EQ((*r.PlayerMergeItems)[0].ItemId, 7);
    EXPECT_EQ((*r.PlayerMergeItems)[0].PanelId, 12);
    EXPECT_EQ((*r.PlayerMergeItems)[1].ItemLockStatus, ItemLockStatus::Cobweb);
    EXPECT_TRUE((*r.PlayerMergeItems)[1].TimeUnlocked);
    EXPECT_EQ((*r.PlayerPuppies)[0].puppyType, PuppyType::Player);
    EXPECT_EQ((*(*r.PlayerPuppies)[0].puppyQuests)[0].QuestType, QuestType::Mind);
    EXPECT_EQ((*r.DailyShopOffers)[0].ShopOfferType, DailyShopOfferTypes::Ad);
    EXPECT_EQ((*r.DailyShopOffers)[0].CurrencyType, ShopOptionType::Coins);
    EXPECT_EQ((*r.PlayerBuildings)[0].BuildingType, BuildingType::ToolShed);
    EXPECT_EQ(r.LastLogin, 1767225600.0);
    // Missing members keep the construction defaults.
    EXPECT_TRUE(r.InAppPurchases.has_value());
    EXPECT_FALSE(r.TutorialStepsCompleted.has_value());
    EXPECT_EQ(r.PlayerCurrentEnergy, 0);
}

TEST(SaveFormatTest, NullReadsAsAbsentForTextsListsAndRecords) {
    const JsonPlayerData r = Parse(
        R"({"userRecovery": null, "inAppPurchases": null, "PlayerInventorySlots":
            [{"containsItem": true, "inventorySlotMergeItemContained": null}]})");
    EXPECT_FALSE(r.UserRecovery.has_value());
    // Null differs from missing here: a save without this member keeps the default empty list,
    // while null makes the list absent.
    EXPECT_FALSE(r.InAppPurchases.has_value());
    ASSERT_EQ(r.PlayerInventorySlots->size(), 1u);
    EXPECT_FALSE((*r.PlayerInventorySlots)[0].InventorySlotMergeItemContained.has_value());
    // Written back as null, not dropped.
    EXPECT_NE(PlayerDataToJson(r).find("\"inventorySlotMergeItemContained\":null"),
              std::string::npos);
}

// The direct writer against the JSON document's dump, on texts and numbers where the two could
// part: escapes, UTF-8 and bytes that are not, floats and doubles of every kind, the integer
// bounds, absent and empty lists.
TEST(SaveFormatTest, DirectWriterGivesTheSameBytesAsTheDocument) {
    const std::string texts[] = {"",
                                 "plain",
                                 "quote \" and backslash \\",
                                 "tab\tnew line\ncarriage\rbell\x07 nul\x01 del\x7f",
                                 "Biscuit \xF0\x9F\x90\xB6 Gr\xC3\xBC\xC3\x9F",
                                 "broken \xC3 tail \xFF\xFE and \xE2\x82",
                                 "\xED\xA0\x80 surrogate, overlong \xC0\xAF"};
    const float floats[] = {0.0f,
                            -0.0f,
                            0.4f,
                            0.1f,
                            1.0f,
                            1e-7f,
                            3.4e38f,
                            std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::quiet_NaN(),
                            -std::numeric_limits<float>::infinity()};
    const double doubles[] = {0.0,
                              1767225600.0,
                              1e15,
                              1e16,
                              1e17,
                              123456789012345680.0,
                              0.0001,
                              0.00001,
                              -2.5e-300,
                              std::numeric_limits<double>::max(),
                              std::numeric_limits<double>::infinity()};
    const std::int64_t longs[] = {0, -1, std::numeric_limits<std::int64_t>::min(),
                                  std::numeric_limits<std::int64_t>::max()};
    const int ints[] = {0, -7, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};

    std::mt19937 random(29);
    const auto pick = [&](const auto& table) { return table[random() % std::size(table)]; };
    for (int round = 0; round < 200; ++round) {
        JsonPlayerData r = round % 4 == 0 ? JsonPlayerData{} : FullRecord();
        r.UserRecovery = pick(texts);
        if (round % 5 == 1) r.LanguageSelected.reset();
        r.LastLogin = pick(doubles);
        r.LastEnergyCheck = pick(longs);
        r.PlayerCurrentCoins = pick(ints);
        r.MainAudioVolume = pick(floats);
        r.BackGroundAudioVolume = pick(floats);
        r.SfxAudioVolume = pick(floats);
        r.CreditedPurchases = {pick(texts), pick(texts)};
        if (round % 3 == 0) r.TutorialStepsCompleted = std::vector<bool>{};
        if (r.PlayerPuppies && !r.PlayerPuppies->empty()) {
            (*r.PlayerPuppies)[0].puppyName = pick(texts);
            (*r.PlayerPuppies)[0].puppyExperiencePoints = pick(ints);
        }
        if (r.InAppPurchases) r.InAppPurchases->push_back({pick(longs), pick(texts)});
        const std::string direct = PlayerDataToJson(r);
        ASSERT_EQ(direct, PlayerDataToJsonDocument(r)) << "round " << round;
        // What the writer writes reads back; texts with broken UTF-8 read back repaired.
        EXPECT_TRUE(ParsePlayerData(direct).Ok()) << "round " << round;
    }
}

TEST(SaveFormatTest, TextsThatDoNotFitTheRecordGiveNoRecordAndNameThePlace) {
    // Bad syntax is placed by line, a wrong value by its path with indexes from 0, so [1] is the
    // second entry. 1.5 is not rounded, and 3000000000 is above the 32-bit limit of 2147483647 and
    // is refused instead of wrapping round. Null is refused for a number, though texts, lists and
    // records accept it.
    struct Case {
        const char* text;
        const char* place;
    } cases[] = {
        {"not json", "line"},
        {"[1, 2]", "top level"},
        {R"({"playerCurrentCoins": "ten"})", "playerCurrentCoins"},
        {R"({"playerCurrentCoins": 1.5})", "playerCurrentCoins"},
        {R"({"playerCurrentGems": 3000000000})", "playerCurrentGems"},
        {R"({"firstLaunch": 1})", "firstLaunch"},
        {R"({"playerCurrentEnergy": null})", "playerCurrentEnergy"},
        {R"({"tutorialStepsCompleted": [true, "no"]})", "tutorialStepsCompleted[1]"},
        {R"({"playerMergeItems": [{}, {"ItemLockStatus": 5}]})",
         "playerMergeItems[1].ItemLockStatus"},
        {R"({"playerMergeItems": [{"ItemLockStatus": "Webbed"}]})",
         "playerMergeItems[0].ItemLockStatus"},
        {R"({"playerMapAreas": {"mapId": 0}})", "playerMapAreas"},
        {R"({"playerCurrentCoins": 5)", "line"},
    };
    for (const auto& c : cases) {
        auto parsed = ParsePlayerData(c.text);
        ASSERT_FALSE(parsed.Ok()) << c.text;
        EXPECT_NE(parsed.Error().ToString().find(c.place), std::string::npos)
            << c.text << " -> " << parsed.Error().ToString();
    }
}

}  // namespace
