#pragma once

#include "engine/scene/Component.h"

namespace wagtide {

// The app-tracking transparency request belongs to iOS; on every other platform it only logs
// that it is not asked for.
class AttPermissionRequest : public engine::Component {
  public:
    static constexpr const char* kNotAskedLine =
        "app tracking transparency status not asked for: the platform is not iOS";

  protected:
    void Start() override;
};

}  // namespace wagtide
