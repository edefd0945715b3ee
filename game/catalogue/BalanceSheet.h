#pragma once

#include "game/catalogue/ContentSet.h"

#include <string>
#include <vector>

namespace wagtide {

// Figures a designer tunes the content by, one per line: energy pace, generator charges,
// the experience curve, expected quest experience by band, tool shed output and prices.
std::vector<std::string> BalanceSheet(const ContentSet& content);

}  // namespace wagtide
