#pragma once

#include <optional>
#include <vector>

namespace wagtide {

class PlayerMapAreaNode {
  public:
    int MapAreaNodeId = 0;
    bool MapAreaNodeCompleted = false;
    bool MapAreaNodeRewardClaimed = false;
    bool MapAreaNodeActive = false;
    bool MapAreaNodeUnlocked = false;
    bool MapAreaNodeNextAreaUnlocked = false;
    std::optional<std::vector<int>> ItemsHandedIn;

    bool operator==(const PlayerMapAreaNode&) const = default;
};

// Progress of one map area; node n at position n.
class PlayerMapArea {
  public:
    std::optional<std::vector<PlayerMapAreaNode>> MapAreaNodes = std::vector<PlayerMapAreaNode>{};
    // Ids of unlocked nodes, each at most once, in unlocking order.
    std::optional<std::vector<int>> UnlockedMapAreaNodes = std::vector<int>{};
    int MapAreaId = 0;
    bool MapActive = false;
    bool MapIntroductionRead = false;
    bool MapUnlocked = false;
    bool MapAreaCompleted = false;
    bool MapAreaRewardClaimed = false;

    bool operator==(const PlayerMapArea&) const = default;
};

}  // namespace wagtide
