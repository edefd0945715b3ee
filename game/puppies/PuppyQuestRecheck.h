#pragma once

#include "game/board/BoardTasks.h"

namespace wagtide {

class PuppyQuestManager;

// What the board re-checks after every placement, removal and merge while the map's tasks panel
// is not in the game: the puppy quests alone (the tasks panel checks the map quests, then these).
class PuppyQuestRecheck : public BoardTasks {
  public:
    explicit PuppyQuestRecheck(PuppyQuestManager* quests) : quests_(quests) {}
    void CheckQuestUpdates() override;

  private:
    PuppyQuestManager* quests_;
};

}  // namespace wagtide
