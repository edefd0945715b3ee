/*
 * Lets a control react only while its own flag, its active state and its input groups all agree.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/InputGroup.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return interactable && IsActiveAndEnabled() && InputGroup::InteractableOf(Object());
}

}  // namespace engine
