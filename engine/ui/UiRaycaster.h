#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

class SceneObject;

// Finds the UI graphics under a screen point, topmost first: canvases from the top of the drawing
// order down, and inside a canvas later children before earlier ones and children before their
// parent. Only raycast targets on active objects count; objects under an input group that does
// not block raycasts are skipped, and a rect mask hides what lies outside it.
class UiRaycaster {
  public:
    // The topmost raycast target under the point, or null.
    SceneObject* RaycastTop(Vec2 screenPoint);
    // Every raycast target under the point, topmost first.
    void RaycastAll(Vec2 screenPoint, std::vector<SceneObject*>& out);

  private:
    template <class Hit>
    void Raycast(Vec2 screenPoint, const Hit& onHit);

    std::vector<class Canvas*> screen_;
    std::vector<class Canvas*> world_;
};

}  // namespace engine
