#pragma once

#include <memory>

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class SceneObject;

enum class CanvasRenderMode { ScreenSpace, WorldSpace };

// The root of a piece of UI. A screen canvas covers the screen: its units are pixels divided by
// the scale factor, and canvases are drawn in ascending sortOrder (equal orders in the order they
// were enabled), all above world sprites. A world canvas is placed in world units and drawn with
// the world through the camera. A canvas inside another canvas is part of it unless
// overrideSorting gives it its own sortOrder.
class Canvas : public Component {
  public:
    CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpace;
    int sortOrder = 0;
    bool overrideSorting = false;
    unsigned Roles() const override { return kRoleCanvas; }
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Canvas>(*this); }

    float ScaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float s) { scaleFactor_ = s > 0.0f ? s : 1.0f; }

    // True for a canvas that is drawn on its own: no canvas above it, or overrideSorting.
    bool IsDrawnSeparately() const;
    // True when no canvas is above it.
    bool IsRootCanvas() const;
    // Places a separately drawn screen canvas over the whole screen.
    void FitToScreen(Vec2 screenSize);

    // The nearest canvas at or above the object; null when the object is not UI.
    static Canvas* Of(const SceneObject& object);
    // Enabled canvases in the order they were enabled.
    static const std::vector<Canvas*>& Enabled();
    std::uint64_t EnableOrder() const { return enableOrder_; }
    // Separately drawn canvases in drawing order (bottom first), screen and world ones apart.
    static void CollectDrawn(std::vector<Canvas*>& screen, std::vector<Canvas*>& world);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    float scaleFactor_ = 1.0f;
    std::uint64_t enableOrder_ = 0;
};

}  // namespace engine
