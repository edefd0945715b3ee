// A pack's card says how much more it gives for the money than the group's thinnest pack and
// which pack gives the most, from the amounts of the catalogue and the prices the purchase service
// names (in the shop's own way of writing money).

#include "game/store/PackValue.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/localization/Localization.h"
#include "engine/ui/LocalizedText.h"
#include "game/store/StoreNames.h"
#include "store/StoreWorld.h"

namespace {

using wagtide::PackOffer;
using wagtide::PackValue;
using wagtide::PackValues;
using wagtide::PriceAmount;

TEST(PackValueTest, PricesAreReadAsShopsWriteThem) {
    struct Case {
        const char* text;
        std::optional<double> amount;
    };
    const Case cases[] = {
        {"0,99 €", 0.99},         {"$1.99", 1.99},        {"€ 4,5", 4.5},
        {"1.299,00 kr", 1299},    {"1,299.00 USD", 1299}, {"¥120", 120},
        {"CHF 1'000.50", 1000.5}, {"1.299 ₫", 1299},      {"12.", 12},
        {"free", std::nullopt},   {"", std::nullopt},
    };
    for (const Case& c : cases) {
        const auto read = PriceAmount(c.text);
        ASSERT_EQ(read.has_value(), c.amount.has_value()) << c.text;
        if (read) {
            EXPECT_NEAR(*read, *c.amount, 1e-9) << c.text;
        }
    }
}

TEST(PackValueTest, EachPackSaysHowMuchMoreItGivesAndTheMostGivingIsTheBestValue) {
    struct Case {
        const char* what;
        std::vector<PackOffer> packs;
        std::vector<PackValue> values;
    };
    const Case cases[] = {
        {"the shipped gem packs",
         {{60, 0.99}, {150, 1.99}, {400, 4.99}, {1000, 9.99}},
         {{0, false}, {24, false}, {32, false}, {65, true}}},
        {"exact steps are not rounded down",
         {{100, 1.0}, {240, 2.0}, {500, 4.0}},
         {{0, false}, {20, false}, {25, true}}},
        {"the thinnest pack need not be the first",
         {{300, 2.0}, {100, 1.0}},
         {{50, true}, {0, false}}},
        {"equal value everywhere: no tags", {{100, 1.0}, {200, 2.0}}, {{0, false}, {0, false}}},
        {"of two equally good packs the larger is the best value",
         {{100, 1.0}, {300, 2.0}, {600, 4.0}},
         {{0, false}, {50, false}, {50, true}}},
        {"a pack without a price says nothing and is no baseline",
         {{100, std::nullopt}, {150, 1.0}, {400, 2.0}},
         {{0, false}, {0, false}, {33, true}}},
        {"one priced pack: nothing to compare",
         {{100, 1.0}, {400, std::nullopt}},
         {{0, false}, {0, false}}},
        {"a zero price or amount is left out",
         {{100, 0.0}, {0, 1.0}, {100, 1.0}},
         {{0, false}, {0, false}, {0, false}}},
        {"no packs", {}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(PackValues(c.packs), c.values) << c.what;
}

struct PackCardsTest : ::testing::Test {
    void SetUp() override {
        engine::Localizer().Load(std::filesystem::path(WAGTIDE_SOURCE_DIR) /
                                 "content/localization");
    }
    void TearDown() override { engine::Localizer().SetLanguage("en"); }
};

std::string TagText(const wagtide::StoreOptionManager& option) {
    return option.bonusText != nullptr
               ? storetest::StoreWorld::Text(
                     option.bonusText->Object().GetComponent<engine::Label>())
               : std::string();
}

TEST_F(PackCardsTest, TheCardsShowTheirValueOnceThePricesAreKnownInTheirLanguage) {
    storetest::StoreWorld world;
    world.gameData.storeSettings.StoreIapPurchaseOptions[0].StorePurchaseOptions.push_back(
        {"", "", "ios.gems.c", "gems_c", 400});
    world.purchaseService.SetStoreProduct("gems_a", "0,99 €");
    world.purchaseService.SetStoreProduct("gems_b", "1,99 €");
    world.purchaseService.SetStoreProduct("gems_c", "4,99 €");
    world.purchaseService.SetStoreProduct("coins_a", "1,99 €");
    world.purchaseService.SetAutoRespond(true);
    world.Load();
    world.storeManager.OpenMainShop();
    const auto& gems = world.storeManager.gemOptions;
    ASSERT_EQ(gems.size(), 3u);
    struct Shown {
        bool bonus;
        std::string text;
        bool best;
    };
    const Shown expected[] = {{false, "", false}, {true, "+24 %", false}, {true, "+32 %", true}};
    for (std::size_t k = 0; k < gems.size(); ++k) {
        EXPECT_EQ(gems[k]->bonusTag->ActiveSelf(), expected[k].bonus) << k;
        if (expected[k].bonus) {
            EXPECT_EQ(TagText(*gems[k]), expected[k].text) << k;
        }
        EXPECT_EQ(gems[k]->bestValueTag->ActiveSelf(), expected[k].best) << k;
    }
    EXPECT_FALSE(world.storeManager.coinOptions[0]->bonusTag->ActiveSelf())
        << "a group of one pack";
    EXPECT_FALSE(world.storeManager.coinOptions[0]->bestValueTag->ActiveSelf());

    // A price named later (another currency, a sale) moves the tags.
    world.storeManager.SetPackPrice(wagtide::ShopOptionType::Gems, 2, "$9.99");
    EXPECT_FALSE(gems[2]->bonusTag->ActiveSelf()) << "now the thinnest pack";
    EXPECT_TRUE(gems[1]->bestValueTag->ActiveSelf());

    ASSERT_TRUE(engine::Localizer().SetLanguage("de"));
    EXPECT_EQ(
        storetest::StoreWorld::Text(gems[1]->bestValueTag->GetComponentInChildren<engine::Label>()),
        "Bester Preis");
}

TEST_F(PackCardsTest, WithoutPricesNoCardClaimsAValue) {
    storetest::StoreWorld world;
    world.Load();
    for (const auto* option : world.storeManager.gemOptions) {
        EXPECT_FALSE(option->bonusTag->ActiveSelf());
        EXPECT_FALSE(option->bestValueTag->ActiveSelf());
    }
}

}  // namespace
