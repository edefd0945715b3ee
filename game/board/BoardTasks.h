#pragma once

namespace wagtide {

// The map's tasks panel re-checks what the board holds after every placement and removal. The
// tasks manager arrives with the map; until then nothing listens.
class BoardTasks {
  public:
    virtual ~BoardTasks() = default;
    virtual void CheckQuestUpdates() {}
};

}  // namespace wagtide
