#pragma once

#include "engine/core/Math.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace wagtide {

class DemoDirector;

enum class DemoTileState { Open, Cobweb, Locked };

// One item on the demo board. It can be tapped (select, or spawn for a generator) and dragged
// onto another cell; the director decides what a drop does.
class DemoTile : public engine::Component,
                 public engine::IPointerClickHandler,
                 public engine::IBeginDragHandler,
                 public engine::IDragHandler,
                 public engine::IEndDragHandler {
  public:
    engine::Handle<DemoDirector> director;
    int chain = 0;
    int level = 0;
    int cell = 0;
    bool generator = false;
    DemoTileState state = DemoTileState::Open;
    bool dragging = false;
    bool dropped = false;  // a cell took the drop of the current drag

    void OnPointerClick(engine::PointerEventData& e) override;
    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;

  private:
    engine::Vec2 grabOffset_;
};

// A board cell: what is dropped on it (or on the tile in it) goes to the director.
class DemoCell : public engine::Component, public engine::IDropHandler {
  public:
    engine::Handle<DemoDirector> director;
    int index = 0;

    void OnDrop(engine::PointerEventData& e) override;
};

}  // namespace wagtide
