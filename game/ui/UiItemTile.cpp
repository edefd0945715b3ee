#include "game/ui/UiItemTile.h"

#include "game/ui/Palette.h"
#include "game/ui/UiLayoutHelpers.h"
#include "game/ui/UiPanel.h"

namespace wagtide {

engine::Image* MakeBoardCell(engine::SceneObject* parent, std::string name, int panelId,
                             float size) {
    const int column = panelId % 7;
    const int row = panelId / 7;
    const bool light = (column + row) % 2 == 0;
    return MakePanel(
        parent, std::move(name), {0.5f, 0.5f}, {0, 0}, {size, size},
        PanelLook::Flat(light ? Palette::kCellLight : Palette::kCellDark, size * 0.16f));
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
    if (tileColour.a > 0) {
        view.picture->drawPanel = true;
        ApplyPanelLook(*view.picture, PanelLook::Flat(tileColour, size * 0.24f));
        view.picture->panel.shadowBlur = 6;
        view.picture->panel.shadowOffset = {0, 5};
    }
    return view;
}

}  // namespace wagtide
