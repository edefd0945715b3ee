/*
 * Computes the effective alpha, interactable and raycast flags of an object by walking from it up
 * to the root and combining the enabled groups met on the way. Nothing is cached, so a change to a
 * group shows at the next query.
 */
#include "engine/ui/InputGroup.h"

#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

template <class Visit>
void ForEachGroup(const SceneObject& object, const Visit& visit) {
    for (const SceneObject* o = &object; o; o = o->Parent()) {
        for (const auto& c : o->Components()) {
            auto* group = dynamic_cast<const InputGroup*>(c.get());
            if (!group || !group->IsActiveAndEnabled()) continue;
            visit(*group);
            // Checked after the visit, so the stopping group's own values still count.
            if (group->ignoreParentGroups) return;
        }
    }
}

}  // namespace

float InputGroup::AlphaOf(const SceneObject& object) {
    // With no groups the result stays 1; 0.5 inside 0.5 gives 0.25.
    float a = 1.0f;
    ForEachGroup(object, [&](const InputGroup& g) { a *= g.alpha; });
    return a;
}

bool InputGroup::InteractableOf(const SceneObject& object) {
    bool result = true;
    ForEachGroup(object, [&](const InputGroup& g) { result = result && g.interactable; });
    return result;
}

bool InputGroup::BlocksRaycastsOf(const SceneObject& object) {
    bool result = true;
    ForEachGroup(object, [&](const InputGroup& g) { result = result && g.blocksRaycasts; });
    return result;
}

}  // namespace engine
