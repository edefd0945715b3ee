#pragma once

#include <string>
#include <string_view>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"

namespace wagtide {

// A board cell: a softly rounded square in the light or dark board colour (a chessboard by
// panel id, with 7 columns light and dark alternate along rows and columns).
engine::Image* MakeBoardCell(engine::SceneObject* parent, std::string name, int panelId,
                             float size);

// An item picture at tile size. Item pictures carry their rounded tile in the asset manifest;
// for a picture without one, tileColour (when its alpha is above 0) draws a kit tile behind it.
struct ItemTileView {
    engine::SceneObject* root = nullptr;
    engine::Image* picture = nullptr;

    void SetPicture(std::string name);
};

ItemTileView MakeItemTile(engine::SceneObject* parent, std::string name, std::string_view picture,
                          float size, engine::Color tileColour = {0, 0, 0, 0});

}  // namespace wagtide
