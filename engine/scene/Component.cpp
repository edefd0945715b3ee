/*
 * Stores the enabled flag and has the scene manager run the resulting hooks; setting an unchanged
 * value triggers none.
 */
#include "engine/scene/Component.h"

#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    Scenes().Refresh(*this);
}

bool Component::IsActiveAndEnabled() const {
    return !IsRemoved() && enabled_ && object_ && object_->ActiveInHierarchy();
}

}  // namespace engine
