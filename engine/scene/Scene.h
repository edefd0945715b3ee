#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace engine {

// One loaded scene: its index in the scene registry and its root objects in draw order.
class Scene {
  public:
    static constexpr int kPersistentIndex = -1;  // objects that survive scene loads
    static constexpr int kUntitledIndex = -2;    // objects made before any scene was loaded

    Scene(int index, std::string name) : index_(index), name_(std::move(name)) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    int Index() const { return index_; }
    const std::string& Name() const { return name_; }
    std::size_t RootCount() const { return roots_.size(); }
    SceneObject* Root(std::size_t i) const { return i < roots_.size() ? roots_[i].get() : nullptr; }
    const std::vector<std::unique_ptr<SceneObject>>& Roots() const { return roots_; }
    // First root with that name.
    SceneObject* FindRoot(std::string_view name) const;

  private:
    friend class SceneObject;
    friend class SceneManager;

    int index_;
    std::string name_;
    std::vector<std::unique_ptr<SceneObject>> roots_;
};

}  // namespace engine
