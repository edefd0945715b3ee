#pragma once

#include <memory>

#include <algorithm>
#include <string>
#include <utility>

#include "engine/render/DrawList.h"
#include "engine/ui/Graphic.h"

namespace engine {

// The rounded panel look of an image without a picture (or drawn behind its picture).
struct PanelStyle {
    float radius = 0.0f;
    float shadowBlur = 0.0f;  // 0: no shadow
    Vec2 shadowOffset{0.0f, 6.0f};
    Color shadowColor{0, 0, 0, 0.25f};
    float outlineWidth = 0.0f;  // 0: no outline
    Color outlineColor{0, 0, 0, 1};
};

// A picture from the asset manifest, tinted with the colour, optionally filled (a loading bar, a
// recharge clock). With no picture it draws a panel in the colour with the panel style; with a
// picture and drawPanel set it draws the panel first and the picture on it (the colour
// tints the panel then; the picture keeps its own colours).
class Image : public Graphic {
  public:
    unsigned Roles() const override { return kRoleGraphic | kRoleImage; }
    PanelStyle panel;
    bool drawPanel = false;
    bool preserveAspect = true;
    FillMethod fillMethod = FillMethod::None;
    bool fillClockwise = true;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Image>(*this); }
    // Horizontal: fill from the left (false: from the right); vertical: from the bottom
    // (false: from the top).
    bool fillFromStart = true;

    const std::string& Picture() const { return picture_; }
    void SetPicture(std::string name) {
        picture_ = std::move(name);
        Touch();
    }
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

  private:
    std::string picture_;
    float fillAmount_ = 1.0f;
};

}  // namespace engine
