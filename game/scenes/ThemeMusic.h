#pragma once

#include "engine/scene/Component.h"

namespace wagtide {

// The main scene's music: the theme loops while the scene lives.
class ThemeMusic : public engine::Component {
  protected:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace wagtide
