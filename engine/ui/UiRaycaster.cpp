/*
 * Walks canvas trees from front to back and hands each hit graphic to a callback that decides
 * whether to go on. Raycast tries screen canvases first, then world canvases seen through the main
 * camera, and Visit does the recursion, carrying down the group state and the frame used to test
 * the point. RaycastTop stops at the first hit; RaycastAll lets the walk run to its end.
 */
#include "engine/ui/UiRaycaster.h"

#include "engine/render/Screen.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/WorldFrame.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputGroup.h"

namespace engine {
namespace {

// An enabled group can only narrow what comes from above unless it ignores its parents:
// blocksFromAbove false with ignoreParentGroups and blocksRaycasts both true gives true.
bool GroupsBlock(const SceneObject& object, bool blocksFromAbove) {
    bool blocks = blocksFromAbove;
    if (!(object.Roles() & kRoleInputGroup)) return blocks;
    for (const auto& c : object.Components()) {
        if (!(c->Roles() & kRoleInputGroup) || !c->IsActiveAndEnabled()) continue;
        const auto* g = static_cast<const InputGroup*>(c.get());
        blocks = g->ignoreParentGroups ? g->blocksRaycasts : blocks && g->blocksRaycasts;
    }
    return blocks;
}

bool IsTarget(const SceneObject& object) {
    if (!(object.Roles() & kRoleGraphic)) return false;
    for (const auto& c : object.Components()) {
        if (!(c->Roles() & kRoleGraphic) || !c->IsActiveAndEnabled()) continue;
        if (static_cast<const Graphic*>(c.get())->raycastTarget) return true;
    }
    return false;
}

// Returns true to stop.
template <class Hit>
bool Visit(SceneObject& object, const WorldFrame& frame, Vec2 point, bool blocks, bool isRoot,
           const Hit& onHit) {
    if (!object.ActiveInHierarchy()) return false;
    if (!isRoot) {
        if (auto* canvas = FindEnabledWithRole<Canvas>(object, kRoleCanvas)) {
            // isRoot exempts the canvas the walk began with, which would otherwise reject itself
            // here.
            if (canvas->IsDrawnSeparately()) return false;  // raycast on its own
        }
    }
    // A false result does not end the walk, because a group further down may ignore its parents
    // and block again.
    blocks = GroupsBlock(object, blocks);
    if (FindEnabledWithRole<Component>(object, kRoleMask) && !frame.Contains(point)) return false;
    const auto& children = object.Children();
    for (std::size_t i = children.size(); i-- > 0;) {
        SceneObject& child = *children[i];
        if (Visit(child, frame.Child(child), point, blocks, false, onHit)) return true;
    }
    if (blocks && IsTarget(object) && frame.Contains(point)) return onHit(object);
    return false;
}

}  // namespace

template <class Hit>
void UiRaycaster::Raycast(Vec2 point, const Hit& onHit) {
    Canvas::CollectDrawn(screen_, world_);
    for (std::size_t i = screen_.size(); i-- > 0;) {
        SceneObject& root = screen_[i]->Object();
        // The walk starts at the canvas, so groups on its ancestors have to be taken into account
        // beforehand.
        const bool blocks = !root.Parent() || InputGroup::BlocksRaycastsOf(*root.Parent());
        if (Visit(root, WorldFrame::Of(root), point, blocks, true, onHit)) return;
    }
    Camera* camera = Camera::Main();
    if (!camera) return;
    const Affine2 view = camera->WorldToScreenMatrix(Screen::Size());
    for (std::size_t i = world_.size(); i-- > 0;) {
        SceneObject& root = world_[i]->Object();
        const bool blocks = !root.Parent() || InputGroup::BlocksRaycastsOf(*root.Parent());
        if (Visit(root, WorldFrame::Of(root, view), point, blocks, true, onHit)) return;
    }
}

SceneObject* UiRaycaster::RaycastTop(Vec2 point) {
    SceneObject* top = nullptr;
    Raycast(point, [&](SceneObject& o) {
        top = &o;
        return true;
    });
    return top;
}

void UiRaycaster::RaycastAll(Vec2 point, std::vector<SceneObject*>& out) {
    out.clear();
    Raycast(point, [&](SceneObject& o) {
        out.push_back(&o);
        return false;
    });
}

}  // namespace engine
