#pragma once

#include "engine/scene/Component.h"

namespace wagtide {

class PuppyAnimationManager;
class PuppyManager;
class PuppyQuestManager;

// Opens the active puppy's screen from the puppy beside the board: the quests are checked and
// redrawn first, and the reward bubble is put away. The screen's close button leads back.
class PuppyScreenNavigation : public engine::Component {
  public:
    // The puppies and their quests, and the puppy beside the board (whose reward bubble is put
    // away).
    PuppyScreenNavigation(PuppyManager& puppyManager, PuppyQuestManager* puppyQuestManager,
                          PuppyAnimationManager* boardPuppy)
        : puppyManager(&puppyManager),
          puppyQuestManager(puppyQuestManager),
          boardPuppy(boardPuppy) {}

    void OpenActivePuppyScreen();
    void CloseActivePuppyScreen();
    bool ActivePuppyScreenShown() const;

  private:
    PuppyManager* puppyManager;
    PuppyQuestManager* puppyQuestManager;
    PuppyAnimationManager* boardPuppy;
};

}  // namespace wagtide
