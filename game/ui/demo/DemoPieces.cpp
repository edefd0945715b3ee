#include "game/ui/demo/DemoPieces.h"

#include "engine/input/PointerEventData.h"
#include "engine/scene/SceneObject.h"
#include "game/ui/demo/DemoDirector.h"

namespace wagtide {

void DemoTile::OnPointerClick(engine::PointerEventData&) {
    if (DemoDirector* d = director.Get()) d->TileTapped(*this);
}

void DemoTile::OnBeginDrag(engine::PointerEventData&) {
    if (DemoDirector* d = director.Get()) d->BeginDrag(*this);
}

void DemoTile::OnDrag(engine::PointerEventData& e) {
    if (!dragging) return;
    // Under a screen canvas the root space is screen pixels, like the pointer's movement.
    Object().SetPosition(Object().Position() + e.delta);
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
