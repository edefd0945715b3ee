#pragma once

#include <functional>

namespace wagtide {

// What the features do when their advertisement was watched to the end, and when the wheel may
// be shown. The main scene binds each to its manager (store, puppy quests, wheel); one left
// empty does nothing, so the advertisements work before every feature is on the scene.
struct AdRewards {
    std::function<void()> energyAdCompleted;
    std::function<void()> puppyQuestResetAdWatchCompleted;
    std::function<void()> dailyShopOfferAdCompleted;
    std::function<void()> doubleRewardClaim;
    // The wheel may be prepared: the double-reward placement loaded, or a placement failed.
    std::function<void()> checkWheel;
};

}  // namespace wagtide
