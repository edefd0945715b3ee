#pragma once

namespace wagtide {

// A place on the board, or an offset between two places, as (row, column).
struct GridPosition {
    int row = 0;
    int column = 0;

    constexpr bool operator==(const GridPosition&) const = default;
};

}  // namespace wagtide
