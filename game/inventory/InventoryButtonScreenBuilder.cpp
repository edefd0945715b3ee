#include "game/inventory/InventoryButtonScreenBuilder.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "game/board/DropPanelEventHandler.h"
#include "game/inventory/InventoryScreenBuilder.h"
#include "game/ui/Palette.h"
#include "game/ui/UiButton.h"
#include "game/ui/UiLayoutHelpers.h"
#include "game/ui/UiPanel.h"
#include "game/ui/UiText.h"

namespace wagtide {

DropPanelEventHandler* BuildInventoryButton(engine::SceneObject* band, engine::Vec2 at,
                                            float diameter) {
    ButtonView button = MakeRoundButton(band, InventoryNames::kInventoryButton, "inventory",
                                        diameter, ButtonKind::Secondary);
    Place(*button.root, {0, 0.5f}, at, {diameter, diameter});
    auto* drop = button.root->AddComponent<DropPanelEventHandler>();

    PanelLook tagLook = PanelLook::Pill(Palette::kSecondaryLip);
    tagLook.outlineWidth = 4;
    tagLook.outlineColor = Palette::kCard;
    engine::Image* tag = MakePanel(button.root, "Caption", {0.5f, 1}, {0, 18}, {150, 50}, tagLook);
    tag->raycastTarget = false;
    engine::Label* caption = MakeLabel(&tag->Object(), "Text", "",
                                       TextStyle::Number().Sized(30).With(Palette::kInkOnColour));
    caption->Object().AddComponent<engine::LocalizedText>()->SetTerm(
        InventoryNames::kInventoryTerm);
    return drop;
}

}  // namespace wagtide
