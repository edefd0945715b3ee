#pragma once

#include <utility>
#include <vector>

#include "engine/core/Random.h"

namespace wagtide {

// In-place shuffle: for each position i from the first to the last but one, a position j is
// drawn uniformly from i to the end and the two entries swap.
template <class T>
void Shuffle(std::vector<T>& list, engine::Random& random) {
    const int count = static_cast<int>(list.size());
    for (int i = 0; i + 1 < count; ++i) {
        const int j = random.Range(i, count);
        std::swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(j)]);
    }
}

}  // namespace wagtide
