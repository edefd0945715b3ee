#pragma once

namespace wagtide {

// What a rewarded advertisement is watched for; stored as its number.
enum class AddType {
    EnergyReward = 0,
    PuppyQuestReset = 1,
    DailyDealPurchase = 2,
    DoubleWheelReward = 3
};

}  // namespace wagtide
