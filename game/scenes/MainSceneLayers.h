#pragma once

namespace engine {
class SceneObject;
}

namespace wagtide {

// The main scene's camera and its four canvases, bottom first: the main layer (its backdrop and
// the screen's three bands), the dragged item, the pop-ups and the flying pictures.
struct Layers {
    engine::SceneObject* camera = nullptr;
    engine::SceneObject* main = nullptr;
    engine::SceneObject* background = nullptr;
    // The bands of the main layer's screen (see MainSceneLayout).
    engine::SceneObject* top = nullptr;
    engine::SceneObject* middle = nullptr;
    engine::SceneObject* bottom = nullptr;
    engine::SceneObject* drag = nullptr;
    engine::SceneObject* popUps = nullptr;
    engine::SceneObject* flyingImages = nullptr;
};

// Makes the camera and the canvases.
Layers CreateMainSceneLayers();

}  // namespace wagtide
