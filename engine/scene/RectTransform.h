#pragma once

#include "engine/core/Math.h"

namespace engine {

// The placement of a scene object inside its parent's rectangle, in the parent's units (x right,
// y down). Anchors are fractions of the parent's rectangle ((0, 0) its top left, (1, 1) its
// bottom right); when the two anchors differ on an axis the object stretches with the parent on
// that axis. The pivot is the fraction of the object's own rectangle that sits at the anchored
// position, about which it scales and rotates. Rotation is in degrees, counter-clockwise on
// screen.
struct RectTransform {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition;           // pivot relative to the anchor reference point
    Vec2 sizeDelta{100.0f, 100.0f};  // size beyond what the anchors give
    Vec2 scale{1.0f, 1.0f};
    float rotation = 0.0f;

    // Size of the object inside a parent of the given size.
    Vec2 SizeIn(Vec2 parentSize) const {
        return {parentSize.x * (anchorMax.x - anchorMin.x) + sizeDelta.x,
                parentSize.y * (anchorMax.y - anchorMin.y) + sizeDelta.y};
    }
    // Point of the parent's local space (origin at the parent's pivot) the anchored position is
    // measured from.
    Vec2 AnchorReference(Vec2 parentSize, Vec2 parentPivot) const {
        const float fx = anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x;
        const float fy = anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y;
        return {parentSize.x * (fx - parentPivot.x), parentSize.y * (fy - parentPivot.y)};
    }
    // Position of the pivot in the parent's local space.
    Vec2 LocalPositionIn(Vec2 parentSize, Vec2 parentPivot) const {
        return AnchorReference(parentSize, parentPivot) + anchoredPosition;
    }
    // The object's rectangle in its own local space (origin at its pivot).
    static Rect LocalRect(Vec2 size, Vec2 pivot) {
        return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    }
};

}  // namespace engine
