#pragma once

#include <memory>

#include "engine/core/Lifetime.h"

namespace engine {

class SceneObject;
class SceneManager;

// What the engine's own walks (drawing, raycasting, layout) look for on an object, so they need
// no type tests on every component.
enum ComponentRole : unsigned {
    kRoleNone = 0,
    kRoleGraphic = 1u << 0,
    kRoleCanvas = 1u << 1,
    kRoleInputGroup = 1u << 2,
    kRoleMask = 1u << 3,
    kRoleSprite = 1u << 4,
    // Which graphic it is, so a drawing walk needs no type test.
    kRoleImage = 1u << 5,
    kRoleLabel = 1u << 6,
};

// Behaviour attached to a scene object. The engine calls the hooks in this order: Awake once when
// the object is first active (after the builder that made it has finished), OnFirstEnable once and
// OnEnable every time the component becomes enabled on an active object, Start once before its
// first Update (after every object of its scene exists), Update every frame while enabled,
// OnDisable when it stops being enabled or its object becomes inactive, OnDestroy when it goes
// away. OnAppPause(true) and OnAppFocus(false) arrive when the app goes to the background;
// OnAppPause(false) and OnAppFocus(true) when it comes back.
class Component {
  public:
    Component() = default;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    SceneObject& Object() const { return *object_; }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, on an object active in the hierarchy, not removed.
    bool IsActiveAndEnabled() const;
    // Ends when the component is removed or its object is destroyed.
    LifetimeRef Life() const { return lifetime_.Ref(); }
    bool IsRemoved() const { return !lifetime_.Alive(); }
    // Engine roles of this component (ComponentRole bits).
    virtual unsigned Roles() const { return kRoleNone; }
    // A copy for cloning an object (Instantiate from an original): same settings, fresh
    // lifecycle. Components that cannot be copied meaningfully return null and are left out.
    virtual std::unique_ptr<Component> Clone() const { return nullptr; }

  protected:
    // Copies the settings only (enabled flag); the copy has its own lifetime and lifecycle.
    Component(const Component& other) : enabled_(other.enabled_) {}

    virtual void Awake() {}
    virtual void OnFirstEnable() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update(float deltaSeconds) { (void)deltaSeconds; }
    virtual void OnAppPause(bool paused) { (void)paused; }
    virtual void OnAppFocus(bool focused) { (void)focused; }
    virtual void OnDestroy() {}

  private:
    friend class SceneObject;
    friend class SceneManager;

    SceneObject* object_ = nullptr;
    Lifetime lifetime_;
    bool enabled_ = true;
    bool awoken_ = false;
    bool everEnabled_ = false;
    bool enableCalled_ = false;  // OnEnable ran without a matching OnDisable
    bool started_ = false;
    bool startQueued_ = false;
    bool pendingLifecycle_ = false;  // queued while a builder runs
};

}  // namespace engine
