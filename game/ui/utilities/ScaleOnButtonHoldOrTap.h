#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class SceneObject;
}

namespace wagtide {

// On pointer down the object (its own unless objectToScale is set) dips to scaleDownTo over half
// the duration and comes back to full size over the other half.
class ScaleOnButtonHoldOrTap : public engine::Component, public engine::IPointerDownHandler {
  public:
    engine::SceneObject* objectToScale = nullptr;
    float animationDuration = 0.5f;
    float scaleDownTo = 0.95f;

    void OnPointerDown(engine::PointerEventData& e) override;

  private:
    engine::Sequence dip_;
};

}  // namespace wagtide
