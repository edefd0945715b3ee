/*
 * Works out recharge results from a spawn count and elapsed seconds alone; the caller supplies the
 * time and stores the result.
 */
#include "game/board/timers/GeneratorRecharge.h"

#include <algorithm>

namespace wagtide {

std::optional<int> GeneratorRecharge::SpawnCountAfterRecharge(int spawnCount,
                                                              std::int64_t elapsed) const {
    if (!Valid() || elapsed <= rechargeTime_) return std::nullopt;
    if (spawnCount % replenishAmount_ != 0) return std::nullopt;
    const int cyclesUsed = spawnCount / replenishAmount_;
    if (cyclesUsed < 1 || cyclesUsed > cycleCount_) return std::nullopt;

    int cyclesBack = 1;
    if (cyclesUsed == cycleCount_) {
        // With 3 cycles of 5 and 60 seconds each, count 15 after 130 seconds gets 130 / 60 = 2
        // cycles back and becomes 5.
        const std::int64_t periods = elapsed / rechargeTime_;
        cyclesBack = static_cast<int>(std::min<std::int64_t>(periods, cycleCount_));
    }
    return spawnCount - replenishAmount_ * cyclesBack;
}

float GeneratorRecharge::Fill(std::int64_t elapsed) const {
    if (rechargeTime_ <= 0) return 1.0f;
    return static_cast<float>(elapsed) / static_cast<float>(rechargeTime_);
}

int GeneratorRecharge::GemPrice(int spawnCount, std::int64_t elapsed) const {
    if (!Valid() || !IsEmpty(spawnCount)) return 0;
    const std::int64_t remaining = rechargeTime_ - elapsed;
    if (remaining <= 0) return 0;
    const std::int64_t scaled = remaining * 3 * replenishAmount_;
    // Adding rechargeTime_ - 1 rounds up: 31 of 60 seconds left with 5 spawns gives (465 + 59) /
    // 60 = 8.
    return static_cast<int>((scaled + rechargeTime_ - 1) / rechargeTime_);
}

}  // namespace wagtide
