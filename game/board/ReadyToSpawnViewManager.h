#pragma once

#include "engine/scene/Component.h"

#include "game/board/ItemImage.h"

namespace wagtide {

// The button beside the board that shows the first waiting item.
class ReadyToSpawnViewManager : public engine::Component {
  public:
    void LoadMergeItem(const ItemImage& image);
    void RemoveReadyToSpawnButton();
    // A sideways punch: the board is full.
    void PlayMergeGridFullAnimation();

    bool readyToSpawnButtonShown = false;
    ItemImage readyToSpawnButtonImage;
    int fullAnimationsPlayed = 0;
};

}  // namespace wagtide
