#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Label;
class LocalizedText;
class SceneObject;
}  // namespace engine

namespace engine {
class Button;
class Random;
}  // namespace engine

namespace wagtide {

class DropPanelEventHandler;
class GameData;
class PuppyAnimationManager;

// Shows the player's first puppy's name on the puppy panel once the save is loaded; until then,
// and for a puppy without a name, the tag keeps its localized caption.
class PuppyNameTag : public engine::Component {
  public:
    GameData* gameData = nullptr;
    engine::Label* label = nullptr;
    engine::LocalizedText* caption = nullptr;
    // The name's size and the tag's widths, in canvas units.
    float fontSize = 30;
    float padding = 14;
    float minWidth = 200;
    float maxWidth = 250;

  protected:
    void Update(float deltaSeconds) override;

  private:
    void FitName();
};

// The hint beside the puppy follows what the puppy shows: a wanted item, a quest ready to
// collect, or nothing yet.
class PuppyPanelHint : public engine::Component {
  public:
    // Where the hint lies in the card (insets from its left, top, right and bottom edges) and
    // its text size.
    struct Box {
        float left = 0, top = 0, right = 0, bottom = 0;
        float fontSize = 30;
    };
    PuppyAnimationManager* puppy = nullptr;
    engine::LocalizedText* hint = nullptr;
    engine::Label* label = nullptr;
    // Beside the puppy while nothing else shows; right of the thought cloud and its reward pill
    // while the cloud shows; right of the reward bubble, which is narrower, while it shows.
    Box wide, narrow, ready;

  protected:
    void Update(float deltaSeconds) override;
};

// The puppy beside the board: a card with the animated puppy, its thought cloud, its name and a
// hint. It takes board items dropped on it, and a tap on it opens the puppy screen.
struct PuppyPanel {
    DropPanelEventHandler* drop = nullptr;
    engine::Button* button = nullptr;
    PuppyAnimationManager* puppy = nullptr;
};

// The card, centred in the height of `band`.
PuppyPanel BuildPuppyPanel(engine::SceneObject* band, engine::Vec2 at, engine::Vec2 size,
                           GameData& gameData, engine::Random* random);

}  // namespace wagtide
