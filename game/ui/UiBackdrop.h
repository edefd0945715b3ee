#pragma once

#include "engine/scene/Component.h"

namespace engine {
class SceneObject;
}

namespace wagtide {

// The game's screen background on a full-screen canvas: warm cream with soft pastel blobs in the
// corners of the whole window, so every screen fills a wide or tall window the same way (the
// content keeps to its reference area, the background does not). In a window wider than the
// portrait game, scenery fills both sides: the puppy's garden on the left, the park on the right,
// each standing against the game's column at the game's full height.
engine::SceneObject* MakeScreenBackdrop(engine::SceneObject* canvas);

// Shows the side scenery only while the window is wider than the game's column (no picture is
// drawn, nor kept, for a portrait window).
class SideScenery : public engine::Component {
  public:
    // The width of the game's column, in canvas units.
    float columnWidth = 1080;
    engine::SceneObject* left = nullptr;
    engine::SceneObject* right = nullptr;

    bool Shown() const { return shown_; }

  protected:
    void Update(float deltaSeconds) override;

  private:
    bool shown_ = false;
};

}  // namespace wagtide
