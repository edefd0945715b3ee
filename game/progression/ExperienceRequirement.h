#pragma once

#include <optional>

namespace wagtide {

struct MergeSettings;

// Experience needed to claim the level after `level`, or nothing (with an error line) when the
// settings list no requirement for that level.
std::optional<int> ExperienceRequiredForLevel(const MergeSettings& settings, int level);

}  // namespace wagtide
