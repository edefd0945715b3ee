#pragma once

#include <cstdint>

// ItemLockStatus, QuestType, PuppyType, BuildingType, ShopOptionType and DailyShopOfferTypes are
// shared with the content files.
#include "game/catalogue/Enums.h"

namespace wagtide {

// Not stored: selects the kind of event AddEvent records.
enum class CustomAnalyticsEventTypes : std::int32_t {
    InAppPurchase = 0,
    EnergyNotification = 1,
    SixHourNotification = 2,
    TwentyFourHourNotification = 3
};

}  // namespace wagtide
