#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/scene/WorldFrame.h"

namespace engine {

class Canvas;
class SceneObject;

// Walks the loaded scenes into a DrawList: world objects through the main camera first (sprites
// and world canvases, in tree order), then every screen canvas in sort order. Inactive objects
// are skipped, input-group alpha multiplies down the tree, rect masks clip their children and
// graphics wholly outside the clip are left out. Reuses its storage, so a steady frame allocates
// nothing.
class SceneRenderer {
  public:
    void Render(DrawList& out, Vec2 screenSize);

  private:
    // isWorldCanvasRoot: the object is a separately drawn world canvas drawn in its sort order.
    void WalkWorld(SceneObject& object, const WorldFrame& frame, float alpha, bool inCanvas,
                   bool isWorldCanvasRoot = false);
    void WalkCanvas(SceneObject& object, const WorldFrame& frame, float alpha, bool isRoot);
    void DrawGraphics(const SceneObject& object, const WorldFrame& frame, float alpha);
    void DrawSprites(const SceneObject& object, const WorldFrame& frame);
    bool PushMask(const SceneObject& object, const WorldFrame& frame);
    void PopMask();
    bool Visible(const Rect& r) const;

    DrawList* out_ = nullptr;
    std::vector<Canvas*> screen_;
    std::vector<Canvas*> world_;
    std::vector<Rect> clips_;
};

// Screen placement of an object's rectangle: the axis-aligned rectangle before rotation and the
// rotation about its centre (counter-clockwise on screen).
struct ScreenPlacement {
    Rect rect;
    float rotationDegrees;
    float scale;  // vertical scale, for font sizes and panel radii
};
ScreenPlacement PlacementOf(const WorldFrame& frame);

}  // namespace engine
