#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/core/Math.h"
#include "engine/scene/Affine2.h"
#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"

namespace engine {

class Scene;

// A node of the scene tree: a rect transform, an active flag, children in draw order (later
// children are drawn on top) and components. Objects are made with Create and go away with
// Destroy; the engine owns them. Positions ("world" positions) are in the space of the root: for
// objects under a screen canvas that is screen pixels, for world objects it is world units.
class SceneObject {
  public:
    // A new object under parent, or a new root of the scene being built (else the active scene).
    static SceneObject* Create(std::string name, SceneObject* parent = nullptr);
    SceneObject* CreateChild(std::string name) { return Create(std::move(name), this); }

    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject();

    // Identity: unique for the whole run, never reused.
    std::uint64_t Id() const { return id_; }
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    LifetimeRef Life() const { return lifetime_.Ref(); }
    Scene* OwnerScene() const { return scene_; }

    // Active flag: its own, and whether it and every ancestor are active.
    void SetActive(bool active);
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }

    // Marks this object and its children destroyed at once (handles see it gone, it leaves its
    // parent, its components are disabled); memory is freed at the end of the frame.
    void Destroy();
    static void Destroy(SceneObject* object) {
        if (object) object->Destroy();
    }
    bool IsDestroyed() const { return destroyed_; }

    // Hierarchy.
    SceneObject* Parent() const { return parent_; }
    // worldPositionStays keeps the world position, rotation and scale.
    void SetParent(SceneObject* newParent, bool worldPositionStays = true);
    std::size_t ChildCount() const { return children_.size(); }
    SceneObject* Child(std::size_t index) const {
        return index < children_.size() ? children_[index].get() : nullptr;
    }
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return children_; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    bool IsChildOf(const SceneObject* ancestor) const;  // true for itself too
    SceneObject* Root();
    // First descendant (depth first, not itself) with that name.
    SceneObject* FindChild(std::string_view name) const;

    // Rect transform.
    const RectTransform& Transform() const { return rect_; }
    RectTransform& MutableTransform() { return rect_; }
    Vec2 AnchoredPosition() const { return rect_.anchoredPosition; }
    void SetAnchoredPosition(Vec2 p) { rect_.anchoredPosition = p; }
    Vec2 SizeDelta() const { return rect_.sizeDelta; }
    void SetSizeDelta(Vec2 s) { rect_.sizeDelta = s; }
    Vec2 Pivot() const { return rect_.pivot; }
    void SetPivot(Vec2 p) { rect_.pivot = p; }
    Vec2 AnchorMin() const { return rect_.anchorMin; }
    Vec2 AnchorMax() const { return rect_.anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max) {
        rect_.anchorMin = min;
        rect_.anchorMax = max;
    }
    void SetAnchor(Vec2 both) { SetAnchors(both, both); }
    // Stretch to fill the parent, with insets.
    void StretchToParent(float left = 0, float top = 0, float right = 0, float bottom = 0);
    Vec2 Scale() const { return rect_.scale; }
    void SetScale(Vec2 s) { rect_.scale = s; }
    void SetScale(float uniform) { rect_.scale = {uniform, uniform}; }
    float Rotation() const { return rect_.rotation; }
    void SetRotation(float degrees) { rect_.rotation = degrees; }

    // The object's size in its own units (anchors and parent applied).
    Vec2 Size() const;
    // Sets the size keeping the anchors (sizeDelta adjusted).
    void SetSize(Vec2 size);
    void SetWidth(float w) { SetSize({w, Size().y}); }
    void SetHeight(float h) { SetSize({Size().x, h}); }
    // The object's rectangle in its own local space (origin at its pivot).
    Rect LocalRect() const { return RectTransform::LocalRect(Size(), rect_.pivot); }

    // The pivot's position in the parent's local space.
    Vec2 LocalPosition() const;
    void SetLocalPosition(Vec2 p);
    // The pivot's position in root space.
    Vec2 Position() const;
    void SetPosition(Vec2 p);
    // Local space to root space.
    Affine2 LocalToWorld() const;
    float WorldRotation() const;
    Vec2 WorldScale() const;
    // Centre of the object's rectangle in root space.
    Vec2 WorldCenter() const;
    // Bounding box of the object's rectangle in root space.
    Rect WorldRect() const;

    // Components.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        Attach(std::move(owned));
        return raw;
    }
    // Adds a component made elsewhere (a clone).
    Component* AddExisting(std::unique_ptr<Component> component) {
        Component* raw = component.get();
        if (raw) Attach(std::move(component));
        return raw;
    }
    // The first component of type T (also removed-but-not-freed ones are skipped).
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (c->IsRemoved()) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        for (const auto& c : components_) {
            if (c->IsRemoved()) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
    }
    // This object or the nearest ancestor with a T.
    template <class T>
    T* GetComponentInParent() const {
        for (const SceneObject* o = this; o; o = o->parent_) {
            if (auto* t = o->GetComponent<T>()) return t;
        }
        return nullptr;
    }
    // This object or the first descendant (depth first) with a T; inactive ones too.
    template <class T>
    T* GetComponentInChildren() const {
        if (auto* t = GetComponent<T>()) return t;
        for (const auto& child : children_) {
            if (auto* t = child->GetComponentInChildren<T>()) return t;
        }
        return nullptr;
    }
    // Disables and detaches the component at once; it is freed at the end of the frame.
    void RemoveComponent(Component* component);
    template <class T>
    void RemoveComponent() {
        RemoveComponent(GetComponent<T>());
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    // Union of the ComponentRole bits of its components.
    unsigned Roles() const { return roles_; }

  private:
    friend class Scene;
    friend class SceneManager;

    explicit SceneObject(std::string name);
    void Attach(std::unique_ptr<Component> component);
    void RefreshActiveInHierarchy();
    void SetSceneRecursive(Scene* scene);
    void MarkDestroyedRecursive();
    // The parent's size and pivot, or a zero rectangle for a root.
    void ParentFrame(Vec2& size, Vec2& pivot) const;

    std::uint64_t id_;
    std::string name_;
    std::string tag_;
    Lifetime lifetime_;
    RectTransform rect_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyed_ = false;
    unsigned roles_ = 0;
    SceneObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

// The first active and enabled component of the object with the role; T must be the class that
// declares the role.
template <class T>
T* FindEnabledWithRole(const SceneObject& object, unsigned role) {
    if (!(object.Roles() & role)) return nullptr;
    for (const auto& c : object.Components()) {
        if ((c->Roles() & role) && c->IsActiveAndEnabled()) return static_cast<T*>(c.get());
    }
    return nullptr;
}

}  // namespace engine
