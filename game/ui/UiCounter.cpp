/*
 * Assembles a counter from a pill, an overlapping icon, a number and an optional plus button, all
 * proportioned from the height. Later changes go through SetValue, which groups the digits and
 * hands them to SetText.
 */
#include "game/ui/UiCounter.h"

#include "game/ui/Palette.h"
#include "game/ui/UiLayoutHelpers.h"
#include "game/ui/UiPanel.h"
#include "game/ui/UiText.h"

namespace wagtide {

void CounterView::SetValue(long long amount) {
    SetText(GroupDigits(amount));
}

void CounterView::SetText(std::string_view text) {
    if (value) value->SetText(text);
}

CounterView MakeCounter(engine::SceneObject* parent, std::string name, std::string_view picture,
                        long long amount, engine::Vec2 size, bool withPlus) {
    CounterView view;
    view.root = MakeChild(parent, std::move(name), {0.5f, 0.5f}, {0, 0}, size);
    PanelLook look = PanelLook::Pill(Palette::kCard);
    look.shadowBlur = 16;
    look.shadowOffset = {0, 6};
    look.outlineWidth = 3;
    view.pill = MakeFillPanel(view.root, "Pill", look);
    view.pill->raycastTarget = false;

    // At height 88 the icon is 110 wide and sticks out 33 on the left, so its right edge is at 77,
    // just where the label's inset of 0.7 icon widths begins.
    const float iconSize = size.y * 1.25f;
    view.icon = MakePicture(view.root, "Icon", std::string(picture), {0.0f, 0.5f},
                            {-iconSize * 0.3f, 0}, {iconSize, iconSize});
    // The wider inset keeps the number clear of the plus: 79.2 against the 75.68 the button takes
    // up at height 88.
    const float right = withPlus ? size.y * 0.9f : size.y * 0.3f;
    view.value = MakeLabel(view.root, "Value", GroupDigits(amount), TextStyle::Number(), 0, 0);
    view.value->Object().StretchToParent(iconSize * 0.7f, 0, right, 0);
    if (withPlus) {
        const float d = size.y * 0.78f;
        view.plus = MakeButton(view.root, "Plus", "+", {d, d}, ButtonKind::Primary);
        Place(*view.plus.root, {1.0f, 0.5f}, {-size.y * 0.08f, -2}, {d, d});
        // Replaces the size MakeButton chose: about 43 instead of 28 at height 88.
        if (view.plus.label) view.plus.label->SetFontSize(d * 0.62f);
    }
    return view;
}

}  // namespace wagtide
