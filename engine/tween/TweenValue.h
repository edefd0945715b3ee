/*
 * Gives float, Vec2 and Color the same four static operations, so code templated on the value type
 * can blend, offset and scale without knowing which it has. The primary template has no body, so
 * using a type without a specialization fails to compile.
 */
#pragma once

#include "engine/core/Math.h"

namespace engine {

// Arithmetic that property tweens need on the value types they animate.
template <typename T>
struct TweenValue;

template <>
struct TweenValue<float> {
    // t is not clamped: Lerp(10, 20, 1.1) gives 21, past the end value.
    static float Lerp(float a, float b, float t) { return a + (b - a) * t; }
    static float Add(float a, float b) { return a + b; }
    static float Subtract(float a, float b) { return a - b; }
    static float Scale(float a, float s) { return a * s; }
};

template <>
struct TweenValue<Vec2> {
    static Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
    static Vec2 Add(Vec2 a, Vec2 b) { return a + b; }
    static Vec2 Subtract(Vec2 a, Vec2 b) { return a - b; }
    static Vec2 Scale(Vec2 a, float s) { return a * s; }
};

template <>
struct TweenValue<Color> {
    static Color Lerp(Color a, Color b, float t) {
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
                a.a + (b.a - a.a) * t};
    }
    static Color Add(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
    // Channels may go negative: 0.2 - 0.5 = -0.3 is an offset that Add turns back into 0.2.
    static Color Subtract(Color a, Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
    static Color Scale(Color a, float s) { return {a.r * s, a.g * s, a.b * s, a.a * s}; }
};

}  // namespace engine
