#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "game/catalogue/Map.h"
#include "game/save/PlayerBuilding.h"

namespace engine {
class Random;
}

namespace wagtide {

// What one advance of the shed's clock did.
struct ShedAdvance {
    std::vector<int> filledSlots;        // the slots that received an item, in slot order
    std::int64_t secondsIntoPeriod = 0;  // game seconds already run toward the next item
    int period = 0;                      // seconds per item at the shed's level; 0: none valid
};

// A slot that held an item the catalogue no longer has, emptied.
struct DroppedShedItem {
    int slot = 0;
    int itemId = 0;
};

// The tool shed's production, apart from its screen: the shed's content (`Building`) applied to
// its save record (`PlayerBuilding`). Every whole refresh period since the record's last refresh
// fills one empty unlocked slot, lowest first, with a product of the shed's level drawn by its
// chances; a full shed banks nothing, and its period starts again when an item is collected.
// Works on the record alone: the caller saves and shows what changed.
class ToolShedProduction {
  public:
    // Keeps a reference: the building must outlive the rule.
    explicit ToolShedProduction(const Building& building) : building_(building) {}
    explicit ToolShedProduction(const Building&& building) = delete;

    // Seconds per item at `level` (the last level's for levels past the table); 0 without any.
    int Period(int level) const;
    // Slots open at `level`; the rest are shown locked until their level.
    int UnlockedSlots(int level) const;
    // Slots of the top level: the record holds this many from the first load on.
    int TotalSlots() const;

    // One product of `level`: the first whose running sum of chances reaches a draw in 0..99
    // (the first product, logged, when the chances fall short). None when the level has no
    // products.
    std::optional<int> Draw(int level, engine::Random& random) const;

    // Gives the record every slot it lacks, each holding an item of the record's level at once.
    // Returns the slots added.
    std::vector<int> AddMissingSlots(PlayerBuilding& record, engine::Random& random) const;

    // Empties every slot holding an item id outside 0..knownItems-1.
    std::vector<DroppedShedItem> DropUnknownItems(PlayerBuilding& record, int knownItems) const;

    // Fills an empty unlocked slot for every whole period from the record's last refresh to
    // `now`, and moves the last refresh on by the periods used.
    ShedAdvance Advance(PlayerBuilding& record, std::int64_t now, engine::Random& random) const;

    // Fills every empty slot with products of `level` (an upgrade's gift, drawn from the level
    // just left). Returns the slots filled.
    std::vector<int> FillEmptySlots(PlayerBuilding& record, int level,
                                    engine::Random& random) const;

    // Slots without an item, locked ones included.
    int EmptySlots(const PlayerBuilding& record) const;
    // Every unlocked slot holds an item, or will once what is due by `now` is made.
    bool IsFull(const PlayerBuilding& record, std::int64_t now) const;

    // Empties `slot` after its item left the shed. When the shed was full, its period starts at
    // `now`. Returns whether it did.
    bool Empty(PlayerBuilding& record, int slot, std::int64_t now) const;

  private:
    int EmptyUnlockedSlots(const PlayerBuilding& record) const;
    bool Fill(PlayerBuilding& record, int slot, int level, engine::Random& random) const;

    const Building& building_;
};

}  // namespace wagtide
