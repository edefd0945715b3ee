#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Random;
}  // namespace engine

namespace wagtide {

// A colour asset of the scene: one 8-bit RGBA colour.
struct GameColor {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    engine::Color gameColor() const {
        return engine::Color{r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
};

// At start paints the background image with one of the colour options, picked uniformly at
// random (the running engine's random source unless one is given).
class BackgroundColorSwitcher : public engine::Component {
  public:
    engine::Image* backgroundImage = nullptr;
    std::vector<GameColor> colorOptions;
    engine::Random* random = nullptr;

    // Paints a colour now (what Start does).
    void SwitchColor();

  protected:
    void Start() override { SwitchColor(); }
};

}  // namespace wagtide
