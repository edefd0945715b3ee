#pragma once

#include <cstdint>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// What one frame draws, in screen pixels, in order (later commands on top). The scene walk fills
// it; a backend turns it into pixels. Views (string_view, pointers) point into the scene's own
// objects and stay valid until the frame is presented; the vectors are reused across frames so a
// steady frame allocates nothing. Rotations are in degrees, counter-clockwise as seen on screen.

enum class FillMethod : std::uint8_t { None, Horizontal, Vertical, Radial360 };
enum class HorizontalAlign : std::uint8_t { Left, Center, Right };
enum class VerticalAlign : std::uint8_t { Top, Middle, Bottom };

// A rounded, filled rectangle with an optional soft shadow and outline (panels, buttons, tiles).
struct DrawPanel {
    Rect rect;
    float radius = 0.0f;
    Color color;
    float shadowBlur = 0.0f;  // 0: no shadow
    Vec2 shadowOffset;        // pixels
    Color shadowColor{0, 0, 0, 0.25f};
    float outlineWidth = 0.0f;  // 0: no outline
    Color outlineColor;
    float rotationDegrees = 0.0f;
};

// A named picture from the asset manifest (an emoji glyph or a PNG), tinted, optionally filled.
struct DrawPicture {
    std::string_view picture;  // manifest name
    Rect rect;
    Color tint;
    FillMethod fill = FillMethod::None;
    float fillAmount = 1.0f;  // 0..1 of the fill method
    bool fillClockwise = true;
    float rotationDegrees = 0.0f;  // about the rect centre
    bool preserveAspect = true;
};

// One run of rich text with its own style.
struct TextRun {
    std::string_view text;
    Color color;
    bool bold = false;
    float sizeScale = 1.0f;
    // Drawn in the display face (titles and big numbers) instead of the text face.
    bool display = false;
};

struct DrawText {
    const TextRun* runs = nullptr;
    std::uint32_t runCount = 0;
    Rect rect;
    float fontSize = 32.0f;  // pixels
    HorizontalAlign hAlign = HorizontalAlign::Center;
    VerticalAlign vAlign = VerticalAlign::Middle;
    bool wrap = false;
    float alpha = 1.0f;
    float rotationDegrees = 0.0f;
    // Identity and revision of the label: a backend may keep the rendered texture until the
    // revision changes.
    std::uint64_t cacheKey = 0;
    std::uint64_t revision = 0;
    float outlineWidth = 0.0f;
    Color outlineColor{0, 0, 0, 1};
};

struct PushClip {
    Rect rect;
};
struct PopClip {};

using DrawCommand = std::variant<DrawPanel, DrawPicture, DrawText, PushClip, PopClip>;

struct DrawList {
    Color clearColor = Color::Hex(0x000000);
    std::vector<DrawCommand> commands;

    void Reset() { commands.clear(); }
};

}  // namespace engine
