#pragma once

#include <memory>

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class SceneObject;

// A value between minValue and maxValue set by pressing or dragging along the object's
// rectangle (left to right, or bottom to top when vertical). The fill object stretches from the
// start to the value; the handle object sits at the value.
class Slider : public Selectable,
               public IPointerDownHandler,
               public IBeginDragHandler,
               public IDragHandler {
  public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    bool vertical = false;
    ObjectRef fillRect;
    ObjectRef handleRect;
    UiEvent<float> onValueChanged;

    float Value() const { return value_; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float NormalizedValue() const;
    void SetNormalizedValue(float normalized);

    void OnPointerDown(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData&) override {}
    void OnDrag(PointerEventData& e) override;

  protected:
    void Start() override { UpdateVisuals(); }

  private:
    float Clamp(float v) const;
    void SetFromPointer(const PointerEventData& e);
    void UpdateVisuals();

    float value_ = 0.0f;
};

}  // namespace engine
