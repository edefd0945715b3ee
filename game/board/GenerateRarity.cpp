/*
 * Picks an index by adding up the chances in order until the sum reaches a random roll.
 */
#include "game/board/GenerateRarity.h"

#include "engine/core/Log.h"

namespace wagtide {

int GenerateRarity(const std::vector<int>& chanceIsRare, engine::Random& random) {
    const int roll = random.Range(0, 100);
    int sum = 0;
    for (int i = 0; i < static_cast<int>(chanceIsRare.size()); ++i) {
        sum += chanceIsRare[i];
        // With chances of 70 and 30, a roll of 70 gives index 0 and 71 gives index 1.
        if (sum >= roll) return i;
    }
    engine::Log::Info("nothing found, return 0");
    return 0;
}

}  // namespace wagtide
