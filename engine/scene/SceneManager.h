#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/AsyncSceneLoad.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace engine {

// Builds the objects of one scene (creating roots with SceneObject::Create).
using SceneBuilder = std::function<void(Scene& scene)>;

// The loaded scenes, the scene registry, and the lifecycle of every component. Process-wide
// (Scenes()); the frame loop calls the phase functions, tests may call them directly.
class SceneManager {
  public:
    SceneManager();
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    // Registry of scene builders by index.
    void Register(int index, std::string name, SceneBuilder builder);
    bool IsRegistered(int index) const { return registry_.count(index) != 0; }

    // Replaces every loaded scene (not the persistent objects) with scene `index` at the end of
    // the frame. An unknown index logs an error and changes nothing.
    void LoadScene(int index);
    void ReloadActiveScene();
    // Adds scene `index` beside the loaded ones, built at a later safe point (one per frame).
    std::shared_ptr<AsyncSceneLoad> LoadSceneAdditiveAsync(int index);
    // Unloads one scene at the end of the frame.
    void UnloadScene(Scene* scene);

    Scene* ActiveScene() const { return active_; }
    int ActiveSceneIndex() const { return active_ ? active_->Index() : Scene::kUntitledIndex; }
    void SetActiveScene(Scene* scene) { active_ = scene; }
    // Every loaded scene in load order, the persistent one first.
    const std::vector<std::unique_ptr<Scene>>& LoadedScenes() const { return scenes_; }
    Scene* SceneByIndex(int index) const;

    // Moves the object's root into the persistent scene, which scene loads leave alone.
    void DontDestroyOnLoad(SceneObject* object);

    // Searches every loaded scene, the persistent one too; destroyed objects are skipped,
    // inactive ones are found.
    SceneObject* FindWithTag(std::string_view tag) const;
    void FindAllWithTag(std::string_view tag, std::vector<SceneObject*>& out) const;
    SceneObject* FindByName(std::string_view name) const;

    // While a build scope is open, Awake/OnEnable of new components wait until the outermost
    // scope closes, so builders can set fields after AddComponent.
    void BeginBuild();
    void EndBuild();
    class BuildScope {
      public:
        explicit BuildScope(SceneManager& m) : m_(m) { m_.BeginBuild(); }
        ~BuildScope() { m_.EndBuild(); }
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

      private:
        SceneManager& m_;
    };
    bool Building() const { return buildDepth_ > 0; }

    // Frame phases.
    void RunPendingStarts();
    void UpdateComponents(float deltaSeconds);
    void BroadcastPause(bool paused);
    void BroadcastFocus(bool focused);
    // The safe point: frees destroyed objects and removed components, then applies a pending
    // scene load and at most one additive load.
    void EndOfFrame();

    // Destroys everything, the persistent scene and the registry included (between tests).
    void Reset();

    // Where a new root goes: the scene being built, else the active scene (made if none).
    Scene& SceneForNewRoot();
    // Re-evaluates a component's lifecycle after a change of its enabled or active state.
    void Refresh(Component& component);
    void RefreshTree(SceneObject& object);
    void QueueDestroyed(std::unique_ptr<SceneObject> object);
    void QueueRemoved(SceneObject& owner);

  private:
    struct Entry {
        std::string name;
        SceneBuilder builder;
    };

    Scene& Persistent();
    Scene* BuildScene(int index);
    void UnloadNow(Scene* scene);
    void FreeGraveyard();
    void CompactLists();
    void CallOnDestroy(SceneObject& object);

    std::map<int, Entry> registry_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene* active_ = nullptr;
    Scene* buildTarget_ = nullptr;
    int buildDepth_ = 0;
    std::vector<Component*> deferred_;
    std::vector<Component*> awake_;  // every awoken component, in awake order
    std::vector<Component*> startQueue_;
    std::vector<std::unique_ptr<SceneObject>> graveyard_;
    std::vector<ObjectRef> withRemovedComponents_;
    std::vector<std::unique_ptr<Component>> removedComponents_;
    bool hasPendingLoad_ = false;
    int pendingLoad_ = 0;
    std::vector<std::shared_ptr<AsyncSceneLoad>> additiveQueue_;
    std::vector<Scene*> unloadQueue_;
};

// The process-wide scene manager.
SceneManager& Scenes();

}  // namespace engine
