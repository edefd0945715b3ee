#include "engine/scene/Instantiate.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

SceneObject* CloneInto(const SceneObject& original, SceneObject* parent) {
    SceneObject* copy = SceneObject::Create(original.Name(), parent);
    copy->SetTag(original.Tag());
    copy->MutableTransform() = original.Transform();
    if (!original.ActiveSelf()) copy->SetActive(false);
    for (const auto& c : original.Components()) {
        if (c->IsRemoved()) continue;
        std::unique_ptr<Component> cloned = c->Clone();
        if (!cloned) {
            Log::Error("the copy of " + original.Name() +
                       " lacks one of its components: that component cannot be copied");
            continue;
        }
        copy->AddExisting(std::move(cloned));
    }
    for (const auto& child : original.Children()) {
        if (!child->IsDestroyed()) CloneInto(*child, copy);
    }
    return copy;
}

}  // namespace

SceneObject* Instantiate(const Template& builder, SceneObject* parent) {
    if (!builder) return nullptr;
    SceneManager::BuildScope scope(Scenes());
    // The scope closes after the builder returns but before the caller gets the root, so Awake may
    // already have run by then.
    return builder(parent);
}

SceneObject* Instantiate(const SceneObject& original, SceneObject* parent) {
    SceneManager::BuildScope scope(Scenes());
    return CloneInto(original, parent);
}

}  // namespace engine
