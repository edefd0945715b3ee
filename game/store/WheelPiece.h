#pragma once

#include <string>

#include "game/board/ItemImage.h"

namespace wagtide {

// One segment of the wheel of fortune.
struct WheelPiece {
    ItemImage Icon;
    std::string Label;
    int Amount = 0;
    float Chance = 100.0f;
    int mergeItemIdRewarded = 0;
    int Index = 0;
    // Cumulative weight up to and including this piece.
    double _weight = 0.0;
};

}  // namespace wagtide
