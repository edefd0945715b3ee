#include "game/catalogue/BalanceSheet.h"

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <string>

namespace wagtide {

namespace {

// Energy the player holds when full. It serves both the time from empty to full and the amount
// FirstSessionPace lets a new player spend before regeneration has to pay. The texts there spell
// out "starting 100", so they have to change together with this number.
constexpr int kEnergyCap = 100;

// The values travel as doubles, so the format may hold only floating-point conversions such as
// %.0f; whole numbers are converted on the call. snprintf ignores arguments the format does not
// use and cuts the text after 255 characters.
std::string Format(const char* format, double a, double b = 0, double c = 0, double d = 0) {
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, format, a, b, c, d);
    return buffer;
}

// Rounds to the nearest second before choosing the form, so 3599.6 becomes 3600 and prints as
// 1h00m. From one hour up the seconds are dropped: 12000 gives 3h20m, while 90 gives 1m30s.
std::string Duration(double seconds) {
    const int total = static_cast<int>(seconds + 0.5);
    char buffer[64];
    if (total >= 3600) {
        std::snprintf(buffer, sizeof buffer, "%dh%02dm", total / 3600, total / 60 % 60);
    } else {
        std::snprintf(buffer, sizeof buffer, "%dm%02ds", total / 60, total % 60);
    }
    return buffer;
}

// A level past the end takes the table's last entry: with 3 entries, level 7 reads table[2]. An
// empty table has no last entry, so it has to be ruled out before the index is worked out.
double Reward(const std::vector<std::int32_t>& table, std::int64_t level) {
    if (level < 0 || table.empty()) return 0;
    return table[static_cast<std::size_t>(std::min<std::int64_t>(level, table.size() - 1))];
}

// Mean of table[level] for a uniform level from the band of one generation entry.
double MeanReward(const PuppyQuestItemsToGenerate& entry, std::size_t band,
                  const std::vector<std::int32_t>& table) {
    const auto& mins = entry.BranchItemIdMinPer5_Levels;
    const auto& maxs = entry.BranchItemIdMaxPer5_Levels;
    // A reversed range has no levels to average, and one reversed by exactly one would divide by
    // zero below. With a minimum of 1 and a maximum of 3, levels 1, 2 and 3 are summed and divided
    // by 3.
    if (band >= mins.size() || band >= maxs.size() || maxs[band] < mins[band]) return 0;
    double sum = 0;
    for (int level = mins[band]; level <= maxs[band]; ++level) sum += Reward(table, level);
    return sum / (maxs[band] - mins[band] + 1);
}

// Expected experience of a generated quest at one band, as the quest generation draws it.
double ExpectedQuestXp(const PuppyInitialQuest& quest, std::size_t band,
                       const std::vector<std::int32_t>& table) {
    const auto& entries = quest.PuppyQuestItemsToGenerate;
    // The first two entries are the main branches and the rest are supportive. With fewer than
    // three there is no supportive mean, and the division by size() - 2 would not hold.
    if (entries.size() < 3) return 0;
    // The percentage counts one step higher than it is set: 29 becomes 0.30, and 100 is held at
    // 1.0 by the clamp.
    const double supportive =
        std::clamp(quest.PuppyQuestItemsToGeneratePercentageSupportiveItems + 1, 0, 100) / 100.0;
    const double mains = MeanReward(entries[0], band, table) + MeanReward(entries[1], band, table);
    double supportiveSecond = 0;
    for (std::size_t e = 2; e < entries.size(); ++e) {
        supportiveSecond += MeanReward(entries[e], band, table);
    }
    supportiveSecond /= static_cast<double>(entries.size() - 2);
    // A quest with a supportive item keeps one of the two mains, each as likely, hence half their
    // sum. For mains of 10 and 20, a supportive mean of 6 and odds of 0.30, this is 0.7 * 30 + 0.3
    // * (15 + 6) = 27.3.
    return (1 - supportive) * mains + supportive * (mains / 2 + supportiveSecond);
}

// Expected spawns of the generator for one item: it spawns the item directly or lower levels of
// its branch that merge into it (two of level L - 1 make one of level L).
double SpawnsPerItem(const ContentSet& c, const std::vector<double>& chanceOf, int itemId) {
    const auto& items = c.mergeItems.MergeItemsData;
    if (itemId < 0 || itemId >= static_cast<int>(items.size())) return 0;
    const MergeItem& item = items[static_cast<std::size_t>(itemId)];
    const auto& branches = c.mergeTree.MergeTreeData;
    if (item.BranchId < 0 || item.BranchId >= static_cast<int>(branches.size())) return 0;
    const auto& branch = branches[static_cast<std::size_t>(item.BranchId)].BranchItems;
    double rate = 0;
    for (int level = 0; level <= item.BranchItemId && level < static_cast<int>(branch.size());
         ++level) {
        const int id = branch[static_cast<std::size_t>(level)];
        if (id >= 0 && id < static_cast<int>(chanceOf.size()))
            rate +=
                chanceOf[static_cast<std::size_t>(id)] / double(1 << (item.BranchItemId - level));
    }
    return rate > 0 ? 1.0 / rate : 0;
}

// The first session on the first recharging generator: the scripted quests in the order the
// three types take turns, each paid for with the spawns its items cost, plus the experience of
// the generator's own experience items; where the experience curve's first levels fall in
// energy spent.
std::vector<std::string> FirstSessionPace(const ContentSet& c) {
    std::vector<std::string> lines;
    const auto& items = c.mergeItems.MergeItemsData;
    const MergeItem* first = nullptr;
    for (const MergeItem& item : items) {
        if (item.ItemSpawn && !item.LimitedSpawnCount && item.ItemSpawnEnergyCost > 0) {
            first = &item;
            break;
        }
    }
    const auto& curve = c.mergeSettings.PlayerPuppyStartingExperienceRequiredForLevel;
    if (!first || curve.empty()) return lines;
    std::vector<double> chanceOf(items.size(), 0.0);
    double sparkles = 0;
    for (const auto& spawn : first->ItemSpawnItems) {
        if (spawn.ItemId < 0 || spawn.ItemId >= static_cast<int>(items.size())) continue;
        const double share = spawn.ItemSpawnChance / 100.0 * std::max(1, spawn.ItemSpawnCount);
        chanceOf[static_cast<std::size_t>(spawn.ItemId)] += share;
        const MergeItem& spawned = items[static_cast<std::size_t>(spawn.ItemId)];
        if (spawned.Consumable && spawned.ConsumableType == ConsumableType::Xp)
            sparkles += share * spawned.ConsumableValue;
    }
    lines.push_back("first generator " + std::to_string(first->ItemId) + " " + first->ItemName +
                    Format(": %.2f experience a spawn from its experience items", sparkles));
    const auto& table = c.puppies.PuppiesExperienceRewardPerItemBranchIdLevel;
    double energy = 0;
    double experience = 0;
    std::size_t level = 0;
    long long nextLevelAt = curve[0];
    std::size_t round = 0;
    bool more = true;
    while (more && level < 5) {
        more = false;
        for (const PuppyInitialQuest& quest : c.puppies.PuppyInitialQuests) {
            if (round >= quest.PuppyInitialQuestItemsRequired.size()) continue;
            more = true;
            for (int id : quest.PuppyInitialQuestItemsRequired[round]) {
                const double spawns = SpawnsPerItem(c, chanceOf, id);
                energy += spawns * first->ItemSpawnEnergyCost;
                experience += spawns * sparkles;
                if (id >= 0 && id < static_cast<int>(items.size()))
                    experience += Reward(table, items[static_cast<std::size_t>(id)].BranchItemId);
            }
            while (level < 5 && level < curve.size() && experience >= nextLevelAt) {
                ++level;
                const double regenerated = std::max(0.0, energy - kEnergyCap);
                lines.push_back(
                    "first session: level " + std::to_string(level) +
                    Format(" after about %.0f energy (%.0f experience)", energy, experience) +
                    (regenerated > 0 && c.mergeSettings.EnergyReplenishTimeInSeconds > 0
                         ? ", " +
                               Duration(regenerated *
                                        c.mergeSettings.EnergyReplenishTimeInSeconds) +
                               " of regeneration past the starting 100"
                         : ", within the starting 100"));
                if (level < curve.size()) nextLevelAt += curve[level];
            }
        }
        ++round;
    }
    if (level < 5) {
        lines.push_back("first session: the scripted quests end at level " + std::to_string(level) +
                        Format(" after about %.0f energy", energy));
    }
    return lines;
}

}  // namespace

