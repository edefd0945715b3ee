#include "game/map/MapNodeClaim.h"

#include <string>

#include "engine/core/Log.h"
#include "game/catalogue/GameData.h"
#include "game/map/MapQuestItems.h"
#include "game/save/JsonPlayerData.h"
#include "game/save/JsonPlayerDataManager.h"

namespace wagtide {
namespace {

const PlayerMapArea* AreaOf(const JsonPlayerData& save, int mapAreaId) {
    if (!save.PlayerMapAreas || mapAreaId < 0 ||
        static_cast<std::size_t>(mapAreaId) >= save.PlayerMapAreas->size())
        return nullptr;
    return &(*save.PlayerMapAreas)[static_cast<std::size_t>(mapAreaId)];
}

const PlayerMapAreaNode* NodeOf(const JsonPlayerData& save, MapAreaNodeSettings ids) {
    const PlayerMapArea* area = AreaOf(save, ids.mapAreaId);
    if (!area || !area->MapAreaNodes || ids.mapAreaNodeId < 0 ||
        static_cast<std::size_t>(ids.mapAreaNodeId) >= area->MapAreaNodes->size())
        return nullptr;
    return &(*area->MapAreaNodes)[static_cast<std::size_t>(ids.mapAreaNodeId)];
}

std::string Name(MapAreaNodeSettings ids) {
    return std::to_string(ids.mapAreaId) + "/" + std::to_string(ids.mapAreaNodeId);
}

}  // namespace

bool MapNodeClaim::IsOpen(MapAreaNodeSettings ids) const {
    const PlayerMapAreaNode* node = NodeOf(save_, ids);
    return node && node->MapAreaNodeActive && !node->MapAreaNodeCompleted;
}

bool MapNodeClaim::BoardHolds(const MapNodeRule& node, const MapClaimBoard& board) const {
    for (const MergeItemSum& sum : node.itemsRequired) {
        int wanted = 0;
        for (const MergeItemSum& other : node.itemsRequired) {
            if (other.mergeItemId == sum.mergeItemId) wanted += other.total;
        }
        if (board.UnlockedCount(sum.mergeItemId) < wanted) return false;
    }
    return true;
}

MapNodeClaimed MapNodeClaim::Claim(const MapNodeRule& node, MapClaimBoard& board) {
    MapNodeClaimed happened;
    if (!IsOpen(node.ids)) return happened;
    if (!BoardHolds(node, board)) {
        happened.outcome = MapNodeClaimOutcome::ItemsMissing;
        return happened;
    }
    for (const MergeItemSum& sum : node.itemsRequired) board.Take(sum.mergeItemId, sum.total);
    happened = Restore(node);
    happened.experience = NodeExperience(node.itemsRequired, content_);
    return happened;
}

MapNodeClaimed MapNodeClaim::Restore(const MapNodeRule& node) {
    MapNodeClaimed happened;
    if (!IsOpen(node.ids)) return happened;
    happened.outcome = MapNodeClaimOutcome::Claimed;
    saveOperations_.RestoreMapAreaNode(node.ids.mapAreaId, node.ids.mapAreaNodeId);
    for (const MapAreaNodeSettings& next : node.nextNodes) Open(next, happened);
    const PlayerMapArea* area = AreaOf(save_, node.ids.mapAreaId);
    if (area && !area->MapAreaCompleted && AreaRestored(node.ids.mapAreaId)) {
        saveOperations_.SetMapAreaCompleted(node.ids.mapAreaId, true);
        happened.areaRestored = true;
    }
    return happened;
}

bool MapNodeClaim::Open(MapAreaNodeSettings ids, MapNodeClaimed& happened) {
    const PlayerMapAreaNode* node = NodeOf(save_, ids);
    if (!node) {
        engine::Log::Error("map node " + Name(ids) +
                           " is named as a follow-up but the map has no such node; it stays shut");
        return false;
    }
    if (!AreaOf(save_, ids.mapAreaId)->MapUnlocked) {
        saveOperations_.SetMapAreaActive(ids.mapAreaId, true);
        saveOperations_.SetMapUnlocked(ids.mapAreaId, true);
        happened.openedAreas.push_back(ids.mapAreaId);
    }
    if (node->MapAreaNodeActive || node->MapAreaNodeUnlocked || node->MapAreaNodeCompleted)
        return false;
    saveOperations_.OpenMapAreaNode(ids.mapAreaId, ids.mapAreaNodeId);
    happened.openedNodes.push_back(ids);
    for (const Building& building : content_.map.Buildings) {
        if (building.BuildingMapAreaUnlock == ids.mapAreaId &&
            building.BuildingMapAreaNodeUnlock == ids.mapAreaNodeId)
            happened.openedBuildings.push_back(building.BuildingId);
    }
    return true;
}

bool MapNodeClaim::AreaRestored(int mapAreaId) const {
    const PlayerMapArea* area = AreaOf(save_, mapAreaId);
    if (!area || !area->MapAreaNodes || area->MapAreaNodes->empty()) return false;
    for (const PlayerMapAreaNode& node : *area->MapAreaNodes) {
        if (!node.MapAreaNodeCompleted) return false;
    }
    return true;
}

}  // namespace wagtide
