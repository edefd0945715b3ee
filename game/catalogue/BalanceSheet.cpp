#include "game/catalogue/BalanceSheet.h"

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <string>

namespace wagtide {

namespace {

constexpr int kEnergyCap = 100;

std::string Format(const char* format, double a, double b = 0, double c = 0, double d = 0) {
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, format, a, b, c, d);
    return buffer;
}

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

double Reward(const std::vector<std::int32_t>& table, std::int64_t level) {
    if (level < 0 || table.empty()) return 0;
    return table[static_cast<std::size_t>(std::min<std::int64_t>(level, table.size() - 1))];
}

// Mean of table[level] for a uniform level from the band of one generation entry.
double MeanReward(const PuppyQuestItemsToGenerate& entry, std::size_t band,
                  const std::vector<std::int32_t>& table) {
    const auto& mins = entry.BranchItemIdMinPer5_Levels;
    const auto& maxs = entry.BranchItemIdMaxPer5_Levels;
    if (band >= mins.size() || band >= maxs.size() || maxs[band] < mins[band]) return 0;
    double sum = 0;
    for (int level = mins[band]; level <= maxs[band]; ++level) sum += Reward(table, level);
    return sum / (maxs[band] - mins[band] + 1);
}

// Expected experience of a generated quest at one band, as the quest generation draws it.
double ExpectedQuestXp(const PuppyInitialQuest& quest, std::size_t band,
                       const std::vector<std::int32_t>& table) {
    const auto& entries = quest.PuppyQuestItemsToGenerate;
    if (entries.size() < 3) return 0;
    const double supportive =
        std::clamp(quest.PuppyQuestItemsToGeneratePercentageSupportiveItems + 1, 0, 100) / 100.0;
    const double mains = MeanReward(entries[0], band, table) + MeanReward(entries[1], band, table);
    double supportiveSecond = 0;
    for (std::size_t e = 2; e < entries.size(); ++e) {
        supportiveSecond += MeanReward(entries[e], band, table);
    }
    supportiveSecond /= static_cast<double>(entries.size() - 2);
    return (1 - supportive) * mains + supportive * (mains / 2 + supportiveSecond);
}

}  // namespace

std::vector<std::string> BalanceSheet(const ContentSet& c) {
    std::vector<std::string> lines;
    const MergeSettings& s = c.mergeSettings;
    const double period = s.EnergyReplenishTimeInSeconds;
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
        const std::size_t bands =
            quest.PuppyQuestItemsToGenerate.empty()
                ? 0
                : quest.PuppyQuestItemsToGenerate[0].BranchItemIdMinPer5_Levels.size();
        for (std::size_t band = 0; band < bands; ++band) {
            line += Format(" %.1f", ExpectedQuestXp(quest, band, table));
        }
        lines.push_back(line);
    }

    for (const Building& building : c.map.Buildings) {
        std::string line = "building " + std::to_string(building.BuildingId) + " " +
                           building.BuildingName + " items per hour by level:";
        for (std::size_t level = 0; level < building.CooldownTimeInSeconds.size(); ++level) {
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
    int wheelTotal = 0;
    for (const auto& segment : c.storeSettings.SpinningWheel) wheelTotal += segment.Chance;
    lines.push_back("wheel: " + std::to_string(c.storeSettings.SpinningWheel.size()) +
                    " segments, chances add up to " + std::to_string(wheelTotal));
    return lines;
}

}  // namespace wagtide
