#pragma once

#include <string>

namespace wagtide {

// Names of the tool shed's objects that the scripted driver and tests find by name (slot n is
// "ShedSlot_<n>"). They are part of the driver's interface: keep them stable.
namespace ToolShedNames {

inline constexpr const char* kToolShed = "ToolShedManager";
inline constexpr const char* kToolShedScreen = "ToolShedScreen";
inline constexpr const char* kUpgradeWithPointsButton = "UpgradeWithPointsButton";
inline constexpr const char* kUpgradeWithGemsButton = "UpgradeWithGemsButton";

inline std::string ShedSlotName(int slot) {
    return "ShedSlot_" + std::to_string(slot);
}

}  // namespace ToolShedNames

}  // namespace wagtide
