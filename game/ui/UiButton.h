#pragma once

#include <string>
#include <string_view>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace wagtide {

enum class ButtonKind { Primary, Secondary, Accent, Warm, Danger };

// A chunky button: a coloured face with a glossy top sitting on a darker lip, a soft shadow, a
// label (and an optional picture), press scaling. Disabled buttons turn grey and ignore taps.
struct ButtonView {
    engine::SceneObject* root = nullptr;
    engine::Button* button = nullptr;
    engine::Image* lip = nullptr;
    engine::Image* face = nullptr;
    engine::Image* gloss = nullptr;
    engine::Label* label = nullptr;  // null for a picture-only button
    engine::Image* icon = nullptr;   // null without a picture
    ButtonKind kind = ButtonKind::Primary;

    void SetEnabled(bool enabled);
    bool Enabled() const { return button && button->interactable; }
    void SetKind(ButtonKind kind);
    void SetText(std::string_view text);
};

// size in canvas units; a picture name puts that picture left of the text.
ButtonView MakeButton(engine::SceneObject* parent, std::string name, std::string_view text,
                      engine::Vec2 size, ButtonKind kind, std::string_view picture = {});
// A round button holding only a picture.
ButtonView MakeRoundButton(engine::SceneObject* parent, std::string name, std::string_view picture,
                           float diameter, ButtonKind kind);

}  // namespace wagtide
