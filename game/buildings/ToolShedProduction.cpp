#include "game/buildings/ToolShedProduction.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace wagtide {
namespace {

// The entry of a per-level table for `level`: levels past the table keep its last entry.
int PerLevel(const std::vector<int>& table, int level) {
    if (table.empty()) return 0;
    const auto at = static_cast<std::size_t>(std::max(0, level));
    return table[std::min(at, table.size() - 1)];
}

std::vector<InventorySlot>& SlotsOf(PlayerBuilding& record) {
    if (!record.InventorySlots) record.InventorySlots = std::vector<InventorySlot>{};
    return *record.InventorySlots;
}

}  // namespace

int ToolShedProduction::Period(int level) const {
    return PerLevel(building_.CooldownTimeInSeconds, level);
}

int ToolShedProduction::UnlockedSlots(int level) const {
    return PerLevel(building_.InventorySlots, level);
}

int ToolShedProduction::TotalSlots() const {
    return building_.InventorySlots.empty() ? 0 : building_.InventorySlots.back();
}

std::optional<int> ToolShedProduction::Draw(int level, engine::Random& random) const {
    const auto& levels = building_.LevelSettings;
    const auto at = static_cast<std::size_t>(std::max(0, level));
    if (at >= levels.size() || levels[at].ItemPossibilities.empty()) {
        engine::Log::Error("tool shed: level " + std::to_string(level) +
                           " has no products, so the slot stays empty");
        return std::nullopt;
    }
    const auto& options = levels[at].ItemPossibilities;
    const int draw = random.Range(0, 100);
    int sum = 0;
    for (const ItemPossibility& option : options) {
        sum += option.SpawnChance;
        if (sum >= draw) return option.ItemId;
    }
    // The weights add up to less than the draw: the first product.
    engine::Log::Info("nothing found, return 0");
    return options.front().ItemId;
}

bool ToolShedProduction::Fill(PlayerBuilding& record, int slot, int level,
                              engine::Random& random) const {
    const std::optional<int> itemId = Draw(level, random);
    if (!itemId) return false;
    InventorySlot& entry = SlotsOf(record)[static_cast<std::size_t>(slot)];
    entry.ContainsItem = true;
    entry.InventorySlotMergeItemContained = NewItemRecord(*itemId);
    return true;
}

std::vector<int> ToolShedProduction::AddMissingSlots(PlayerBuilding& record,
                                                     engine::Random& random) const {
    std::vector<int> added;
    auto& slots = SlotsOf(record);
    while (static_cast<int>(slots.size()) < TotalSlots()) {
        InventorySlot slot;
        slot.ContainsItem = false;
        slot.InventorySlotMergeItemContained = PlayerDataMergeItem{};
        slots.push_back(slot);
        const int index = static_cast<int>(slots.size()) - 1;
        Fill(record, index, record.UpgradeLevel, random);
        added.push_back(index);
    }
    return added;
}

std::vector<DroppedShedItem> ToolShedProduction::DropUnknownItems(PlayerBuilding& record,
                                                                  int knownItems) const {
    std::vector<DroppedShedItem> dropped;
    auto& slots = SlotsOf(record);
    for (std::size_t i = 0; i < slots.size(); ++i) {
        InventorySlot& slot = slots[i];
        if (!slot.ContainsItem || !slot.InventorySlotMergeItemContained) continue;
        const int itemId = slot.InventorySlotMergeItemContained->ItemId;
        if (itemId >= 0 && itemId < knownItems) continue;
        slot.ContainsItem = false;
        dropped.push_back({static_cast<int>(i), itemId});
    }
    return dropped;
}

ShedAdvance ToolShedProduction::Advance(PlayerBuilding& record, std::int64_t now,
                                        engine::Random& random) const {
    ShedAdvance result;
    if (building_.CooldownTimeInSeconds.empty()) return result;
    const int level = record.UpgradeLevel;
    const int period = Period(level);
    if (period <= 0) {
        engine::Log::Error("tool shed: the refresh period of level " + std::to_string(level) +
                           " is not above 0, so the shed makes nothing");
        return result;
    }
    result.period = period;
    const std::int64_t elapsed = std::max<std::int64_t>(0, now - record.LastRefresh);
    result.secondsIntoPeriod = elapsed % period;
    const std::int64_t due = elapsed / period;
    auto& slots = SlotsOf(record);
    const int unlocked = std::min<int>(UnlockedSlots(level), static_cast<int>(slots.size()));
    std::int64_t made = 0;
    for (int i = 0; i < unlocked && made < due; ++i) {
        if (slots[static_cast<std::size_t>(i)].ContainsItem) continue;
        if (Fill(record, i, level, random)) result.filledSlots.push_back(i);
        ++made;
    }
    record.LastRefresh += made * period;
    return result;
}

std::vector<int> ToolShedProduction::FillEmptySlots(PlayerBuilding& record, int level,
                                                    engine::Random& random) const {
    std::vector<int> filled;
    auto& slots = SlotsOf(record);
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (slots[i].ContainsItem) continue;
        if (Fill(record, static_cast<int>(i), level, random)) {
            filled.push_back(static_cast<int>(i));
        }
    }
    return filled;
}

int ToolShedProduction::EmptyUnlockedSlots(const PlayerBuilding& record) const {
    if (!record.InventorySlots) return 0;
    const auto& slots = *record.InventorySlots;
    const int unlocked =
        std::min<int>(UnlockedSlots(record.UpgradeLevel), static_cast<int>(slots.size()));
    int empty = 0;
    for (int i = 0; i < unlocked; ++i) {
        if (!slots[static_cast<std::size_t>(i)].ContainsItem) ++empty;
    }
    return empty;
}

int ToolShedProduction::EmptySlots(const PlayerBuilding& record) const {
    int empty = 0;
    if (!record.InventorySlots) return empty;
    for (const InventorySlot& slot : *record.InventorySlots) empty += slot.ContainsItem ? 0 : 1;
    return empty;
}

bool ToolShedProduction::IsFull(const PlayerBuilding& record, std::int64_t now) const {
    const int empty = EmptyUnlockedSlots(record);
    if (empty == 0) return true;
    const int period = Period(record.UpgradeLevel);
    if (period <= 0) return false;
    const std::int64_t due = std::max<std::int64_t>(0, now - record.LastRefresh) / period;
    return due >= empty;
}

bool ToolShedProduction::Empty(PlayerBuilding& record, int slot, std::int64_t now) const {
    auto& slots = SlotsOf(record);
    if (slot < 0 || slot >= static_cast<int>(slots.size())) return false;
    const bool wasFull = EmptyUnlockedSlots(record) == 0;
    slots[static_cast<std::size_t>(slot)].ContainsItem = false;
    if (!wasFull) return false;
    record.LastRefresh = now;
    return true;
}

}  // namespace wagtide
