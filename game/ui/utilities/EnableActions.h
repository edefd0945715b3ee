#pragma once

#include "engine/input/InputState.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiEvent.h"

namespace wagtide {

// Multi-touch input is on while this object is enabled, off when it is disabled.
class EnableMultiTouch : public engine::Component {
  protected:
    void OnEnable() override { engine::Input().SetMultiTouchEnabled(true); }
    void OnDisable() override { engine::Input().SetMultiTouchEnabled(false); }
};

// Raises the scene's events when the object is enabled and when it is disabled.
class OnEnableAndDisableActions : public engine::Component {
  public:
    engine::UiEvent<> OnEnableEvent;
    engine::UiEvent<> OnDisableEvent;

  protected:
    void OnEnable() override { OnEnableEvent.Invoke(); }
    void OnDisable() override { OnDisableEvent.Invoke(); }
};

}  // namespace wagtide
