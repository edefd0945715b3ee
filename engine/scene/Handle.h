#pragma once

#include "engine/core/Lifetime.h"

namespace engine {

class SceneObject;

// A reference to a scene object or a component that knows when its target is gone: Get() is null
// once the object is destroyed (at once, not only at the end of the frame), the component removed
// or its scene unloaded. Copy freely; it owns nothing.
template <class T>
class Handle {
  public:
    Handle() = default;
    Handle(T* target)  // NOLINT: implicit on purpose, a handle stands in for a pointer
        : target_(target) {
        if (target) life_ = target->Life();
    }

    T* Get() const { return target_ && life_.Alive() ? target_ : nullptr; }
    bool Alive() const { return Get() != nullptr; }
    explicit operator bool() const { return Alive(); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    void Reset() { *this = Handle(); }
    // Same target, even after it is gone.
    bool operator==(const Handle& o) const { return target_ == o.target_ && life_ == o.life_; }

  private:
    T* target_ = nullptr;
    LifetimeRef life_;
};

using ObjectRef = Handle<SceneObject>;

}  // namespace engine
