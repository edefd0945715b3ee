#pragma once

#include <functional>
#include <string>

#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class Label;
}

namespace wagtide {

struct ButtonView;

// The full-screen advertisement of the desktop build: a made-up game's poster, a countdown to
// the reward, a skip button after a few seconds and, at the end, a close button that grants the
// reward. Lives above every screen and survives scene loads until it closes.
class AdScreenView {
  public:
    struct Callbacks {
        std::function<void()> skipped;
        std::function<void()> watched;
    };

    AdScreenView(float adSeconds, float skipAfterSeconds, Callbacks callbacks);
    ~AdScreenView();
    AdScreenView(const AdScreenView&) = delete;
    AdScreenView& operator=(const AdScreenView&) = delete;

    // Advances the countdown; the callbacks may run from here.
    void Advance(float seconds);
    engine::SceneObject* Root() const { return root_.Get(); }

  private:
    void Refresh();
    void Finish(bool watched);

    float adSeconds_;
    float skipAfterSeconds_;
    float elapsed_ = 0;
    bool finished_ = false;
    Callbacks callbacks_;
    engine::ObjectRef root_;  // gone already when the engine shut down first
    engine::Label* countdown_ = nullptr;
    engine::SceneObject* skip_ = nullptr;
    engine::SceneObject* close_ = nullptr;
};

}  // namespace wagtide
