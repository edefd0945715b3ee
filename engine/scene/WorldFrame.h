#pragma once

#include "engine/scene/Affine2.h"
#include "engine/scene/SceneObject.h"

namespace engine {

// An object's placement while walking the tree top-down: local space to screen (or root) space,
// its size and pivot. Walks pass it down so each object costs one matrix product.
struct WorldFrame {
    Affine2 matrix;
    Vec2 size;
    Vec2 pivot;

    // The frame a root object's parent would give: no size, origin at `base`.
    static WorldFrame RootParent(const Affine2& base = {}) { return {base, {0, 0}, {0, 0}}; }

    WorldFrame Child(const SceneObject& child) const {
        const RectTransform& t = child.Transform();
        const Vec2 local = t.LocalPositionIn(size, pivot);
        return {matrix * Affine2::Compose(local, t.rotation, t.scale), t.SizeIn(size), t.pivot};
    }
    // The object's own rectangle in its local space.
    Rect LocalRect() const { return RectTransform::LocalRect(size, pivot); }
    // Whether a point of the outer space falls inside the object's rectangle.
    bool Contains(Vec2 outerPoint) const {
        const Vec2 p = matrix.Inverse().Apply(outerPoint);
        const Rect r = LocalRect();
        return p.x >= r.x && p.x <= r.x + r.w && p.y >= r.y && p.y <= r.y + r.h;
    }

    // The frame of any object, computed by walking up (for starting a walk in the middle).
    static WorldFrame Of(const SceneObject& object, const Affine2& base = {}) {
        const SceneObject* parent = object.Parent();
        const WorldFrame parentFrame = parent ? Of(*parent, base) : RootParent(base);
        return parentFrame.Child(object);
    }
};

}  // namespace engine
