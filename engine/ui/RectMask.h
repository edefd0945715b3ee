#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace engine {

// Clips everything below its object to the object's rectangle, for drawing and for the pointer
// (a scroll view's viewport).
class RectMask : public Component {
  public:
    unsigned Roles() const override { return kRoleMask; }
    std::unique_ptr<Component> Clone() const override { return std::make_unique<RectMask>(*this); }
};

}  // namespace engine
