#pragma once

#include <algorithm>

#include "engine/scene/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace wagtide {

// Keeps a map marker at about the same size on screen whatever the zoom, within limits.
class MapMarkerScale : public engine::Component {
  public:
    float referenceSize = 960.0f;
    float minScale = 0.75f, maxScale = 1.6f;

  protected:
    void Update(float) override {
        if (engine::Camera* camera = engine::Camera::Main())
            Object().SetScale(
                std::clamp(camera->orthographicSize / referenceSize, minScale, maxScale));
    }
};

}  // namespace wagtide
