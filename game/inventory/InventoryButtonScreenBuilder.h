#pragma once

#include "engine/core/Math.h"

namespace engine {
class SceneObject;
}

namespace wagtide {

class DropPanelEventHandler;

// The inventory button (`diameter` wide) at `at` in `band`, centred in the band's height: a drop
// target for board items, and the button that opens the inventory screen. Returns its drop
// receiver.
DropPanelEventHandler* BuildInventoryButton(engine::SceneObject* band, engine::Vec2 at,
                                            float diameter);

}  // namespace wagtide
