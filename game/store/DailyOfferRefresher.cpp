/*
 * Turns the catalogue's offer definitions into concrete offers for the player's store. DrawOffer
 * builds one offer without storing it, and the two reset methods write their results through the
 * player data manager, either for the whole list or for a single slot. The full reset shuffles the
 * list, so a slot's position does not tell which definition it came from; StoreOfferJsonIndex
 * carries that link to later redraws. SetDailyOfferRefresher has to run first, because the draws
 * use its pointers unchecked.
 */
#include "game/store/DailyOfferRefresher.h"

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/catalogue/GameData.h"
#include "game/save/JsonPlayerDataManager.h"
#include "game/store/ListShuffle.h"

namespace wagtide {

void DailyOfferRefresher::SetDailyOfferRefresher(GameData* gameData,
                                                 JsonPlayerDataManager* jsonPlayerDataManager,
                                                 engine::Random* random) {
    gameData_ = gameData;
    jsonPlayerDataManager_ = jsonPlayerDataManager;
    random_ = random;
}

std::optional<PlayerDailyShopOffer> DailyOfferRefresher::DrawOffer(int definitionIndex) const {
    const auto& definitions = gameData_->storeSettings.DailyShopOffers;
    if (definitionIndex < 0 || definitionIndex >= static_cast<int>(definitions.size()))
        return std::nullopt;
    const DailyShopOffer& definition = definitions[static_cast<std::size_t>(definitionIndex)];
    const auto& candidates = definition.DailyShopItemOptions;
    if (candidates.empty()) return std::nullopt;
    const DailyShopItemOption& candidate = candidates[static_cast<std::size_t>(
        random_->Range(0, static_cast<int>(candidates.size())))];

    PlayerDailyShopOffer offer;
    offer.ItemId = candidate.ItemId;
    offer.MaxItemCount = definition.DailyShopMaxItemCount;
    offer.RewardCount = 1;
    offer.ShopOfferType = definition.DailyShopOfferType;
    offer.StoreOfferJsonIndex = definitionIndex;
    offer.TotalPurchased = 0;
    // A gems chance of p prices in gems for p + 1 draws out of 100.
    const int draw = random_->Range(0, 100);
    // With a GemsChance of 30, draws 0 to 30 price the offer in gems and 31 to 99 in coins.
    if (candidate.GemsChance < draw) {
        offer.CurrencyType = ShopOptionType::Coins;
        offer.CurrencyCost = candidate.ItemPriceCoins;
    } else {
        offer.CurrencyType = ShopOptionType::Gems;
        offer.CurrencyCost = candidate.ItemPriceGems;
    }
    return offer;
}

void DailyOfferRefresher::ResetDailyOffers() {
    const int count = static_cast<int>(gameData_->storeSettings.DailyShopOffers.size());
    std::vector<PlayerDailyShopOffer> drawn;
    drawn.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        if (auto offer = DrawOffer(i)) {
            drawn.push_back(*offer);
        } else {
            engine::Log::Error("daily offer " + std::to_string(i) + " has no candidates");
            // A placeholder keeps one entry per definition. Without it the list would be shorter
            // than count and the storing loop below would read past its end.
            PlayerDailyShopOffer empty;
            empty.StoreOfferJsonIndex = i;
            drawn.push_back(empty);
        }
    }
    Shuffle(drawn, *random_);
    // Slots 0 to count - 1 are overwritten, so the saved list must already have that many;
    // StoreManager sizes it at load before it asks for a reset.
    for (int k = 0; k < count; ++k)
        jsonPlayerDataManager_->SetDailyShopOffer(k, drawn[static_cast<std::size_t>(k)]);
}

bool DailyOfferRefresher::ResetDailyOffer(const PlayerDailyShopOffer& playerDailyShopOffer,
                                          int playerDailyOfferIndex) {
    // The argument may refer to the very slot being replaced, so the new offer is drawn into a
    // local before anything is stored.
    const auto offer = DrawOffer(playerDailyShopOffer.StoreOfferJsonIndex);
    if (!offer) {
        engine::Log::Error("daily offer without a drawable definition: " +
                           std::to_string(playerDailyShopOffer.StoreOfferJsonIndex));
        return false;
    }
    jsonPlayerDataManager_->SetDailyShopOffer(playerDailyOfferIndex, *offer);
    return true;
}

}  // namespace wagtide
