/*
 * Holds the text presets, applies them to labels and formats grouped numbers. Each preset starts
 * from TextStyle's defaults and changes a few fields; MakeLabel creates a filling child, applies a
 * style to it and sets the text.
 */
#include "game/ui/UiText.h"

#include "game/ui/UiLayoutHelpers.h"

namespace wagtide {

TextStyle TextStyle::Title() {
    TextStyle s;
    s.size = 64;
    s.bold = true;
    s.display = true;
    return s;
}

TextStyle TextStyle::Heading() {
    TextStyle s;
    s.size = 50;
    s.bold = true;
    return s;
}

TextStyle TextStyle::Body() {
    TextStyle s;
    s.size = 42;
    s.wrap = true;
    return s;
}

TextStyle TextStyle::Caption() {
    TextStyle s;
    s.size = 34;
    s.color = Palette::kInkSoft;
    return s;
}

TextStyle TextStyle::Number() {
    TextStyle s;
    s.size = 46;
    s.bold = true;
    s.display = true;
    return s;
}

TextStyle TextStyle::OnButton() {
    TextStyle s;
    s.size = 50;
    s.bold = true;
    s.display = true;
    s.color = Palette::kInkOnColour;
    s.outlineWidth = 3;
    // Only a starting colour on buttons: Paint replaces it with the lip of the button's kind.
    s.outlineColor = Palette::kPrimaryLip;
    return s;
}

void ApplyTextStyle(engine::Label& label, const TextStyle& style) {
    label.SetFontSize(style.size);
    label.SetColor(style.color);
    label.SetBold(style.bold);
    label.SetDisplay(style.display);
    label.hAlign = style.align;
    label.vAlign = style.verticalAlign;
    label.wrap = style.wrap;
    label.outlineWidth = style.outlineWidth;
    label.outlineColor = style.outlineColor;
}

engine::Label* MakeLabel(engine::SceneObject* parent, std::string name, std::string_view text,
                         const TextStyle& style, float insetX, float insetY) {
    // Each inset serves two opposite sides; for uneven margins the caller stretches the label's
    // object again, as buttons and counters do.
    engine::SceneObject* object = MakeFill(parent, std::move(name), insetX, insetY, insetX, insetY);
    auto* label = object->AddComponent<engine::Label>();
    label->raycastTarget = false;
    ApplyTextStyle(*label, style);
    label->SetText(text);
    return label;
}

std::string GroupDigits(long long value) {
    const bool negative = value < 0;
    // Negating in unsigned arithmetic also works for the most negative long long, where -value
    // would overflow.
    unsigned long long magnitude = negative ? 0ull - static_cast<unsigned long long>(value)
                                            : static_cast<unsigned long long>(value);
    std::string digits = std::to_string(magnitude);
    std::string out;
    const std::size_t n = digits.size();
    for (std::size_t i = 0; i < n; ++i) {
        // A comma goes in when the digits left are a multiple of three: 1250 gets one at i = 1,
        // with 3 left. The i > 0 test stops 250 from starting with one.
        if (i > 0 && (n - i) % 3 == 0) out.push_back(',');
        out.push_back(digits[i]);
    }
    return negative ? "-" + out : out;
}

}  // namespace wagtide
