#pragma once

#include <map>
#include <string>
#include <vector>

namespace wagtide {

class DesktopAdsService;
class MainSceneGraph;
class MapAreaNodeManager;
class MergeItemManager;
class ToolShedManager;
class PlayerPuppy;
struct MergeItem;
struct SessionRecord;

// Whether a tap on the item pays something out (coins, energy, gems or experience).
bool PaysOut(const MergeItem& item);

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
    ClaimedMapNode,
    ClaimedAreaReward,
    UpgradedShed,
    SpunWheel,
    WatchedAd,
    Parked,
    BoughtBagSlot,
    Unparked,
    // Watching something play out (an advertisement, a node's restoration, an area's
    // introduction): no move, but not idle either.
    Watching,
};

// A casual player's hand on the main scene: each call makes at most one move through the same
// manager operations the player's taps and drags reach, in a fixed order of preference (see the
// README's "Simulated players"): finish what is on screen (an advertisement, a node's
// restoration), claim a level-up, spin the day's wheel, take an item from the ready-to-spawn
// queue, claim a map node whose items are all on the board and an area's clearance reward,
// complete a puppy quest or hand an item in to the puppy, merge the highest pair (keeping the
// copies an open map node asks for), pay out a consumable, take a useful item out of the bag,
// collect from the tool shed or upgrade it with puppy points, tap the generator with the most
// charge, watch an advertisement or buy energy with gems when out of energy, and on a full
// board with nothing else to do park an item in the bag or sell the cheapest item.
class PlayerBot {
  public:
    // `ads` is the run's advertising service, when the player has one.
    PlayerBot(MainSceneGraph& game, ToolShedManager* toolShed, DesktopAdsService* ads = nullptr);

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

    // The map, the shed, the wheel, advertisements and the bag (PlayerBotFeatures.cpp).
    bool FinishOnScreen();
    bool ClaimMapNode(const std::vector<BoardItem>& items);
    bool ClaimAreaReward();
    // Item id -> copies the open map nodes ask for.
    std::map<int, int> MapWanted() const;
    // The branches the board's generators make more of (a single of another branch will hardly
    // ever find its partner).
    std::vector<int> RenewableBranches(const std::vector<BoardItem>& items) const;
    bool UpgradeShed();
    // The wheel's next tap: the spin, then the double-reward advertisement or the close.
    BotAction WheelMove();
    bool WatchEnergyAd();
    bool TakeFromBag(const std::vector<BoardItem>& items);
    // Parks an item, or buys the bag a slot to park it in.
    BotAction ParkInBag(const std::vector<BoardItem>& items);
    bool BagOpen() const;
    void ShowBoard();

    MainSceneGraph& game_;
    ToolShedManager* toolShed_;
    DesktopAdsService* ads_;
    // The node whose restoration is playing, and how long the bot has watched it.
    MapAreaNodeManager* restoring_ = nullptr;
    int restoringSeconds_ = 0;
    int adSeconds_ = 0;
};

}  // namespace wagtide
