#pragma once

#include <string>
#include <vector>

#include "game/save/SaveEnums.h"
#include "scenes/MainSceneFixture.h"

namespace engine {
class AdsService;
}

namespace wagtide {

class JsonPlayerDataManager;
class PlayerPuppy;
class PuppyAnimationManager;
class PuppyManager;
class PuppyQuest;
class PuppyQuestManager;
class PuppyScreenViewManager;
class QuestItemViewManager;

namespace testing {

// Item ids of the built-in catalogue the puppy tests use: the toys branch (branch 1, levels
// 0 to 3), warm socks (first of the cosy branch) and the dog biscuit (first of the meals).
namespace toys {
inline constexpr int kBone = 10, kBall = 11, kRope = 12, kFrisbee = 13, kPlush = 14;
inline constexpr int kSocks = 96, kBiscuit = 30;
}  // namespace toys

// The main scene of a player with one puppy ("Buddy", puppy 0) on the built-in content: the
// puppy beside the board, its screen and its quests, with helpers to set quests and to put
// unlocked items on the board.
class PuppyWorld : public MainSceneFixture {
  protected:
    void SetUp() override;

    PuppyQuestManager& Quests() const;
    PuppyManager& Puppies() const;
    PuppyAnimationManager& BoardPuppy() const;
    PuppyScreenViewManager& Screen() const;
    JsonPlayerDataManager& SaveApi() const;
    PlayerPuppy& Puppy() const;
    PuppyQuest& QuestOf(QuestType type) const;
    QuestItemViewManager& Slot(QuestType type, int index) const;

    // Gives the active puppy's quest of that type these open items (one of each) and re-checks.
    void SetQuest(QuestType type, const std::vector<int>& itemIds);
    // An unlocked item on the panel (whatever was there goes).
    void PutOnBoard(int panelId, int itemId);
    int UnlockedOnBoard(int itemId) const;
    // The save file as it is on disk now.
    std::string SaveOnDisk() const;

    static constexpr int kFreePanel = 44;

    // The run's advertising service (set before SetUp; none: no advertisement can be shown).
    engine::AdsService* adsService = nullptr;
};

}  // namespace testing
}  // namespace wagtide
