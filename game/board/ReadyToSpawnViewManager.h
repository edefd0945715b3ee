#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/board/ItemImage.h"

namespace engine {
class Image;
class SceneObject;
}  // namespace engine

namespace wagtide {

// The button beside the board that shows the first waiting item.
class ReadyToSpawnViewManager : public engine::Component {
  public:
    void LoadMergeItem(const ItemImage& image);
    void RemoveReadyToSpawnButton();
    // A sideways punch: the board is full.
    void PlayMergeGridFullAnimation();

    // Scene references.
    engine::SceneObject* readyToSpawnButton = nullptr;
    engine::Image* readyToSpawnButtonImage = nullptr;
    engine::SceneObject* readyToSpawnStars = nullptr;

    // What is shown.
    bool readyToSpawnButtonShown = false;
    ItemImage shownItemImage;
    int fullAnimationsPlayed = 0;

  private:
    engine::TweenHandle punch;
};

}  // namespace wagtide
