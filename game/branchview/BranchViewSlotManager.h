#pragma once

#include "engine/scene/Component.h"

#include "engine/core/Math.h"
#include "game/board/ItemImage.h"

namespace engine {
class Image;
class Label;
class SceneObject;
}  // namespace engine

namespace wagtide {

// One tile of the branch view: an item picture on a tile, its level number, an arrow to the
// next tile, and a mark on the item asked about. Items the player has never had are greyed.
class BranchViewSlotManager : public engine::Component {
  public:
    void SetBranchMergeItemIndex(int index);
    void SetMergeItem(const ItemImage& image, bool showArrowRight, bool greyedOut, bool selected);
    void SetGreyedOut(bool greyedOut);
    void DisableBranchViewSlot();

    // What the tile shows.
    ItemImage shownImage;
    int shownIndex = 0;
    bool arrowShown = false;
    bool greyed = false;
    bool selectedShown = false;
    bool tileShown = false;

    // Scene references (each may be left unset).
    engine::SceneObject* branchViewSlot = nullptr;
    engine::SceneObject* rightArrow = nullptr;
    engine::Image* mergeItem = nullptr;
    engine::Image* branchViewBg = nullptr;
    engine::SceneObject* currentlySelectedHighlight = nullptr;
    engine::Label* branchViewSlotMergeItemIndex = nullptr;
    engine::Color normalBgColor{1, 1, 1, 1};
    engine::Color normalMergeItemColor{1, 1, 1, 1};
    engine::Color greyedOutBgColor{0.85f, 0.83f, 0.86f, 1};
    engine::Color greyedOutMergeItemColor{0.2f, 0.18f, 0.24f, 0.35f};
};

}  // namespace wagtide
