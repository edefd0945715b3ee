#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Image;
class SceneObject;
}  // namespace engine

namespace wagtide {

class ExperienceManager;
class ExperienceViewManager;
class GameData;
class PopUpFrame;

// Opens the experience pop-up with the pop-up's own animation whenever something shows it, and
// shows the item the next level-up gives.
class ExperiencePopUpOpener : public engine::Component {
  public:
    PopUpFrame* frame = nullptr;
    GameData* gameData = nullptr;
    engine::Image* rewardPicture = nullptr;

  protected:
    void OnEnable() override;
};

// While the claim is not offered its place holds a button that closes the pop-up, so the window
// has no empty band.
class ClaimOrContinue : public engine::Component {
  public:
    engine::SceneObject* claim = nullptr;
    engine::SceneObject* keepPlaying = nullptr;

  protected:
    void Update(float) override;
};

// The experience pop-up: the level on a big star, the experience bar with its value, what is
// still needed or that a level-up is ready, the reward, and the claim button. Built hidden on
// the pop-up layer; assigns its parts to the experience view and binds the claim.
void BuildExperiencePanel(engine::SceneObject* layer, ExperienceViewManager& view,
                          ExperienceManager& experienceManager, GameData& gameData);

}  // namespace wagtide
