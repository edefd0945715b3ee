#pragma once

#include "game/inventory/InventoryScreenBuilder.h"
#include "game/progression/TopBarNames.h"
#include "game/puppies/PuppyTerms.h"

namespace wagtide {

// Localization terms of the main scene's own captions.
namespace MainSceneTerms {

inline constexpr const char* kUndo = "GENERAL/undo";
inline constexpr const char* kInventory = InventoryNames::kInventoryTerm;
// Named beside their screens.
using ProgressionTerms::kClaim;
using ProgressionTerms::kExperiencePanelTitle;
using ProgressionTerms::kLevelUpReward;
using PuppyTerms::kPuppyHint;
using PuppyTerms::kPuppyName;

}  // namespace MainSceneTerms

}  // namespace wagtide
