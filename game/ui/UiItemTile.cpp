/*
 * Makes a board's cell panels and item pictures. Corners and rims scale from the one size
 * argument, and the item view keeps its image so that the picture can be swapped in place.
 */
#include "game/ui/UiItemTile.h"

#include <algorithm>

#include "game/ui/Palette.h"
#include "game/ui/UiLayoutHelpers.h"
#include "game/ui/UiPanel.h"

namespace wagtide {

engine::Image* MakeBoardCell(engine::SceneObject* parent, std::string name, int /*panelId*/,
                             float size) {
    // Every cell alike: light slots with a soft rim on the board's warm tray, so empty cells
    // read as places on one board.
    PanelLook look = PanelLook::Flat(Palette::kCellLight, size * 0.2f);
    // The rim is a fortieth of the size but at least 2 units: 120 gives 3, 60 gives 2.
    look.outlineWidth = std::max(2.0f, size * 0.025f);
    look.outlineColor = Palette::kCellOutline;
    return MakePanel(parent, std::move(name), {0.5f, 0.5f}, {0, 0}, {size, size}, look);
}

void ItemTileView::SetPicture(std::string name) {
    if (picture) picture->SetPicture(std::move(name));
}

ItemTileView MakeItemTile(engine::SceneObject* parent, std::string name, std::string_view picture,
                          float size, engine::Color tileColour) {
    ItemTileView view;
    view.root = MakeChild(parent, std::move(name), {0.5f, 0.5f}, {0, 0}, {size, size});
    view.picture = view.root->AddComponent<engine::Image>();
    view.picture->SetPicture(std::string(picture));
    // With alpha 0, the default, the panel settings are left untouched.
    if (tileColour.a > 0) {
        view.picture->drawPanel = true;
        ApplyPanelLook(*view.picture, PanelLook::Flat(tileColour, size * 0.24f));
        // Set after ApplyPanelLook, which would overwrite these fields.
        view.picture->panel.shadowBlur = 6;
        view.picture->panel.shadowOffset = {0, 5};
    }
    return view;
}

}  // namespace wagtide
