#pragma once

#include <string>
#include <string_view>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/ui/UiButton.h"

namespace wagtide {

// A currency counter: a white pill with the currency's picture overlapping its left end, the
// amount in bold, and optionally a small green "+" button at its right end.
struct CounterView {
    engine::SceneObject* root = nullptr;
    engine::Image* pill = nullptr;
    engine::Image* icon = nullptr;
    engine::Label* value = nullptr;
    ButtonView plus;  // root null without a plus button

    void SetValue(long long amount);
    void SetText(std::string_view text);
};

CounterView MakeCounter(engine::SceneObject* parent, std::string name, std::string_view picture,
                        long long amount, engine::Vec2 size = {300, 88}, bool withPlus = false);

}  // namespace wagtide
