#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiEvent.h"

namespace wagtide {

class MergeItemManager;

// A drop receiver off the board: the inventory button, the puppy panel.
class DropPanelEventHandler : public engine::Component, public engine::IDropHandler {
  public:
    // Raised only while the pointer carries a board item.
    engine::UiEvent<MergeItemManager*> panelDropEvent;

    void OnDrop(engine::PointerEventData& e) override;
};

}  // namespace wagtide
