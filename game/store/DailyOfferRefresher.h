#pragma once

#include <optional>

#include "game/save/PlayerDailyShopOffer.h"

namespace engine {
class Random;
}

namespace wagtide {

class GameData;
class JsonPlayerDataManager;
struct DailyShopOffer;

// Draws the store's daily offers: for each offer definition one of its candidates, priced in gems
// or coins by the candidate's gems chance, with the definition's daily limit.
class DailyOfferRefresher {
  public:
    void SetDailyOfferRefresher(GameData* gameData, JsonPlayerDataManager* jsonPlayerDataManager,
                                engine::Random* random);

    // A new offer of every definition, in a shuffled order, stored slot by slot.
    void ResetDailyOffers();
    // A new draw of the offer's definition stored at the index. False (logged, nothing changed)
    // when the offer names no definition of the catalogue or the definition has no candidate.
    bool ResetDailyOffer(const PlayerDailyShopOffer& playerDailyShopOffer,
                         int playerDailyOfferIndex);

    // One draw of the definition at catalogue position index; empty when it has no candidate.
    std::optional<PlayerDailyShopOffer> DrawOffer(int definitionIndex) const;

  private:
    GameData* gameData_ = nullptr;
    JsonPlayerDataManager* jsonPlayerDataManager_ = nullptr;
    engine::Random* random_ = nullptr;
};

}  // namespace wagtide
