#pragma once

#include <string>
#include <vector>

namespace wagtide {

class GameManager;
class MergeItemManager;
class ToolShedManager;
class PlayerPuppy;
struct SessionRecord;

// What the bot did with one second of play.
enum class BotAction {
    None,
    ClaimedLevel,
    TookFromQueue,
    CompletedQuest,
    HandedIn,
    Merged,
    Consumed,
    Collected,
    Spawned,
    BoughtEnergy,
    Sold,
};

// A casual player's hand on the main scene: each call makes at most one move through the same
// manager operations the player's taps and drags reach, in a fixed order of preference (see the
// README's "Simulated players"): claim a level-up, take an item from the ready-to-spawn queue,
// complete a puppy quest whose items are all on the board, hand an item in to the puppy, merge the highest pair, pay out a consumable, collect from the tool shed,
// tap the generator with the most charge, buy energy with gems, and on a full board with nothing
// else to do sell the cheapest item.
class PlayerBot {
  public:
    PlayerBot(GameManager& game, ToolShedManager* toolShed);

    BotAction Act();
    // Why no move was possible, for a dead end's report.
    std::string WhyStuck() const;
    // Whether the last idle second was for want of energy only.
    bool StarvedOfEnergy() const;
    bool BoardFull() const;

  private:
    struct BoardItem {
        MergeItemManager* object;
        int itemId;
        int level;
        int lock;  // ItemLockStatus value
    };
    std::vector<BoardItem> BoardItems() const;
    bool ClaimLevel();
    bool TakeFromQueue();
    bool CompleteQuest();
    bool HandIn();
    const PlayerPuppy* ActivePuppy() const;
    bool Merge(const std::vector<BoardItem>& items);
    bool Consume(const std::vector<BoardItem>& items);
    bool CollectFromShed();
    bool Spawn(const std::vector<BoardItem>& items);
    bool BuyEnergy();
    bool SellCheapest(const std::vector<BoardItem>& items);
    int Energy() const;

    GameManager& game_;
    ToolShedManager* toolShed_;
};

}  // namespace wagtide
