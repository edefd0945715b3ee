#pragma once

#include <algorithm>

#include "engine/scene/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace wagtide {

// Keeps a map marker at about the same size on screen whatever the zoom, within limits.
class MapMarkerScale : public engine::Component {
  public:
    static constexpr float kReferenceSize = 960.0f;
    static constexpr float kMinScale = 0.75f, kMaxScale = 1.6f;

    // A marker's scale when the camera shows orthographicSize map units above its centre.
    static float ScaleAt(float orthographicSize) {
        return std::clamp(orthographicSize / kReferenceSize, kMinScale, kMaxScale);
    }

  protected:
    void Update(float) override {
        if (engine::Camera* camera = engine::Camera::Main())
            Object().SetScale(ScaleAt(camera->orthographicSize));
    }
};

}  // namespace wagtide
