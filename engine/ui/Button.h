#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// Raises onClick when the pointer goes down and up on it without dragging, while interactable.
// onPressChanged(true/false) reports the pointer going down on it and up again, for press
// feedback (a short scale-down).
class Button : public Selectable,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler {
  public:
    UiEvent<> onClick;
    UiEvent<bool> onPressChanged;

    // A click from code: raises onClick as a tap would (nothing while not interactable).
    void Click();
    bool Pressed() const { return pressed_; }

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerClick(PointerEventData& e) override;

  protected:
    void OnDisable() override;

  private:
    bool pressed_ = false;
};

}  // namespace engine
