/*
 * Keeps a list of the enabled canvases and works out which are drawn on their own and in what
 * order. OnEnable adds a canvas with a fresh order number and OnDisable removes it; the list holds
 * raw pointers, so the two calls have to stay paired.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

std::vector<Canvas*>& Registry() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

std::uint64_t NextEnableOrder() {
    static std::uint64_t next = 1;
    return next++;
}

}  // namespace

const std::vector<Canvas*>& Canvas::Enabled() {
    return Registry();
}

void Canvas::OnEnable() {
    enableOrder_ = NextEnableOrder();
    Registry().push_back(this);
}

void Canvas::OnDisable() {
    std::erase(Registry(), this);
}

bool Canvas::IsDrawnSeparately() const {
    return overrideSorting || IsRootCanvas();
}

// The search starts at the parent because Of also tests the object it is given and could find this
// canvas itself.
bool Canvas::IsRootCanvas() const {
    const SceneObject* parent = Object().Parent();
    return !parent || !Of(*parent);
}

void Canvas::FitToScreen(Vec2 screenSize) {
    SceneObject& o = Object();
    o.SetAnchor({0, 0});
    o.SetPivot({0, 0});
    o.SetRotation(0);
    const SceneObject* parent = o.Parent();
    // Dividing by the parent's world scale cancels it: scale factor 2 under a parent scaled 0.5
    // gives a local scale of 4. A zero parent scale is left out of the division.
    const Vec2 parentScale = parent ? parent->WorldScale() : Vec2{1, 1};
    o.SetScale({parentScale.x != 0 ? scaleFactor_ / parentScale.x : scaleFactor_,
                parentScale.y != 0 ? scaleFactor_ / parentScale.y : scaleFactor_});
    o.SetSizeDelta({screenSize.x / scaleFactor_, screenSize.y / scaleFactor_});
    o.SetPosition({0, 0});
}

void Canvas::CollectDrawn(std::vector<Canvas*>& screen, std::vector<Canvas*>& world) {
    screen.clear();
    world.clear();
    for (Canvas* c : Registry()) {
        if (!c->IsDrawnSeparately()) continue;
        (c->renderMode == CanvasRenderMode::ScreenSpace ? screen : world).push_back(c);
    }
    const auto order = [](const Canvas* a, const Canvas* b) {
        // std::sort is not stable, so the enable number settles equal sort orders; enabling a
        // canvas again puts it above its equals.
        return a->sortOrder != b->sortOrder ? a->sortOrder < b->sortOrder
                                            : a->enableOrder_ < b->enableOrder_;
    };
    std::sort(screen.begin(), screen.end(), order);
    std::sort(world.begin(), world.end(), order);
}

Canvas* Canvas::Of(const SceneObject& object) {
    for (const SceneObject* o = &object; o; o = o->Parent()) {
        if (auto* canvas = FindEnabledWithRole<Canvas>(*o, kRoleCanvas)) return canvas;
    }
    return nullptr;
}

}  // namespace engine