std::vector<std::string> BalanceSheet(const ContentSet& c) {
    std::vector<std::string> lines;
    const MergeSettings& s = c.mergeSettings;
    const double period = s.EnergyReplenishTimeInSeconds;
    // A period of 120 seconds reads as 30 per hour and 3h20m to fill. A period of 0 prints 0 per
    // hour instead of dividing by it.
    lines.push_back("energy: 1 point every " + Duration(period) + ", " +
                    Format("%.0f", period > 0 ? 3600.0 / period : 0) + " per hour, empty to " +
                    std::to_string(kEnergyCap) + " in " + Duration(period * kEnergyCap));
    lines.push_back(Format("start: %.0f coins, %.0f gems, %.0f inventory slots",
                           s.PlayerStartingCoins, s.PlayerStartingGems,
                           s.PlayerStartingInventorySlots));
    lines.push_back(Format("unlock levels: map %.0f, store %.0f, inventory %.0f", s.MapLevelUnlock,
                           s.StoreLevelUnlock, s.InventoryLevelUnlock));

    int recharging = 0;
    int limited = 0;
    for (const MergeItem& item : c.mergeItems.MergeItemsData) {
        if (!item.ItemSpawn) continue;
        // A full charge is the number of cycles times the spawns each brings back: 3 cycles of 10
        // make 30 spawns, which cost 60 energy at 2 a spawn.
        const int charge = item.ItemSpawnCycleCount * item.ItemSpawnCycleReplenishAmount;
        if (item.LimitedSpawnCount) {
            ++limited;
            lines.push_back("generator " + std::to_string(item.ItemId) + " " + item.ItemName +
                            ": " + std::to_string(item.LimitedSpawnTotal) + " spawns, then gone; " +
                            std::to_string(item.ItemSpawnEnergyCost) + " energy a spawn");
            continue;
        }
        ++recharging;
        lines.push_back("generator " + std::to_string(item.ItemId) + " " + item.ItemName + ": " +
                        std::to_string(charge) + " spawns a charge for " +
                        std::to_string(charge * item.ItemSpawnEnergyCost) + " energy, a cycle of " +
                        std::to_string(item.ItemSpawnCycleReplenishAmount) + " back every " +
                        Duration(item.ItemSpawnCycleRechargeTime));
    }
    lines.push_back("generators: " + std::to_string(recharging) + " recharging, " +
                    std::to_string(limited) + " limited");

    const auto& curve = s.PlayerPuppyStartingExperienceRequiredForLevel;
    // A milestone past the end of the curve is left out rather than summed over fewer levels. The
    // 0LL start value keeps the sum in 64 bits.
    for (std::size_t target : {1u, 5u, 10u, 20u}) {
        if (curve.size() < target) continue;
        const auto sum =
            std::accumulate(curve.begin(), curve.begin() + static_cast<long>(target), 0LL);
        lines.push_back("experience to level " + std::to_string(target) + ": " +
                        std::to_string(sum));
    }
    lines.push_back("levels with a requirement: " + std::to_string(curve.size()));

    const auto& table = c.puppies.PuppiesExperienceRewardPerItemBranchIdLevel;
    for (const PuppyInitialQuest& quest : c.puppies.PuppyInitialQuests) {
        double scripted = 0;
        for (const auto& items : quest.PuppyInitialQuestItemsRequired) {
            for (int id : items) {
                if (id >= 0 && id < static_cast<int>(c.mergeItems.MergeItemsData.size())) {
                    scripted += Reward(
                        table,
                        c.mergeItems.MergeItemsData[static_cast<std::size_t>(id)].BranchItemId);
                }
            }
        }
        std::string line =
            std::string(EnumName(quest.QuestType)) +
            " quests: " + std::to_string(quest.PuppyInitialQuestItemsRequired.size()) +
            " scripted worth " + Format("%.0f", scripted) + " experience; generated by band:";
        // The first entry alone sets the number of bands. A later entry with fewer bands adds 0
        // for the ones it lacks, through MeanReward.
        const std::size_t bands =
            quest.PuppyQuestItemsToGenerate.empty()
                ? 0
                : quest.PuppyQuestItemsToGenerate[0].BranchItemIdMinPer5_Levels.size();
        for (std::size_t band = 0; band < bands; ++band) {
            line += Format(" %.1f", ExpectedQuestXp(quest, band, table));
        }
        lines.push_back(line);
    }

    for (std::string& line : FirstSessionPace(c)) lines.push_back(std::move(line));

    for (const Building& building : c.map.Buildings) {
        std::string line = "building " + std::to_string(building.BuildingId) + " " +
                           building.BuildingName + " items per hour by level:";
        for (std::size_t level = 0; level < building.CooldownTimeInSeconds.size(); ++level) {
            // Counts one item per cooldown, so 1800 seconds reads as 2.0 an hour.
            const int period = building.CooldownTimeInSeconds[level];
            line += Format(" %.1f", period > 0 ? 3600.0 / period : 0);
        }
        lines.push_back(line + ", " + std::to_string(building.SpawnEnergyCost) +
                        " energy to collect");
    }
    for (const auto& group : c.storeSettings.StoreIapPurchaseOptions) {
        std::string line = std::string(EnumName(group.StorePurchaseOptionType)) + " packs:";
        for (const auto& product : group.StorePurchaseOptions) {
            line += " " + std::to_string(product.StorePurchaseReward);
        }
        lines.push_back(line);
    }
    // The sum is printed as it comes, so a designer can see what a segment's chance is out of.
    int wheelTotal = 0;
    for (const auto& segment : c.storeSettings.SpinningWheel) wheelTotal += segment.Chance;
    lines.push_back("wheel: " + std::to_string(c.storeSettings.SpinningWheel.size()) +
                    " segments, chances add up to " + std::to_string(wheelTotal));
    return lines;
}

}  // namespace wagtide
