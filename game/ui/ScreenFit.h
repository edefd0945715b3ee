#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace wagtide {

// Keeps the whole 1080 × 1920 reference screen visible on the canvas scaler of its object:
// tall screens match the width, wider ones (tablets, a desktop window pulled wide) the height.
class ScreenFit : public engine::Component {
  public:
    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<ScreenFit>(*this);
    }

  protected:
    void OnEnable() override { Fit(); }
    void Update(float) override { Fit(); }

  private:
    void Fit();
};

// A screen canvas with a canvas scaler for the reference screen and a ScreenFit, drawn in
// sortOrder.
engine::SceneObject* MakeScreenCanvas(std::string name, int sortOrder);

// A 1080 × 1920 area centred on the canvas, for layouts that must keep their shape on any
// screen; on wider screens the space beside it stays free (for backgrounds).
engine::SceneObject* MakeReferenceArea(engine::SceneObject* canvas, std::string name);

}  // namespace wagtide
