#pragma once

namespace wagtide {

// Enumerations of the save record, stored as their numbers.
enum class ItemLockStatus { Cobweb = 0, Locked = 1, Unlocked = 2 };
enum class QuestType { Heart = 0, Body = 1, Mind = 2, Map = 3, None = 4 };
enum class PuppyType { Career = 0, Player = 1 };
enum class BuildingType { ToolShed = 0 };
enum class ShopOptionType { Energy = 0, DailyOffer = 1, Gems = 2, Coins = 3 };
enum class DailyShopOfferTypes { Currency = 0, Ad = 1 };
// Not stored: selects the kind of event AddEvent records.
enum class CustomAnalyticsEventTypes {
    InAppPurchase = 0,
    EnergyNotification = 1,
    SixHourNotification = 2,
    TwentyFourHourNotification = 3
};

}  // namespace wagtide
