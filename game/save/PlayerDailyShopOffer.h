/*
 * One saved shop offer, a plain value whose members all take part in the comparison, including any
 * member added later.
 */
#pragma once

#include "game/save/SaveEnums.h"

namespace wagtide {

class PlayerDailyShopOffer {
  public:
    DailyShopOfferTypes ShopOfferType = DailyShopOfferTypes::Currency;
    int ItemId = 0;
    ShopOptionType CurrencyType = ShopOptionType::Energy;
    int CurrencyCost = 0;
    int TotalPurchased = 0;
    int MaxItemCount = 0;
    int RewardCount = 0;
    int StoreOfferJsonIndex = 0;

    bool operator==(const PlayerDailyShopOffer&) const = default;
};

}  // namespace wagtide
