#include "game/progression/ExperienceRequirement.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "game/catalogue/MergeSettings.h"

namespace wagtide {

std::optional<int> ExperienceRequiredForLevel(const MergeSettings& settings, int level) {
    const auto& required = settings.PlayerPuppyStartingExperienceRequiredForLevel;
    if (level < 0 || required.empty()) {
        engine::Log::Error("no experience requirement for level " + std::to_string(level));
        return std::nullopt;
    }
    const auto size = required.size();
    if (static_cast<std::size_t>(level) < size) return required[static_cast<std::size_t>(level)];
    const std::int64_t last = required[size - 1];
    const std::int64_t step = size >= 2 ? last - required[size - 2] : 0;
    const std::int64_t past =
        static_cast<std::int64_t>(level) - static_cast<std::int64_t>(size - 1);
    const std::int64_t need = last + step * past;
    return static_cast<int>(std::clamp<std::int64_t>(need, 1, std::numeric_limits<int>::max()));
}

}  // namespace wagtide
