#pragma once

namespace wagtide {

// The board's sound effects. The audio manager (volumes, settings) implements this; a board
// without one (tests, the simulated player) plays nothing.
class BoardSounds {
  public:
    virtual ~BoardSounds() = default;
    virtual void PlaySpawnSound() {}
    // level: the level of the item the merge created, counted from 1 for the second item.
    virtual void PlayMergeSound(int /*level*/) {}
    virtual void PlayDropSound() {}
};

}  // namespace wagtide
