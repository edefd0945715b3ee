#include "game/ui/demo/DemoPieces.h"

#include "engine/input/PointerEventData.h"
#include "engine/scene/SceneObject.h"
#include "game/ui/demo/DemoDirector.h"

namespace wagtide {

void DemoTile::OnPointerClick(engine::PointerEventData&) {
    if (DemoDirector* d = director.Get()) d->TileTapped(*this);
}

void DemoTile::OnBeginDrag(engine::PointerEventData& e) {
    // The tile keeps the spot it was grabbed by under the pointer (under a screen canvas the
    // root space is screen pixels, like the pointer), also over the drag threshold's distance.
    grabOffset_ = Object().Position() - e.pressPosition;
    if (DemoDirector* d = director.Get()) d->BeginDrag(*this);
    if (dragging) Object().SetPosition(e.position + grabOffset_);
}

void DemoTile::OnDrag(engine::PointerEventData& e) {
    if (dragging) Object().SetPosition(e.position + grabOffset_);
}

void DemoTile::OnEndDrag(engine::PointerEventData&) {
    if (DemoDirector* d = director.Get()) d->EndDrag(*this);
}

void DemoCell::OnDrop(engine::PointerEventData& e) {
    engine::SceneObject* dragged = e.pointerDrag.Get();
    DemoTile* tile = dragged ? dragged->GetComponent<DemoTile>() : nullptr;
    DemoDirector* d = director.Get();
    if (tile && d && tile->dragging) d->Drop(*tile, index);
}

}  // namespace wagtide
