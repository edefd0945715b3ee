/*
 * Builds layered buttons and recolours them when their state changes. Both public makers go
 * through Build, which stacks lip, face and gloss, puts the optional icon and label on the face,
 * and wires the tap sound and press movement. The setters of ButtonView send changes of state
 * through Paint, which turns kind and enabled state into colours.
 */
#include "game/ui/UiButton.h"

#include <algorithm>

#include "game/ui/Palette.h"
#include "game/ui/PressScale.h"
#include "game/ui/UiLayoutHelpers.h"
#include "game/ui/UiPanel.h"
#include "game/ui/UiSound.h"
#include "game/ui/UiText.h"

namespace wagtide {

namespace {

struct ButtonColours {
    engine::Color face;
    engine::Color lip;
};

ButtonColours ColoursOf(ButtonKind kind) {
    switch (kind) {
        case ButtonKind::Primary:
            return {Palette::kPrimary, Palette::kPrimaryLip};
        case ButtonKind::Secondary:
            return {Palette::kSecondary, Palette::kSecondaryLip};
        case ButtonKind::Accent:
            return {Palette::kAccent, Palette::kAccentLip};
        case ButtonKind::Warm:
            return {Palette::kWarm, Palette::kWarmLip};
        case ButtonKind::Danger:
            return {Palette::kDanger, Palette::kDangerLip};
    }
    // Reached only by a value outside the enumerators; it falls back to the primary colours.
    return {Palette::kPrimary, Palette::kPrimaryLip};
}

void Paint(ButtonView& view, bool enabled) {
    const ButtonColours colours =
        enabled ? ColoursOf(view.kind) : ButtonColours{Palette::kDisabled, Palette::kDisabledLip};
    view.face->SetColor(colours.face);
    view.lip->SetColor(colours.lip);
    view.gloss->SetAlpha(enabled ? 0.32f : 0.18f);
    if (view.label) {
        view.label->SetColor(enabled ? Palette::kInkOnColour : Palette::kDisabledInk);
        view.label->outlineColor = colours.lip;
        view.label->outlineWidth = enabled ? 3.0f : 0.0f;
    }
    if (view.icon) view.icon->SetColor(engine::Color{1, 1, 1, enabled ? 1.0f : 0.55f});
}

ButtonView Build(engine::SceneObject* parent, std::string name, std::string_view text,
                 engine::Vec2 size, ButtonKind kind, std::string_view picture, float radius) {
    ButtonView view;
    view.kind = kind;
    view.root = MakeChild(parent, std::move(name), {0.5f, 0.5f}, {0, 0}, size);
    view.button = view.root->AddComponent<engine::Button>();
    view.button->onClick.AddPersistentListener([] { PlayUiSound("button_tap"); });

    // The lip is a tenth of the height but at least 8 units: 120 gives 12, 60 gives 8.
    const float lipHeight = std::max(8.0f, size.y * 0.1f);
    // Lip and face start with a blank colour, because the Paint call at the end fills both in.
    PanelLook lipLook = PanelLook::Flat(engine::Color{}, radius);
    lipLook.shadowBlur = 18;
    lipLook.shadowOffset = {0, 10};
    lipLook.shadowColor = Palette::kShadow;
    view.lip = MakeFillPanel(view.root, "Lip", lipLook);

    engine::SceneObject* faceObject = MakeFill(view.root, "Face", 0, 0, 0, lipHeight);
    view.face = faceObject->AddComponent<engine::Image>();
    ApplyPanelLook(*view.face, PanelLook::Flat(engine::Color{}, radius));

    const float faceHeight = size.y - lipHeight;
    // The inset follows the corners but stops at a fifth of the width: a round 100-unit button
    // gets 20, not 55, leaving a gloss 60 wide.
    const float glossInset = std::min(radius * 0.55f, size.x * 0.2f);
    view.gloss = MakePanel(faceObject, "Gloss", {0.5f, 0.0f}, {0, faceHeight * 0.08f},
                           {size.x - 2 * glossInset, faceHeight * 0.34f},
                           PanelLook::Pill(engine::Color{1, 1, 1, 0.32f}));
    view.gloss->raycastTarget = false;

    const float iconSize = faceHeight * 0.66f;
    if (!picture.empty()) {
        const bool alone = text.empty();
        view.icon = MakePicture(faceObject, "Icon", std::string(picture),
                                alone ? engine::Vec2{0.5f, 0.5f} : engine::Vec2{0.0f, 0.5f},
                                alone ? engine::Vec2{0, 0} : engine::Vec2{size.y * 0.22f, 0},
                                {iconSize, iconSize});
    }
    if (!text.empty()) {
        // Text starts past the icon: on a 120-unit button the face is 108 high and the icon 71.28,
        // so left is 97.68 before the extra 16.
        const float left = view.icon ? size.y * 0.22f + iconSize : 0.0f;
        TextStyle style = TextStyle::OnButton().Sized(std::min(54.0f, faceHeight * 0.46f));
        view.label = MakeLabel(faceObject, "Label", text, style, 0, 0);
        view.label->Object().StretchToParent(left + 16, 0, 16, 0);
    }

    auto* press = view.root->AddComponent<PressScale>();
    press->face = faceObject;
    press->faceTravel = lipHeight * 0.6f;
    // Comes after label and icon are made, since Paint skips parts that are null.
    Paint(view, true);
    return view;
}

}  // namespace

void ButtonView::SetEnabled(bool enabled) {
    // A default view has no parts, such as the plus of a counter built without one; then this does
    // nothing.
    if (!button) return;
    button->interactable = enabled;
    Paint(*this, enabled);
}

void ButtonView::SetKind(ButtonKind newKind) {
    kind = newKind;
    // A disabled button keeps its grey; the stored kind shows once it is enabled again.
    if (button) Paint(*this, button->interactable);
}

void ButtonView::SetText(std::string_view text) {
    if (label) label->SetText(text);
}

ButtonView MakeButton(engine::SceneObject* parent, std::string name, std::string_view text,
                      engine::Vec2 size, ButtonKind kind, std::string_view picture) {
    // Corners grow with the height up to 44: 80 gives 32, 110 and above give 44.
    return Build(parent, std::move(name), text, size, kind, picture,
                 std::min(44.0f, size.y * 0.4f));
}

ButtonView MakeRoundButton(engine::SceneObject* parent, std::string name, std::string_view picture,
                           float diameter, ButtonKind kind) {
    // Empty text means no label and a centred icon; the radius is twice what a circle of this
    // diameter needs.
    return Build(parent, std::move(name), {}, {diameter, diameter}, kind, picture, diameter);
}

}  // namespace wagtide
