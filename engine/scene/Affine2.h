#pragma once

#include <cmath>

#include "engine/core/Math.h"

namespace engine {

// A 2D affine transform: p' = (a·x + c·y + tx, b·x + d·y + ty). Scene space has x to the right
// and y down, like the screen; a positive rotation turns counter-clockwise as seen on screen.
struct Affine2 {
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f;

    static Affine2 Translation(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static Affine2 Scale(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
    // Counter-clockwise on screen in a y-down space.
    static Affine2 Rotation(float degrees) {
        if (degrees == 0.0f) return {};
        const float r = degrees * 0.017453292519943295f;
        const float cs = std::cos(r), sn = std::sin(r);
        return {cs, -sn, sn, cs, 0, 0};
    }
    // Translation · Rotation · Scale.
    static Affine2 Compose(Vec2 t, float degrees, Vec2 s) {
        Affine2 m = Rotation(degrees);
        m.a *= s.x;
        m.b *= s.x;
        m.c *= s.y;
        m.d *= s.y;
        m.tx = t.x;
        m.ty = t.y;
        return m;
    }

    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }

    Affine2 operator*(const Affine2& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }

    float Determinant() const { return a * d - b * c; }
    // The inverse; a degenerate transform (zero scale) inverts to the identity's translation part.
    Affine2 Inverse() const {
        const float det = Determinant();
        if (det == 0.0f) return Translation({-tx, -ty});
        const float inv = 1.0f / det;
        Affine2 r{d * inv, -b * inv, -c * inv, a * inv, 0, 0};
        r.tx = -(r.a * tx + r.c * ty);
        r.ty = -(r.b * tx + r.d * ty);
        return r;
    }

    // Length of the transformed unit axes and the turn of the x axis (counter-clockwise on
    // screen), for drawing a rotated rectangle.
    Vec2 AxisScale() const { return {std::sqrt(a * a + b * b), std::sqrt(c * c + d * d)}; }
    float RotationDegrees() const {
        // Unturned (the usual case): the same signed zero atan2 would give, without the call.
        if (b == 0.0f && a > 0.0f) return -b * 57.29577951308232f;
        return std::atan2(-b, a) * 57.29577951308232f;
    }
};

}  // namespace engine
