#pragma once

#include <memory>

#include <string>
#include <utility>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

// A picture in the world (map ground, buildings), drawn through the main camera in its object's
// rectangle (world units), under the UI. Sprites are drawn in tree order.
class SpriteRenderer : public Component {
  public:
    Color color{1, 1, 1, 1};
    bool preserveAspect = true;
    unsigned Roles() const override { return kRoleSprite; }
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<SpriteRenderer>(*this);
    }

    const std::string& Picture() const { return picture_; }
    void SetPicture(std::string name) { picture_ = std::move(name); }

  private:
    std::string picture_;
};

}  // namespace engine
