/*
 * Takes the panel's position from its scene object at each call, so no copy can go stale.
 */
#include "game/board/MergeItemPanelManager.h"

#include "engine/scene/SceneObject.h"

namespace wagtide {

engine::Vec2 MergeItemPanelManager::GetMergeItemPanelPosition() const {
    return Object().Position();
}

}  // namespace wagtide
