/*
 * Turns pointer and wheel events into handler calls on scene objects. Handle passes each event to
 * Down, Move, Up or Scroll; FindHandler climbs from the object hit to the nearest one that can
 * take it, and Send delivers it there. Down settles which objects hold the press and the drag,
 * Move starts and feeds the drag, and Up ends both. Handlers may change the scene, so object
 * references are fetched again between calls.
 */
#include "engine/input/PointerEventSystem.h"

#include "engine/input/PointerHandlers.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/InputField.h"

namespace engine {
namespace {

// The nearest object from `start` up that has an active, enabled component implementing H.
template <class H>
SceneObject* FindHandler(SceneObject* start) {
    for (SceneObject* o = start; o; o = o->Parent()) {
        // An inactive object is passed over, but the search goes on with its parents.
        if (!o->ActiveInHierarchy()) continue;
        for (const auto& c : o->Components()) {
            if (c->IsActiveAndEnabled() && dynamic_cast<H*>(c.get())) return o;
        }
    }
    return nullptr;
}

// Sends the event to every active, enabled component of the object that implements H.
template <class H, class Call>
bool Send(SceneObject* object, const Call& call) {
    if (!object || object->IsDestroyed() || !object->ActiveInHierarchy()) return false;
    bool sent = false;
    const auto& list = object->Components();
    // The index loop reads the size and the element anew each round and holds no iterator across a
    // handler call, which may add components.
    for (std::size_t i = 0; i < list.size(); ++i) {
        Component* c = list[i].get();
        if (!c->IsActiveAndEnabled()) continue;
        if (auto* h = dynamic_cast<H*>(c)) {
            call(*h);
            sent = true;
            // After a handler has destroyed the object, its remaining components get nothing.
            if (object->IsDestroyed()) break;
        }
    }
    return sent;
}

bool Near(Vec2 a, Vec2 b, float distance) {
    const Vec2 d = a - b;
    // Compares squares to avoid a root. The limit itself is not near: a move of (6, 8) with
    // distance 10 gives 100 < 100, which is false, so a drag would start.
    return d.x * d.x + d.y * d.y < distance * distance;
}

}  // namespace

PointerEventSystem& PointerEvents() {
    static PointerEventSystem system;
    return system;
}

// Adds an entry for an unknown id, and only Reset removes entries. Queries use Pointer instead,
// which returns null rather than adding one.
PointerEventSystem::PointerState& PointerEventSystem::State(int pointerId) {
    for (auto& s : pointers_) {
        if (s.data.pointerId == pointerId) return s;
    }
    pointers_.push_back({});
    pointers_.back().data.pointerId = pointerId;
    return pointers_.back();
}

const PointerEventData* PointerEventSystem::Pointer(int pointerId) const {
    for (const auto& s : pointers_) {
        if (s.data.pointerId == pointerId) return &s.data;
    }
    return nullptr;
}

bool PointerEventSystem::IsDragging(int pointerId) const {
    const PointerEventData* d = Pointer(pointerId);
    return d && d->dragging;
}

bool PointerEventSystem::IsPointerOverUi(int pointerId) const {
    const PointerEventData* d = Pointer(pointerId);
    return d && raycaster_.RaycastTop(d->position) != nullptr;
}

bool PointerEventSystem::IsPointerOverUi() const {
    for (const auto& s : pointers_) {
        // The first pointer found down decides alone; with none down, the last position of pointer
        // 0 is tested.
        if (s.down) return raycaster_.RaycastTop(s.data.position) != nullptr;
    }
    return IsPointerOverUi(0);
}

void PointerEventSystem::Reset() {
    pointers_.clear();
}

void PointerEventSystem::Handle(const InputEvent& e) {
    switch (e.type) {
        case InputType::PointerDown: {
            PointerState& s = State(e.pointerId);
            if (s.down) Up(s, s.data.position);  // a lost release: finish the old press first
            Down(s, e.position);
            break;
        }
        case InputType::PointerMove:
            Move(State(e.pointerId), e.position);
            break;
        case InputType::PointerUp: {
            PointerState& s = State(e.pointerId);
            // A release at a new place counts as a move first, so the drag can start or take its
            // last step before it ends.
            if (!(e.position == s.data.position)) Move(s, e.position);
            Up(s, e.position);
            break;
        }
        case InputType::Wheel:
            Scroll(e);
            break;
        default:
            break;
    }
}

void PointerEventSystem::Down(PointerState& s, Vec2 position) {
    PointerEventData& d = s.data;
    // Saved because the next line resets the whole event data; clickCount goes on counting over
    // later presses.
    const int clicks = d.clickCount;
    d = PointerEventData{};
    d.pointerId = s.data.pointerId;
    d.clickCount = clicks;
    d.position = position;
    d.pressPosition = position;
    d.eligibleForClick = true;
    s.down = true;

    SceneObject* hit = raycaster_.RaycastTop(position);
    d.hit = hit;
    // Told of each press, even one that hit nothing, and before the handlers run.
    InputField::PointerPressed(hit);
    // The nearest down handler takes the press; without one, the click handler is remembered so
    // that Up can still click it. If a click-only child lies in a parent that handles down, the
    // parent takes the press, and a release over the child makes no click.
    SceneObject* press = FindHandler<IPointerDownHandler>(hit);
    // Set before sending so a handler sees which object took the press.
    d.pointerPress = press ? press : FindHandler<IPointerClickHandler>(hit);
    d.pointerDrag = FindHandler<IDragHandler>(hit);
    if (press)
        Send<IPointerDownHandler>(press, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
}

void PointerEventSystem::Move(PointerState& s, Vec2 position) {
    PointerEventData& d = s.data;
    // Tracked while the pointer is up as well, which keeps the position right for IsPointerOverUi.
    d.delta = position - d.position;
    d.position = position;
    if (!s.down) return;
    SceneObject* drag = d.pointerDrag.Get();
    if (!drag) return;
    // The threshold matters only until the drag begins; after that even the smallest move is
    // passed on. The move that crosses it sends both OnBeginDrag and the first OnDrag.
    if (!d.dragging && !Near(position, d.pressPosition, dragThreshold_)) {
        d.dragging = true;
        Send<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
        SceneObject* press = d.pointerPress.Get();
        // When another object takes the drag, the pressed one gets its pointer up now and loses
        // the click; clearing pointerPress keeps Up from sending it a second one. An object that
        // takes both stays pressed and can still be clicked after the drag.
        if (press != drag) {
            if (press)
                Send<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
            d.eligibleForClick = false;
            d.pointerPress.Reset();
        }
    }
    if (d.dragging) {
        // Begin-drag and pointer-up handlers may have run since the last lookup, so the reference
        // may be empty by now.
        if (SceneObject* still = d.pointerDrag.Get()) {
            Send<IDragHandler>(still, [&](IDragHandler& h) { h.OnDrag(d); });
        }
    }
}

void PointerEventSystem::Up(PointerState& s, Vec2 position) {
    PointerEventData& d = s.data;
    if (!s.down) return;
    // Cleared before the handlers run, so they already see the pointer as up in IsPointerOverUi.
    s.down = false;
    d.position = position;
    if (SceneObject* press = d.pointerPress.Get()) {
        Send<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    }
    // Cast after OnPointerUp, so click and drop go to what lies under the pointer once that
    // handler has changed the scene.
    SceneObject* hit = raycaster_.RaycastTop(position);
    d.hit = hit;
    SceneObject* clickHandler = FindHandler<IPointerClickHandler>(hit);
    SceneObject* press = d.pointerPress.Get();
    // A click needs press and release to lead to the same object: pressing one button and
    // releasing over another clicks neither.
    if (d.eligibleForClick && press && press == clickHandler) {
        ++d.clickCount;
        Send<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
    }
    // The drop goes out before the end of the drag, while dragging and pointerDrag are still set,
    // so the target can tell what was dropped on it.
    if (d.dragging && d.pointerDrag.Get()) {
        if (SceneObject* dropTarget = FindHandler<IDropHandler>(hit)) {
            Send<IDropHandler>(dropTarget, [&](IDropHandler& h) { h.OnDrop(d); });
        }
    }
    if (d.dragging) {
        if (SceneObject* drag = d.pointerDrag.Get()) {
            Send<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(d); });
        }
    }
    // Cleared last, because the handlers above read these fields.
    d.dragging = false;
    d.eligibleForClick = false;
    d.pointerPress.Reset();
    d.pointerDrag.Reset();
}

void PointerEventSystem::Scroll(const InputEvent& e) {
    PointerState& s = State(e.pointerId);
    PointerEventData& d = s.data;
    // Leaves press and drag alone, but the next move measures its delta from this position.
    d.position = e.position;
    d.scrollDelta = e.wheel;
    SceneObject* hit = raycaster_.RaycastTop(e.position);
    if (SceneObject* target = FindHandler<IScrollHandler>(hit)) {
        Send<IScrollHandler>(target, [&](IScrollHandler& h) { h.OnScroll(d); });
    }
    // The data is shared with later pointer events, which must not carry old wheel steps.
    d.scrollDelta = {0, 0};
}

}  // namespace engine
