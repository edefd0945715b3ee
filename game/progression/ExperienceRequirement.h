#pragma once

#include <optional>

namespace wagtide {

struct MergeSettings;

// Experience needed to claim the level after `level`. Past the end of the settings' table the
// table's last step repeats: each further level needs as much more than the one before as the
// table's last level needed more than its second last (a table of one entry repeats that
// entry). Nothing, with an error line, for a negative level or an empty table.
std::optional<int> ExperienceRequiredForLevel(const MergeSettings& settings, int level);

}  // namespace wagtide
