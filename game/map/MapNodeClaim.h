#pragma once

#include <vector>

#include "game/map/MapTypes.h"

namespace wagtide {

class GameData;
struct JsonPlayerData;
class JsonPlayerDataManager;

// One node of the map as a claim sees it: what it asks for and what it opens.
struct MapNodeRule {
    MapAreaNodeSettings ids;
    std::vector<MergeItemSum> itemsRequired;
    std::vector<MapAreaNodeSettings> nextNodes;
};

// The board as a claim sees it: the unlocked copies of an item, and taking them away.
class MapClaimBoard {
  public:
    virtual ~MapClaimBoard() = default;
    virtual int UnlockedCount(int itemId) const = 0;
    virtual void Take(int itemId, int count) = 0;
};

enum class MapNodeClaimOutcome { Claimed, NotOpen, ItemsMissing };

// What a claim (or an opening) did, for the map's views to show.
struct MapNodeClaimed {
    MapNodeClaimOutcome outcome = MapNodeClaimOutcome::NotOpen;
    int experience = 0;                            // the node's, for the caller to grant
    std::vector<MapAreaNodeSettings> openedNodes;  // follow-ups opened, in the node's order
    std::vector<int> openedAreas;                  // areas those follow-ups opened
    bool areaRestored = false;                     // the claim restored the node's whole area
    std::vector<int> openedBuildings;              // buildings whose node was opened
};

// Claiming a map node, apart from the map's scene: the save's map (JsonPlayerData) and the
// content's buildings applied to one node. A claim takes the node's items from the board,
// marks the node restored, opens its follow-ups (and their areas), marks the area restored
// when it was the area's last node, and says what happened; the caller grants the experience,
// writes the save and plays the node's animation. Every step is in the save at once, so a kill
// during the animation loses nothing.
class MapNodeClaim {
  public:
    MapNodeClaim(const GameData& content, const JsonPlayerData& save,
                 JsonPlayerDataManager& saveOperations)
        : content_(content), save_(save), saveOperations_(saveOperations) {}

    // The node is open in the save: unlocked, active and not restored yet.
    bool IsOpen(MapAreaNodeSettings ids) const;
    // The board holds every copy the node asks for; copies of one id asked for twice count
    // together.
    bool BoardHolds(const MapNodeRule& node, const MapClaimBoard& board) const;

    // The whole claim. Takes nothing unless the node is open and the board holds its items.
    MapNodeClaimed Claim(const MapNodeRule& node, MapClaimBoard& board);
    // The claim's save part without items: restored, follow-ups, area.
    MapNodeClaimed Restore(const MapNodeRule& node);
    // Opens a node and, first, its area; adds what it opened to `happened`. False when the node
    // is unknown or was open or restored already.
    bool Open(MapAreaNodeSettings ids, MapNodeClaimed& happened);

  private:
    bool AreaRestored(int mapAreaId) const;

    const GameData& content_;
    const JsonPlayerData& save_;
    JsonPlayerDataManager& saveOperations_;
};

}  // namespace wagtide
