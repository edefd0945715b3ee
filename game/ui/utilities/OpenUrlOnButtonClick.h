#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Device;
}

namespace wagtide {

// When first enabled, makes the button on this object open UrlToOpen in the system browser (the
// running engine's device unless one is given).
class OpenUrlOnButtonClick : public engine::Component {
  public:
    std::string UrlToOpen;
    engine::Device* device = nullptr;

  protected:
    void OnFirstEnable() override;
};

}  // namespace wagtide
