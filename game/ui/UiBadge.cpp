/*
 * Creates a count badge and keeps its visibility, text and width in step with the count. MakeBadge
 * ends by calling SetCount, so a badge made with zero starts hidden.
 */
#include "game/ui/UiBadge.h"

#include <string>

#include "game/ui/Palette.h"
#include "game/ui/UiLayoutHelpers.h"
#include "game/ui/UiPanel.h"
#include "game/ui/UiText.h"

namespace wagtide {

void BadgeView::SetCount(int count) {
    if (!root) return;
    root->SetActive(count > 0);
    if (label) label->SetText(count > 99 ? "99+" : std::to_string(count));
    // Width is derived from the height, which never changes here, so repeated calls don't widen
    // the badge further. At 64 units, a count of 10 gives 86.4 × 64 and 9 returns it to 64 × 64.
    const float d = root->SizeDelta().y;
    root->SetSizeDelta({count > 9 ? d * 1.35f : d, d});
}

BadgeView MakeBadge(engine::SceneObject* parent, std::string name, int count, float diameter) {
    BadgeView view;
    view.root = MakeChild(parent, std::move(name), {1.0f, 0.0f},
                          {diameter * 0.3f, -diameter * 0.3f}, {diameter, diameter});
    PanelLook look = PanelLook::Pill(Palette::kBadge);
    look.outlineWidth = diameter * 0.08f;
    look.outlineColor = Palette::kCard;
    look.shadowBlur = 10;
    look.shadowOffset = {0, 4};
    view.circle = MakeFillPanel(view.root, "Circle", look);
    view.circle->raycastTarget = false;
    view.label = MakeLabel(view.root, "Count", "",
                           TextStyle::Number().Sized(diameter * 0.56f).With(Palette::kInkOnColour));
    view.SetCount(count);
    return view;
}

}  // namespace wagtide
