#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Label;
class LocalizedText;
class SceneObject;
}  // namespace engine

namespace wagtide {

class DropPanelEventHandler;
class GameData;

// Shows the player's first puppy's name on the puppy panel once the save is loaded; until then,
// and for a puppy without a name, the tag keeps its localized caption.
class PuppyNameTag : public engine::Component {
  public:
    GameData* gameData = nullptr;
    engine::Label* label = nullptr;
    engine::LocalizedText* caption = nullptr;

  protected:
    void Update(float deltaSeconds) override;
};

// The place of the puppy above the board (the puppy screen comes later): a card with the puppy
// and a speech bubble, which takes board items dropped on it, centred in the height of `band`.
// Returns its drop receiver.
DropPanelEventHandler* BuildPuppyPanel(engine::SceneObject* band, GameData& gameData);

}  // namespace wagtide
