#pragma once

namespace wagtide {

// Re-checks what the board holds after every placement and removal: the map's tasks panel and the
// puppy quests implement it. A board without one (tests, the loading scene) checks nothing.
class BoardTasks {
  public:
    virtual ~BoardTasks() = default;
    virtual void CheckQuestUpdates() {}
};

}  // namespace wagtide
