/*
 * Uses the level itself as the index into the settings' list, so level 0 reads the first entry and
 * a list of five entries covers levels 0 to 4.
 */
#include "game/progression/ExperienceRequirement.h"

#include <string>

#include "engine/core/Log.h"
#include "game/catalogue/MergeSettings.h"

namespace wagtide {

std::optional<int> ExperienceRequiredForLevel(const MergeSettings& settings, int level) {
    const auto& required = settings.PlayerPuppyStartingExperienceRequiredForLevel;
    if (level < 0 || static_cast<std::size_t>(level) >= required.size()) {
        engine::Log::Error("no experience requirement for level " + std::to_string(level));
        return std::nullopt;
    }
    return required[static_cast<std::size_t>(level)];
}

}  // namespace wagtide
