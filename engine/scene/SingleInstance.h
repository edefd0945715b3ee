#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

namespace engine {

// A component of which one instance exists in the process (an audio manager). The first one to
// wake becomes Instance(); when kSurvivesSceneLoads its object is kept across scene loads. A later
// one destroys its own object at once and never sees AwakeInstance. Instance() is null once the
// instance is gone.
template <class T, bool kSurvivesSceneLoads = true>
class SingleInstance : public Component {
  public:
    static T* Instance() { return instance_.Get(); }

  protected:
    // Awake of the instance that was kept.
    virtual void AwakeInstance() {}

  private:
    void Awake() final {
        if (T* existing = instance_.Get(); existing && existing != this) {
            Object().Destroy();
            return;
        }
        instance_ = static_cast<T*>(this);
        if (kSurvivesSceneLoads) Scenes().DontDestroyOnLoad(&Object());
        AwakeInstance();
    }

    static inline Handle<T> instance_;
};

}  // namespace engine
