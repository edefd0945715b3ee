#pragma once

#include "engine/core/Math.h"

namespace wagtide {

class MapManager;

// A tap on the map (decided by the camera's tap thresholds, so a drag never opens anything)
// goes to what lies under it on the map: a node marker, an area's reward marker or a building.
// Returns true when something took it.
bool HandleMapTap(MapManager& mapManager, engine::Vec2 screenPosition);

}  // namespace wagtide
