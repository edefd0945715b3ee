/*
 * Finds catalogue entries by id, where the id is the entry's position in its list. The Find
 * functions go through At, which answers an id outside the list with a null pointer, so callers
 * test the result before use. The pointers lead into the GameData passed in and hold only while
 * its lists stay unchanged.
 */
#include "game/catalogue/CatalogueLookup.h"

#include <vector>

namespace wagtide {

namespace {

// The index is 64 bits wide, so a 32-bit level plus one cannot overflow, and a negative one is
// rejected before the cast to unsigned.
template <class T>
const T* At(const std::vector<T>& list, std::int64_t index) {
    if (index < 0 || index >= static_cast<std::int64_t>(list.size())) return nullptr;
    return &list[static_cast<std::size_t>(index)];
}

}  // namespace

const MergeItem* FindMergeItem(const GameData& data, std::int32_t itemId) {
    return At(data.mergeItems.MergeItemsData, itemId);
}

const MergeTreeElement* FindBranch(const GameData& data, std::int32_t branchId) {
    return At(data.mergeTree.MergeTreeData, branchId);
}

const MergeTreeElement* FindBranch(const GameData& data, const MergeItem& item) {
    return FindBranch(data, item.BranchId);
}

bool IsLastOfBranch(const GameData& data, const MergeItem& item) {
    const MergeTreeElement* branch = FindBranch(data, item);
    // A negative level also counts as last, so such an item merges into nothing.
    if (branch == nullptr || item.BranchItemId < 0) return true;
    return static_cast<std::int64_t>(branch->BranchItems.size()) <=
           static_cast<std::int64_t>(item.BranchItemId) + 1;
}

std::optional<std::int32_t> NextItemAfterMerge(const GameData& data, const MergeItem& item) {
    // Rules out an unknown branch too, so FindBranch below cannot return null.
    if (IsLastOfBranch(data, item)) return std::nullopt;
    const std::int32_t* next =
        At(FindBranch(data, item)->BranchItems, static_cast<std::int64_t>(item.BranchItemId) + 1);
    if (next == nullptr) return std::nullopt;
    return *next;
}

const std::string* FindMergeItemImage(const GameData& data, std::int32_t itemId) {
    return At(data.mergeItemImages, itemId);
}

std::string ItemPictureName(std::int32_t itemId) {
    return "item_" + std::to_string(itemId);
}

std::int32_t KnownItemCount(const GameData& data) {
    return static_cast<std::int32_t>(data.mergeItemImages.size());
}

const PuppyAssetSetup* FindPuppy(const GameData& data, std::int32_t puppyId) {
    return At(data.puppies.PuppyAssetSetup, puppyId);
}

const MapArea* FindMapArea(const GameData& data, std::int32_t areaId) {
    return At(data.map.MapArea, areaId);
}

const Building* FindBuilding(const GameData& data, std::int32_t buildingId) {
    return At(data.map.Buildings, buildingId);
}

}  // namespace wagtide
