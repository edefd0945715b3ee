#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

// Something drawn in the object's rectangle with a colour. A graphic with raycastTarget set is
// what the pointer hits (then the event goes to the handlers on it or its ancestors).
class Graphic : public Component {
  public:
    bool raycastTarget = true;
    unsigned Roles() const override { return kRoleGraphic; }

    Color GetColor() const { return color_; }
    void SetColor(Color c) {
        if (c.r != color_.r || c.g != color_.g || c.b != color_.b) ++revision_;
        color_ = c;
    }
    float Alpha() const { return color_.a; }
    void SetAlpha(float a) { color_.a = a; }
    // Bumped when the look changes in a way a backend cache must see (not for alpha).
    std::uint64_t Revision() const { return revision_; }

  protected:
    void Touch() { ++revision_; }

  private:
    Color color_{1, 1, 1, 1};
    std::uint64_t revision_ = 1;
};

}  // namespace engine
