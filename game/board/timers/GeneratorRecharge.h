#pragma once

#include <cstdint>
#include <optional>

namespace wagtide {

// The charge arithmetic of one generator: C cycles of A spawns each, one cycle recharging in R
// seconds. A spawn count of 0 is full, C × A is empty.
class GeneratorRecharge {
  public:
    GeneratorRecharge(int cycleCount, int replenishAmount, int rechargeTimeSeconds)
        : cycleCount_(cycleCount),
          replenishAmount_(replenishAmount),
          rechargeTime_(rechargeTimeSeconds) {}

    // Content that cannot recharge: no cycles, no spawns per cycle or no recharge time.
    bool Valid() const { return cycleCount_ > 0 && replenishAmount_ > 0 && rechargeTime_ > 0; }

    int FullSpawnCount() const { return cycleCount_ * replenishAmount_; }
    bool IsEmpty(int spawnCount) const { return spawnCount >= FullSpawnCount(); }

    // The spawn count after a recharge check made `elapsed` seconds after the last recharge, or
    // nothing when no cycle comes back yet. Only a count at a cycle boundary recharges, and only
    // once more than one recharge time has passed. An empty generator gets back one cycle per
    // whole recharge time waited, up to all of them; a generator with some cycles left gets one.
    std::optional<int> SpawnCountAfterRecharge(int spawnCount, std::int64_t elapsed) const;

    // Part of one recharge time that has passed: 0 at the start, 1 when a cycle is due.
    float Fill(std::int64_t elapsed) const;
    // Seconds until the next cycle is due, 0 once it is.
    std::int64_t SecondsLeft(std::int64_t elapsed) const {
        return elapsed >= rechargeTime_ ? 0 : rechargeTime_ - elapsed;
    }

    // Gems to refill an empty generator: three per spawn of one cycle, scaled by the part of one
    // recharge time still to wait and rounded up. 0 when the generator is not empty, the content
    // cannot recharge, or the wait is already over.
    int GemPrice(int spawnCount, std::int64_t elapsed) const;

    int cycleCount() const { return cycleCount_; }
    int replenishAmount() const { return replenishAmount_; }
    int rechargeTime() const { return rechargeTime_; }

  private:
    int cycleCount_;
    int replenishAmount_;
    int rechargeTime_;
};

}  // namespace wagtide
