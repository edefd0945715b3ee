#pragma once

namespace engine {

class Scene;

// Progress of an additive scene load. Loads are built one per frame at the frame's safe point;
// IsDone() turns true once every object of the scene exists (and has had Awake/OnEnable).
class AsyncSceneLoad {
  public:
    explicit AsyncSceneLoad(int index) : index_(index) {}
    int Index() const { return index_; }
    bool IsDone() const { return done_; }
    // False when the index was not registered (IsDone() is true then as well).
    bool Succeeded() const { return succeeded_; }
    Scene* LoadedScene() const { return scene_; }

  private:
    friend class SceneManager;
    int index_;
    bool done_ = false;
    bool succeeded_ = false;
    Scene* scene_ = nullptr;
};

}  // namespace engine
