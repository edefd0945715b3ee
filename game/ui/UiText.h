#pragma once

#include <string>
#include <string_view>

#include "engine/render/DrawList.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "game/ui/Palette.h"

namespace wagtide {

// How a label looks. Sizes are canvas units of the 1080 × 1920 reference screen.
struct TextStyle {
    float size = 44.0f;
    engine::Color color = Palette::kInk;
    bool bold = false;
    // The bubbly display face of titles, buttons and big numbers.
    bool display = false;
    engine::HorizontalAlign align = engine::HorizontalAlign::Center;
    engine::VerticalAlign verticalAlign = engine::VerticalAlign::Middle;
    bool wrap = false;
    float outlineWidth = 0.0f;
    engine::Color outlineColor = Palette::kInk;

    static TextStyle Title();     // screen and pop-up titles
    static TextStyle Heading();   // card headings
    static TextStyle Body();      // running text, wraps
    static TextStyle Caption();   // small notes
    static TextStyle Number();    // counters
    static TextStyle OnButton();  // white bold with a soft outline in the button's lip colour
    TextStyle With(engine::Color c) const {
        TextStyle s = *this;
        s.color = c;
        return s;
    }
    TextStyle Sized(float s) const {
        TextStyle t = *this;
        t.size = s;
        return t;
    }
    TextStyle Aligned(engine::HorizontalAlign a) const {
        TextStyle t = *this;
        t.align = a;
        return t;
    }
};

void ApplyTextStyle(engine::Label& label, const TextStyle& style);

// A label on a new child that fills the parent (with insets). Labels built here do not catch the
// pointer: taps go to the control beneath.
engine::Label* MakeLabel(engine::SceneObject* parent, std::string name, std::string_view text,
                         const TextStyle& style, float insetX = 0, float insetY = 0);

// "1,250"-style digit grouping for counters.
std::string GroupDigits(long long value);

}  // namespace wagtide
