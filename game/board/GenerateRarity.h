#pragma once

#include <vector>

#include "engine/core/Random.h"

namespace wagtide {

// Draws a roll from 0 to 99 and walks the chances, adding each to a running sum; returns the
// index of the first entry after which the sum reaches the roll. A roll of 0 picks the first
// entry even when its chance is 0; when the chances add up to less than the roll, the missing
// share falls to the first entry ("nothing found, return 0").
int GenerateRarity(const std::vector<int>& chanceIsRare, engine::Random& random);

}  // namespace wagtide
