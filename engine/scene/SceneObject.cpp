/*
 * Keeps the tree of scene objects: creation, moves between parents, activation, destruction and
 * placement. The owning pointer of an object sits in its parent's children_ or, for a root, in its
 * scene's roots_, and a move or Destroy takes it out of that list before handing it on. The active
 * flag is cached per object, so a change is worked out down the subtree before Scenes() is asked
 * to refresh the components. Placement is not cached: world values are computed from the parent
 * chain at each call.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace engine {
namespace {

std::uint64_t NextObjectId() {
    static std::uint64_t next = 1;
    return next++;
}

// Moves the owning pointer out of the list and closes the gap, so the others keep their order.
// Returns null and leaves the list alone when the object is not in it.
std::unique_ptr<SceneObject> TakeFrom(std::vector<std::unique_ptr<SceneObject>>& list,
                                      const SceneObject* object) {
    auto it = std::find_if(list.begin(), list.end(),
                           [object](const auto& p) { return p.get() == object; });
    if (it == list.end()) return nullptr;
    std::unique_ptr<SceneObject> owned = std::move(*it);
    list.erase(it);
    return owned;
}

}  // namespace

SceneObject::SceneObject(std::string name) : id_(NextObjectId()), name_(std::move(name)) {}

SceneObject::~SceneObject() = default;

SceneObject* SceneObject::Create(std::string name, SceneObject* parent) {
    // make_unique cannot reach the private constructor, hence the plain new.
    std::unique_ptr<SceneObject> owned(new SceneObject(std::move(name)));
    SceneObject* raw = owned.get();
    if (parent) {
        raw->parent_ = parent;
        raw->scene_ = parent->scene_;
        parent->children_.push_back(std::move(owned));
        // A child made under a destroyed parent is owned by that parent but starts out gone,
        // because the walk in Destroy may already have passed this list.
        if (parent->destroyed_) {
            raw->MarkDestroyedRecursive();
            raw->lifetime_.End();
        }
    } else {
        Scene& scene = Scenes().SceneForNewRoot();
        raw->scene_ = &scene;
        scene.roots_.push_back(std::move(owned));
    }
    raw->activeInHierarchy_ = raw->activeSelf_ && (!parent || parent->activeInHierarchy_);
    return raw;
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->object_ = this;
    // Bits are only added here, and RemoveComponent leaves them set, so a set bit means "maybe":
    // FindEnabledWithRole still checks each component.
    roles_ |= raw->Roles();
    components_.push_back(std::move(component));
    if (destroyed_) {
        raw->lifetime_.End();
        return;
    }
    Scenes().Refresh(*raw);
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active || destroyed_) return;
    activeSelf_ = active;
    // The flags of the whole subtree must be settled before RefreshTree looks at them.
    RefreshActiveInHierarchy();
    Scenes().RefreshTree(*this);
}

void SceneObject::RefreshActiveInHierarchy() {
    // A child reads its parent's flag, so this one is set before the recursion goes down.
    activeInHierarchy_ = !destroyed_ && activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    for (auto& child : children_) child->RefreshActiveInHierarchy();
}

// Sets flags only. Ending the lifetimes is left to the caller, so that Destroy can disable the
// components in between.
void SceneObject::MarkDestroyedRecursive() {
    destroyed_ = true;
    activeInHierarchy_ = false;
    for (auto& child : children_) child->MarkDestroyedRecursive();
}

void SceneObject::Destroy() {
    // The flag is set before components are told, so a nested Destroy on this object or a
    // descendant stops here.
    if (destroyed_) return;
    MarkDestroyedRecursive();
    // Components see OnDisable while their handles still work, then everything reports gone.
    Scenes().RefreshTree(*this);
    struct Ender {
        static void End(SceneObject& o) {
            for (auto& c : o.components_) c->lifetime_.End();
            o.lifetime_.End();
            for (auto& child : o.children_) End(*child);
        }
    };
    Ender::End(*this);
    // Descendants stay in their parents' children_, so the one queued pointer carries the whole
    // subtree.
    std::unique_ptr<SceneObject> owned;
    if (parent_) {
        owned = TakeFrom(parent_->children_, this);
    } else if (scene_) {
        owned = TakeFrom(scene_->roots_, this);
    }
    if (owned) Scenes().QueueDestroyed(std::move(owned));
}

void SceneObject::SetParent(SceneObject* newParent, bool worldPositionStays) {
    if (destroyed_ || newParent == parent_) return;
    // IsChildOf also holds for the object itself, so this refuses making it its own parent too.
    if (newParent && newParent->IsChildOf(this)) {
        Log::Error("cannot move a scene object under itself: " + name_);
        return;
    }
    if (newParent && newParent->destroyed_) {
        Log::Error("cannot move a scene object under a destroyed one: " + name_);
        return;
    }
    // These three walk parent_, so they must be read before the links change.
    const Vec2 worldPos = Position();
    const float worldRot = WorldRotation();
    const Vec2 worldScale = WorldScale();

    std::unique_ptr<SceneObject> owned =
        parent_ ? TakeFrom(parent_->children_, this) : TakeFrom(scene_->roots_, this);
    if (!owned) return;
    Scene* oldScene = scene_;
    parent_ = newParent;
    if (newParent) {
        newParent->children_.push_back(std::move(owned));
        // Every node stores its scene, so the whole subtree has to follow. With no new parent the
        // object becomes a root of the scene it is already in.
        if (newParent->scene_ != oldScene) SetSceneRecursive(newParent->scene_);
    } else {
        oldScene->roots_.push_back(std::move(owned));
    }
    if (worldPositionStays) {
        // Undoes the sums and products of WorldRotation and WorldScale: world 90 under a parent at
        // 30 gives a local 60, and world scale 2 under 4 gives 0.5. A zero parent scale cannot be
        // divided out, so the world scale is stored as it is.
        const float parentRot = newParent ? newParent->WorldRotation() : 0.0f;
        const Vec2 parentScale = newParent ? newParent->WorldScale() : Vec2{1, 1};
        rect_.rotation = worldRot - parentRot;
        rect_.scale = {parentScale.x != 0.0f ? worldScale.x / parentScale.x : worldScale.x,
                       parentScale.y != 0.0f ? worldScale.y / parentScale.y : worldScale.y};
        SetPosition(worldPos);
    }
    const bool wasActive = activeInHierarchy_;
    RefreshActiveInHierarchy();
    // If this object's effective flag did not flip, neither did that of any descendant, and the
    // components need no refresh.
    if (wasActive != activeInHierarchy_) Scenes().RefreshTree(*this);
}

void SceneObject::SetSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (auto& child : children_) child->SetSceneRecursive(scene);
}

int SceneObject::SiblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : scene_->roots_;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == this) return static_cast<int>(i);
    }
    return -1;
}

void SceneObject::SetSiblingIndex(int index) {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    const int from = SiblingIndex();
    // Leaving on an empty list also keeps clamp's upper bound from dropping below its lower one.
    if (from < 0 || list.empty()) return;
    const int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    // The objects between the two places shift by one and keep their order. In A B C D, moving 0
    // to 2 gives B C A D, and moving 3 to 1 gives A D B C.
    if (from < to) {
        std::rotate(list.begin() + from, list.begin() + from + 1, list.begin() + to + 1);
    } else if (from > to) {
        std::rotate(list.begin() + to, list.begin() + from, list.begin() + from + 1);
    }
}

void SceneObject::SetAsLastSibling() {
    // Any index past the end is clamped to the last place.
    SetSiblingIndex(1 << 30);
}
void SceneObject::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

bool SceneObject::IsChildOf(const SceneObject* ancestor) const {
    for (const SceneObject* o = this; o; o = o->parent_) {
        if (o == ancestor) return true;
    }
    return false;
}

SceneObject* SceneObject::Root() {
    SceneObject* o = this;
    while (o->parent_) o = o->parent_;
    return o;
}

// A match deep under the first child wins over a direct second child.
SceneObject* SceneObject::FindChild(std::string_view name) const {
    for (const auto& child : children_) {
        if (child->name_ == name) return child.get();
        if (SceneObject* found = child->FindChild(name)) return found;
    }
    return nullptr;
}

void SceneObject::StretchToParent(float left, float top, float right, float bottom) {
    rect_.anchorMin = {0, 0};
    rect_.anchorMax = {1, 1};
    // With left 10, right 30 and pivot 0.5, sizeDelta.x is -40 and anchoredPosition.x is 10 - 20 =
    // -10. The pivot is read now, so changing it later needs another call.
    rect_.sizeDelta = {-(left + right), -(top + bottom)};
    rect_.anchoredPosition = {left + rect_.sizeDelta.x * rect_.pivot.x,
                              top + rect_.sizeDelta.y * rect_.pivot.y};
}

void SceneObject::ParentFrame(Vec2& size, Vec2& pivot) const {
    if (parent_) {
        size = parent_->Size();
        pivot = parent_->rect_.pivot;
    } else {
        size = {0, 0};
        pivot = {0, 0};
    }
}

Vec2 SceneObject::Size() const {
    Vec2 size, pivot;
    ParentFrame(size, pivot);
    return rect_.SizeIn(size);
}

void SceneObject::SetSize(Vec2 size) {
    Vec2 parentSize, pivot;
    ParentFrame(parentSize, pivot);
    // The anchors already give a share of the parent, and sizeDelta holds the rest: a width of 150
    // in a parent 200 wide with anchors 0.25 and 0.75 stores 150 - 100 = 50.
    rect_.sizeDelta = {size.x - parentSize.x * (rect_.anchorMax.x - rect_.anchorMin.x),
                       size.y - parentSize.y * (rect_.anchorMax.y - rect_.anchorMin.y)};
}

Vec2 SceneObject::LocalPosition() const {
    Vec2 size, pivot;
    ParentFrame(size, pivot);
    return rect_.LocalPositionIn(size, pivot);
}

void SceneObject::SetLocalPosition(Vec2 p) {
    Vec2 size, pivot;
    ParentFrame(size, pivot);
    rect_.anchoredPosition = p - rect_.AnchorReference(size, pivot);
}

Affine2 SceneObject::LocalToWorld() const {
    const Affine2 local = Affine2::Compose(LocalPosition(), rect_.rotation, rect_.scale);
    // The parent's matrix goes on the left so that the local step applies first. The cost grows
    // with depth; WorldFrame avoids that when walking down a tree.
    return parent_ ? parent_->LocalToWorld() * local : local;
}

Vec2 SceneObject::Position() const {
    const Affine2 m = LocalToWorld();
    return {m.tx, m.ty};
}

void SceneObject::SetPosition(Vec2 p) {
    SetLocalPosition(parent_ ? parent_->LocalToWorld().Inverse().Apply(p) : p);
}

// The sum is not wrapped, so 270 under 180 gives 450.
float SceneObject::WorldRotation() const {
    float r = 0.0f;
    for (const SceneObject* o = this; o; o = o->parent_) r += o->rect_.rotation;
    return r;
}

// Multiplies each axis on its own, without regard to rotation.
Vec2 SceneObject::WorldScale() const {
    Vec2 s{1, 1};
    for (const SceneObject* o = this; o; o = o->parent_) {
        s.x *= o->rect_.scale.x;
        s.y *= o->rect_.scale.y;
    }
    return s;
}

Vec2 SceneObject::WorldCenter() const {
    return LocalToWorld().Apply(LocalRect().Center());
}

Rect SceneObject::WorldRect() const {
    const Affine2 m = LocalToWorld();
    const Rect r = LocalRect();
    // All four corners are needed, since rotation or a negative scale can make any of them the
    // extreme: a 10 by 10 square turned by 45 degrees has a box about 14.1 wide.
    const Vec2 corners[4] = {m.Apply({r.x, r.y}), m.Apply({r.x + r.w, r.y}),
                             m.Apply({r.x, r.y + r.h}), m.Apply({r.x + r.w, r.y + r.h})};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

void SceneObject::RemoveComponent(Component* component) {
    if (!component || component->object_ != this || component->IsRemoved()) return;
    if (component->enableCalled_) {
        // Cleared before the callback, so nested code already sees the component as not enabled.
        component->enableCalled_ = false;
        component->OnDisable();
    }
    component->lifetime_.End();
    // The component stays in components_ for now, so a loop over the list is not upset; lookups
    // pass over it through IsRemoved.
    Scenes().QueueRemoved(*this);
}

}  // namespace engine
