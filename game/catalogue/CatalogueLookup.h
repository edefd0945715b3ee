#pragma once

#include "game/catalogue/GameData.h"

#include <cstdint>
#include <optional>
#include <string>

namespace wagtide {

// The catalogue lookups the game uses, checked: an id outside its list gives no result instead
// of reading past the list.

// Item n, when 0 <= n < the number of items.
const MergeItem* FindMergeItem(const GameData& data, std::int32_t itemId);
// The branch of an item, when the item's branch id is inside the tree.
const MergeTreeElement* FindBranch(const GameData& data, const MergeItem& item);
const MergeTreeElement* FindBranch(const GameData& data, std::int32_t branchId);
// True when the item is the highest level of its branch (its level is the branch's last
// position), or when its branch is unknown.
bool IsLastOfBranch(const GameData& data, const MergeItem& item);
// The item two of this item merge into; none for the last of a branch.
std::optional<std::int32_t> NextItemAfterMerge(const GameData& data, const MergeItem& item);
// The picture name of item n, when the picture list has one.
const std::string* FindMergeItemImage(const GameData& data, std::int32_t itemId);
// The asset manifest's name of the picture of item n: "item_<n>".
std::string ItemPictureName(std::int32_t itemId);
// The number of known items used as a bound of starting items: the count of item pictures.
std::int32_t KnownItemCount(const GameData& data);
const PuppyAssetSetup* FindPuppy(const GameData& data, std::int32_t puppyId);
const MapArea* FindMapArea(const GameData& data, std::int32_t areaId);
const Building* FindBuilding(const GameData& data, std::int32_t buildingId);

}  // namespace wagtide
