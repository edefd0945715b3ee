#include "game/ui/QuestItemCount.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "game/ui/Palette.h"
#include "game/ui/UiPanel.h"
#include "game/ui/UiText.h"

namespace wagtide {

std::string QuestItemCountText(int owned, int needed) {
    needed = std::max(needed, 0);
    return std::to_string(std::clamp(owned, 0, needed)) + " / " + std::to_string(needed);
}

engine::Label* MakeQuestItemCount(engine::SceneObject* slot, float side) {
    PanelLook look = PanelLook::Pill(Palette::kCard);
    look.outlineWidth = std::max(2.0f, side * 0.025f);
    look.outlineColor = Palette::kOutline;
    const engine::Vec2 size{side * 0.76f, side * 0.34f};
    engine::Image* pill =
        MakePanel(slot, "Count", {0, 1}, {-side * 0.08f, side * 0.08f}, size, look);
    pill->raycastTarget = false;
    engine::Label* label =
        MakeLabel(&pill->Object(), "Value", "", TextStyle::Number().Sized(side * 0.25f), 4, 0);
    pill->Object().SetActive(false);
    return label;
}

void ShowQuestItemCount(engine::Label& label, int owned, int needed) {
    const bool enough = owned >= needed;
    label.SetText(QuestItemCountText(owned, needed));
    label.SetColor(enough ? Palette::kInkOnColour : Palette::kInk);
    if (engine::SceneObject* pill = label.Object().Parent()) {
        if (auto* image = pill->GetComponent<engine::Image>())
            image->SetColor(enough ? Palette::kPrimaryLip : Palette::kCard);
    }
}

}  // namespace wagtide
