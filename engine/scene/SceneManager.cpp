/*
 * Owns the loaded scenes and drives component hooks from state flags kept on each component.
 * Changes of enabled or active state go through Refresh, which runs the hooks at once or defers
 * enabling while a build is open. Newly enabled components are queued for Start, and Update
 * reaches them only after that. Destruction, unloading and loading are merely queued during the
 * frame and carried out in EndOfFrame, so raw pointers in the lists stay valid while hooks run.
 * The lists are therefore purged of removed components before their memory is freed.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

SceneManager& Scenes() {
    static SceneManager manager;
    return manager;
}

SceneManager::SceneManager() = default;

SceneManager::~SceneManager() = default;

void SceneManager::Register(int index, std::string name, SceneBuilder builder) {
    registry_[index] = Entry{std::move(name), std::move(builder)};
}

void SceneManager::LoadScene(int index) {
    if (!IsRegistered(index)) {
        Log::Error("scene " + std::to_string(index) + " is not registered");
        return;
    }
    // Only one request is held, so a later call in the same frame replaces an earlier one. The
    // load waits because the caller may itself live in a scene that is about to be unloaded.
    hasPendingLoad_ = true;
    pendingLoad_ = index;
}

void SceneManager::ReloadActiveScene() {
    if (active_ && IsRegistered(active_->Index())) LoadScene(active_->Index());
}

std::shared_ptr<AsyncSceneLoad> SceneManager::LoadSceneAdditiveAsync(int index) {
    auto load = std::make_shared<AsyncSceneLoad>(index);
    if (!IsRegistered(index)) {
        Log::Error("scene " + std::to_string(index) + " is not registered");
        // The handle is finished at once with Succeeded() false, so a caller polling IsDone() does
        // not wait forever.
        load->done_ = true;
        return load;
    }
    additiveQueue_.push_back(load);
    return load;
}

void SceneManager::UnloadScene(Scene* scene) {
    // A scene queued twice is kept once. UnloadNow looks the pointer up among the loaded scenes
    // before using it.
    if (scene && std::find(unloadQueue_.begin(), unloadQueue_.end(), scene) == unloadQueue_.end())
        unloadQueue_.push_back(scene);
}

Scene* SceneManager::SceneByIndex(int index) const {
    for (const auto& s : scenes_) {
        // An index can be loaded more than once additively; the earliest loaded copy is returned.
        if (s->Index() == index) return s.get();
    }
    return nullptr;
}

Scene& SceneManager::Persistent() {
    for (auto& s : scenes_) {
        if (s->Index() == Scene::kPersistentIndex) return *s;
    }
    // Created on first use and put in front, so searches visit persistent objects first. Scenes
    // are held by pointer, so shifting the vector leaves references to them valid.
    scenes_.insert(scenes_.begin(),
                   std::make_unique<Scene>(Scene::kPersistentIndex, "DontDestroyOnLoad"));
    return *scenes_.front();
}

Scene& SceneManager::SceneForNewRoot() {
    // The build target comes first so that an additive scene's roots land in it even while another
    // scene is active.
    if (buildTarget_) return *buildTarget_;
    if (!active_) {
        scenes_.push_back(std::make_unique<Scene>(Scene::kUntitledIndex, "Untitled"));
        active_ = scenes_.back().get();
    }
    return *active_;
}

void SceneManager::DontDestroyOnLoad(SceneObject* object) {
    if (!object || object->IsDestroyed()) return;
    // Only roots belong to a scene's list, so a nested object takes its whole tree along,
    // ancestors and siblings included.
    SceneObject* root = object->Root();
    Scene& persistent = Persistent();
    if (root->scene_ == &persistent) return;
    Scene* from = root->scene_;
    auto it = std::find_if(from->roots_.begin(), from->roots_.end(),
                           [root](const auto& p) { return p.get() == root; });
    if (it == from->roots_.end()) return;
    // Ownership moves out before the erase, which then drops an empty slot instead of deleting the
    // object.
    persistent.roots_.push_back(std::move(*it));
    from->roots_.erase(it);
    root->SetSceneRecursive(&persistent);
}

namespace {

// Visits an object before its children, depth first, and stops as soon as the visitor returns
// true. The searches below therefore return the first match in scene and hierarchy order.
template <class Visit>
bool Walk(const SceneObject& object, const Visit& visit) {
    if (visit(object)) return true;
    for (const auto& child : object.Children()) {
        if (Walk(*child, visit)) return true;
    }
    return false;
}

}  // namespace

SceneObject* SceneManager::FindWithTag(std::string_view tag) const {
    const SceneObject* found = nullptr;
    for (const auto& scene : scenes_) {
        for (const auto& root : scene->Roots()) {
            if (Walk(*root, [&](const SceneObject& o) {
                    if (!o.IsDestroyed() && o.CompareTag(tag)) found = &o;
                    return found != nullptr;
                }))
                return const_cast<SceneObject*>(found);
        }
    }
    return nullptr;
}

// Matches are appended; whatever is already in the output vector stays there.
void SceneManager::FindAllWithTag(std::string_view tag, std::vector<SceneObject*>& out) const {
    for (const auto& scene : scenes_) {
        for (const auto& root : scene->Roots()) {
            Walk(*root, [&](const SceneObject& o) {
                if (!o.IsDestroyed() && o.CompareTag(tag))
                    out.push_back(const_cast<SceneObject*>(&o));
                // Returning false keeps the walk going past a match.
                return false;
            });
        }
    }
}

SceneObject* SceneManager::FindByName(std::string_view name) const {
    const SceneObject* found = nullptr;
    for (const auto& scene : scenes_) {
        for (const auto& root : scene->Roots()) {
            if (Walk(*root, [&](const SceneObject& o) {
                    if (!o.IsDestroyed() && o.Name() == name) found = &o;
                    return found != nullptr;
                }))
                return const_cast<SceneObject*>(found);
        }
    }
    return nullptr;
}

void SceneManager::BeginBuild() {
    ++buildDepth_;
}

void SceneManager::EndBuild() {
    // An unmatched call is ignored, and closing an inner scope only lowers the depth. With two
    // nested scopes, the first close goes from 2 to 1 and returns; the second reaches 0 and runs
    // the queue.
    if (buildDepth_ == 0 || --buildDepth_ > 0) return;
    // Components queued while building get their lifecycle now, in the order they were added.
    for (std::size_t i = 0; i < deferred_.size(); ++i) {
        Component* c = deferred_[i];
        // Cleared before Refresh so that the component can be queued again if a build opens during
        // its hooks.
        c->pendingLifecycle_ = false;
        Refresh(*c);
        if (buildDepth_ > 0) {
            // A hook opened a new build; keep the rest for when it closes.
            deferred_.erase(deferred_.begin(), deferred_.begin() + static_cast<long>(i) + 1);
            return;
        }
    }
    deferred_.clear();
}

// Compares the flags with the current state and runs whichever hooks are due, so repeating the
// call without a change has no effect. Flags are set before the matching hook is called, because a
// hook may change the state and re-enter this method for the same component.
void SceneManager::Refresh(Component& c) {
    if (c.IsRemoved()) return;
    SceneObject& o = *c.object_;
    const bool objectActive = o.ActiveInHierarchy();
    // This comes before the build check, so OnDisable is not deferred by an open build scope.
    if (c.enableCalled_ && (!objectActive || !c.enabled_)) {
        c.enableCalled_ = false;
        c.OnDisable();
        return;
    }
    if (!objectActive) return;
    if (buildDepth_ > 0) {
        if (!c.pendingLifecycle_) {
            c.pendingLifecycle_ = true;
            // The flag keeps a component from entering the queue twice. Its state is evaluated
            // again when the build closes, so one deactivated in the meantime gets no Awake then.
            deferred_.push_back(&c);
        }
        return;
    }
    if (!c.awoken_) {
        c.awoken_ = true;
        // Joining this list is what makes the component reachable for Update and the pause and
        // focus broadcasts.
        awake_.push_back(&c);
        c.Awake();
        // Awake may have removed the component or deactivated its object, in which case enabling
        // must not go ahead.
        if (c.IsRemoved() || !c.object_->ActiveInHierarchy()) return;
    }
    if (c.enabled_ && !c.enableCalled_) {
        c.enableCalled_ = true;
        const bool first = !c.everEnabled_;
        c.everEnabled_ = true;
        if (first) c.OnFirstEnable();
        // If OnFirstEnable disabled the component, the nested Refresh has already cleared the flag
        // and called OnDisable, so OnEnable is skipped.
        if (c.enableCalled_) c.OnEnable();
        if (!c.started_ && !c.startQueued_) {
            c.startQueued_ = true;
            startQueue_.push_back(&c);
        }
    }
}

// Handles an object's own components before its children. Indices and fresh sizes are used because
// hooks may add components or children during the walk.
void SceneManager::RefreshTree(SceneObject& object) {
    for (std::size_t i = 0; i < object.components_.size(); ++i) Refresh(*object.components_[i]);
    for (std::size_t i = 0; i < object.children_.size(); ++i) RefreshTree(*object.children_[i]);
}

void SceneManager::QueueDestroyed(std::unique_ptr<SceneObject> object) {
    graveyard_.push_back(std::move(object));
}

void SceneManager::QueueRemoved(SceneObject& owner) {
    // The handle goes null if the owner is destroyed before the safe point. Queuing an owner twice
    // is harmless, since the second pass finds nothing left to take out.
    if (!owner.IsDestroyed()) withRemovedComponents_.emplace_back(&owner);
}

// The size is read on every pass, so components enabled by a Start hook get their own Start in the
// same call. This must run before UpdateComponents for a new component to be updated in the same
// frame.
void SceneManager::RunPendingStarts() {
    for (std::size_t i = 0; i < startQueue_.size(); ++i) {
        Component* c = startQueue_[i];
        c->startQueued_ = false;
        // A component disabled before its turn is dropped here; with the queued flag cleared,
        // enabling it again puts it back in the queue.
        if (c->IsRemoved() || c->started_ || !c->enableCalled_) continue;
        c->started_ = true;
        c->Start();
    }
    startQueue_.clear();
}

void SceneManager::UpdateComponents(float deltaSeconds) {
    // The count is fixed up front, so components awoken by an Update hook wait for a later call.
    // Access by index survives the list growing and reallocating.
    const std::size_t count = awake_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = awake_[i];
        if (c->started_ && c->enableCalled_ && !c->IsRemoved()) c->Update(deltaSeconds);
    }
}

void SceneManager::BroadcastPause(bool paused) {
    const std::size_t count = awake_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = awake_[i];
        // Unlike Update, this does not require Start to have run.
        if (c->enableCalled_ && !c->IsRemoved()) c->OnAppPause(paused);
    }
}

void SceneManager::BroadcastFocus(bool focused) {
    const std::size_t count = awake_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = awake_[i];
        if (c->enableCalled_ && !c->IsRemoved()) c->OnAppFocus(focused);
    }
}

// Runs OnDestroy for a tree, parents before children. Components that never had Awake are skipped,
// and clearing the flag first keeps the hook from running twice.
void SceneManager::CallOnDestroy(SceneObject& object) {
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component* c = object.components_[i].get();
        if (c->awoken_) {
            c->awoken_ = false;
            c->OnDestroy();
        }
    }
    for (std::size_t i = 0; i < object.children_.size(); ++i) CallOnDestroy(*object.children_[i]);
}

// Drops removed components from the lists of raw pointers. It has to run while the components
// still exist, since it reads their lifetime and flags.
void SceneManager::CompactLists() {
    std::erase_if(awake_, [](Component* c) { return c->IsRemoved(); });
    std::erase_if(startQueue_, [](Component* c) {
        if (!c->IsRemoved()) return false;
        c->startQueued_ = false;
        return true;
    });
    std::erase_if(deferred_, [](Component* c) {
        if (!c->IsRemoved()) return false;
        c->pendingLifecycle_ = false;
        return true;
    });
}

// Takes removed components out of their living owners, runs the OnDestroy hooks, purges the lists
// and finally frees the memory.
void SceneManager::FreeGraveyard() {
    // OnDestroy hooks may destroy or remove more; loop until nothing is left.
    while (!graveyard_.empty() || !withRemovedComponents_.empty()) {
        for (std::size_t i = 0; i < withRemovedComponents_.size(); ++i) {
            SceneObject* owner = withRemovedComponents_[i].Get();
            if (!owner) continue;  // destroyed since: freed with its object
            auto& list = owner->components_;
            for (std::size_t k = 0; k < list.size();) {
                if (list[k]->IsRemoved()) {
                    removedComponents_.push_back(std::move(list[k]));
                    // The next component slides into slot k, so the index stays put after an
                    // erase.
                    list.erase(list.begin() + static_cast<long>(k));
                } else {
                    ++k;
                }
            }
            // Rebuilt from the remaining components, because another one may still provide the
            // same role bit.
            owner->roles_ = 0;
            for (const auto& c : list) owner->roles_ |= c->Roles();
        }
        withRemovedComponents_.clear();
        for (std::size_t i = 0; i < removedComponents_.size(); ++i) {
            Component* c = removedComponents_[i].get();
            if (c->awoken_) {
                c->awoken_ = false;
                c->OnDestroy();
            }
        }
        for (std::size_t i = 0; i < graveyard_.size(); ++i) CallOnDestroy(*graveyard_[i]);
        CompactLists();
        std::vector<std::unique_ptr<SceneObject>> dead;
        dead.swap(graveyard_);
        std::vector<std::unique_ptr<Component>> deadComponents;
        deadComponents.swap(removedComponents_);
        dead.clear();
        deadComponents.clear();
        // Keep the (now empty) storage for the next frame.
        if (graveyard_.capacity() < dead.capacity()) graveyard_.swap(dead);
    }
}

// Does nothing for a scene that is no longer loaded. Each root's Destroy() is expected to take it
// out of the root list, which is what ends the inner loop.
void SceneManager::UnloadNow(Scene* scene) {
    auto it = std::find_if(scenes_.begin(), scenes_.end(),
                           [scene](const auto& p) { return p.get() == scene; });
    if (it == scenes_.end()) return;
    // Hooks may make new roots here while it unloads; repeat until it is empty.
    while (!scene->roots_.empty()) {
        while (!scene->roots_.empty()) scene->roots_.back()->Destroy();
        FreeGraveyard();
    }
    // Looked up again because the hooks may have added scenes, which invalidates the earlier
    // iterator.
    it = std::find_if(scenes_.begin(), scenes_.end(),
                      [scene](const auto& p) { return p.get() == scene; });
    if (active_ == scene) active_ = nullptr;
    if (it != scenes_.end()) scenes_.erase(it);
    if (!active_) {
        for (auto& s : scenes_) {
            // Without a break the last match wins: with scenes 1, 2 and 3 loaded in that order,
            // unloading an active 3 makes 2 active.
            if (s->Index() != Scene::kPersistentIndex) active_ = s.get();
        }
    }
}

Scene* SceneManager::BuildScene(int index) {
    const auto entry = registry_.find(index);
    if (entry == registry_.end()) return nullptr;
    scenes_.push_back(std::make_unique<Scene>(index, entry->second.name));
    Scene* scene = scenes_.back().get();
    // The previous target is saved and restored so that a nested build hands control back to the
    // outer scene.
    Scene* previousTarget = buildTarget_;
    buildTarget_ = scene;
    {
        BuildScope scope(*this);
        // Copy: a builder may register scenes.
        SceneBuilder builder = entry->second.builder;
        if (builder) builder(*scene);
        buildTarget_ = previousTarget;
    }
    return scene;
}

// Frees what was destroyed during the frame, then unloads, then loads. A full load ends the call,
// so an additive load requested by its builder waits for a later frame.
void SceneManager::EndOfFrame() {
    FreeGraveyard();
    for (std::size_t i = 0; i < unloadQueue_.size(); ++i) UnloadNow(unloadQueue_[i]);
    unloadQueue_.clear();
    if (hasPendingLoad_) {
        hasPendingLoad_ = false;
        const int index = pendingLoad_;
        // Pointers are collected first because UnloadNow erases from the list being walked.
        std::vector<Scene*> old;
        for (auto& s : scenes_) {
            if (s->Index() != Scene::kPersistentIndex) old.push_back(s.get());
        }
        for (Scene* s : old) UnloadNow(s);
        // Additive loads queued for the old scenes are dropped with them.
        for (auto& load : additiveQueue_) load->done_ = true;
        additiveQueue_.clear();
        active_ = BuildScene(index);
        return;
    }
    if (!additiveQueue_.empty()) {
        std::shared_ptr<AsyncSceneLoad> load = additiveQueue_.front();
        // Taken off the queue before building, so that the builder can queue further loads.
        additiveQueue_.erase(additiveQueue_.begin());
        load->scene_ = BuildScene(load->index_);
        load->succeeded_ = load->scene_ != nullptr;
        load->done_ = true;
        // An additive scene becomes active only when no scene is; otherwise the active one stays.
        if (!active_) active_ = load->scene_;
    }
}

// Unloads scenes through the normal path, so OnDestroy hooks still run before the remaining state
// is cleared.
void SceneManager::Reset() {
    std::vector<Scene*> all;
    for (auto& s : scenes_) all.push_back(s.get());
    for (Scene* s : all) UnloadNow(s);
    FreeGraveyard();
    scenes_.clear();
    active_ = nullptr;
    buildTarget_ = nullptr;
    buildDepth_ = 0;
    deferred_.clear();
    awake_.clear();
    startQueue_.clear();
    hasPendingLoad_ = false;
    // Outstanding handles are finished without success, so their holders stop waiting.
    for (auto& load : additiveQueue_) load->done_ = true;
    additiveQueue_.clear();
    unloadQueue_.clear();
    registry_.clear();
}

}  // namespace engine
