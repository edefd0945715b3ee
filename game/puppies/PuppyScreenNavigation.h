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
    PuppyManager* puppyManager = nullptr;
    PuppyQuestManager* puppyQuestManager = nullptr;
    PuppyAnimationManager* boardPuppy = nullptr;

    void OpenActivePuppyScreen();
    void CloseActivePuppyScreen();
    bool ActivePuppyScreenShown() const;
};

}  // namespace wagtide
