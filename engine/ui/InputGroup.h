#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace engine {

class SceneObject;

// Groups the UI below its object: alpha multiplies the look of every graphic below, interactable
// false makes every control below not interactable, blocksRaycasts false lets the pointer pass
// through every graphic below (a dragged item does not hide its drop target). ignoreParentGroups
// stops the walk up to outer groups.
class InputGroup : public Component {
  public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
    unsigned Roles() const override { return kRoleInputGroup; }
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<InputGroup>(*this);
    }

    // Effective values for an object, from the enabled groups on it and its ancestors.
    static float AlphaOf(const SceneObject& object);
    static bool InteractableOf(const SceneObject& object);
    static bool BlocksRaycastsOf(const SceneObject& object);
};

}  // namespace engine
