#include "engine/scene/Scene.h"

namespace engine {

SceneObject* Scene::FindRoot(std::string_view name) const {
    for (const auto& root : roots_) {
        if (root->Name() == name) return root.get();
    }
    return nullptr;
}

}  // namespace engine
