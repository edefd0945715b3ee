#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiEvent.h"

namespace wagtide {

class MergeItemManager;
class MergeItemPanelManager;

// The drop receiver of one board panel.
class MergeItemPanelEventHandler : public engine::Component, public engine::IDropHandler {
  public:
    // (dragged item, this panel); raised only while the pointer carries a board item.
    engine::UiEvent<MergeItemManager*, MergeItemPanelManager*> mergeItemDropEvent;

    void OnDrop(engine::PointerEventData& e) override;

    // Scene reference.
    MergeItemPanelManager* mergeItemPanelManager = nullptr;
};

}  // namespace wagtide
