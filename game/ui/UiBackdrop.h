#pragma once

namespace engine {
class SceneObject;
}

namespace wagtide {

// The game's screen background on a full-screen canvas: warm cream with soft pastel blobs in the
// corners of the whole window, so every screen fills a wide or tall window the same way (the
// content keeps to its reference area, the background does not).
engine::SceneObject* MakeScreenBackdrop(engine::SceneObject* canvas);

}  // namespace wagtide
