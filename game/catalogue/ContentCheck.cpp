#include "game/catalogue/ContentCheck.h"

#include "game/catalogue/ContentFiles.h"
#include "game/catalogue/JsonRead.h"

#include "engine/core/Files.h"
#include "engine/localization/Localization.h"

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <string_view>

namespace wagtide {

namespace {

std::string Num(std::int64_t value) {
    return std::to_string(value);
}

// "1 entry", "3 entries".
std::string Count(std::size_t n, std::string_view one, std::string_view many) {
    return std::to_string(n) + " " + std::string(n == 1 ? one : many);
}

// Names the place of a problem: an element of a list, plus one of its members when given. The
// result can be the list of a further call, which is how CheckQuestRules points at one item inside
// one scripted quest.
std::string Path(std::string_view list, std::size_t index, std::string_view member = {}) {
    std::string path = ElementPath(list, index);
    if (!member.empty()) path = MemberPath(path, member);
    return path;
}

// Collects problems of one file.
class Reporter {
  public:
    // Without a warning list warnings_ stays null, and Warn drops its message.
    Reporter(std::vector<ContentProblem>& problems, std::string_view file)
        : problems_(problems), file_(file) {}

    Reporter(std::vector<ContentProblem>& problems, std::vector<ContentProblem>& warnings,
             std::string_view file)
        : problems_(problems), warnings_(&warnings), file_(file) {}

    // Content the game cannot play: refused.
    void Add(std::string place, std::string message) {
        // file_ is copied into each entry, so one reporter can serve a whole check, while the
        // place and the message are moved because they are not needed again.
        problems_.push_back({file_, std::move(place), std::move(message)});
    }
    // Content the game plays, though a designer likely did not mean it: reported, not refused.
    void Warn(std::string place, std::string message) {
        if (warnings_) warnings_->push_back({file_, std::move(place), std::move(message)});
    }

  private:
    // Both lists belong to the caller and have to outlive the reporter. Several reporters may
    // append to the same lists side by side, as in CheckFixedItems, where findings for different
    // files alternate.
    std::vector<ContentProblem>& problems_;
    std::vector<ContentProblem>* warnings_ = nullptr;
    std::string file_;
};

class ContentChecker {
  public:
    explicit ContentChecker(const ContentSet& content) : c_(content) {}

    // The order of the calls is the order of the messages. Both lists are moved out at the end,
    // which leaves the checker without its findings, so a checker is meant for a single Run.
    ContentCheckResult Run() {
        CheckItems();
        CheckTree();
        CheckSettings();
        CheckPuppies();
        CheckMap();
        CheckStore();
        CheckFixedItems();
        return {std::move(problems_), std::move(warnings_)};
    }

  private:
    const std::vector<MergeItem>& Items() const { return c_.mergeItems.MergeItemsData; }
    const std::vector<MergeTreeElement>& Branches() const { return c_.mergeTree.MergeTreeData; }

    // Takes 64 bits so that the id and the list size compare as signed numbers. A negative id
    // fails the first test instead of turning into a huge unsigned index.
    bool ItemExists(std::int64_t id) const {
        return id >= 0 && id < static_cast<std::int64_t>(Items().size());
    }
    bool BranchExists(std::int64_t id) const {
        return id >= 0 && id < static_cast<std::int64_t>(Branches().size());
    }
    // Gives 0 for an empty tree, in which case RequirePerLevel accepts a list of any size.
    std::size_t LongestBranch() const {
        std::size_t longest = 0;
        for (const auto& branch : Branches())
            longest = std::max(longest, branch.BranchItems.size());
        return longest;
    }

    // An item id named somewhere: it must be one of the catalogue's items.
    void RequireItem(Reporter& report, const std::string& place, std::int64_t id) const {
        if (!ItemExists(id)) {
            report.Add(place, "item " + Num(id) + " is not in list_merge_items (" +
                                  Num(static_cast<std::int64_t>(Items().size())) + " items)");
        }
    }

    // A list indexed by item level must have an entry for every level of the longest branch.
    void RequirePerLevel(Reporter& report, const std::string& place, std::size_t size) const {
        // With branches of 5 and 12 items, a list needs 12 entries. A longer list passes, since
        // the extra entries do no more than wait for a longer branch.
        const std::size_t longest = LongestBranch();
        if (size < longest) {
            report.Add(place, "has " + Count(size, "entry", "entries") +
                                  "; the longest branch has " + Count(longest, "level", "levels") +
                                  ", so every level needs one");
        }
    }

    void CheckSpawnTable(Reporter& report, const std::string& place,
                         const std::vector<Item>& table) const {
        // Ends here because the total of an empty table is 0, which would add a second message for
        // the same cause.
        if (table.empty()) {
            report.Add(place, "a generator needs at least one product");
            return;
        }
        // The products and their total are judged apart: chances of 120 and -20 add up to 100, yet
        // the negative one is still reported. A table such as 60, 30 and 10 passes both tests.
        std::int64_t sum = 0;
        for (std::size_t k = 0; k < table.size(); ++k) {
            const Item& product = table[k];
            RequireItem(report, Path(place, k, "item_id"), product.ItemId);
            if (product.ItemSpawnCount < 1) {
                report.Add(
                    Path(place, k, "item_spawn_count"),
                    "a product must make at least 1 item, not " + Num(product.ItemSpawnCount));
            }
            if (product.ItemSpawnChance < 0) {
                report.Add(Path(place, k, "item_spawn_chance"),
                           "a chance cannot be negative (" + Num(product.ItemSpawnChance) + ")");
            }
            sum += product.ItemSpawnChance;
        }
        if (sum != 100) {
            report.Add(place, "the chances add up to " + Num(sum) + ", not 100");
        }
    }

    // Checks the links between items and branches from the item's side, while CheckTree does so
    // from the tree's side. One mismatch can therefore appear twice, once under each file.
    void CheckItems() {
        Reporter report(problems_, warnings_, ContentFileNames::mergeItems);
        if (Items().empty()) report.Add("mergeItems", "the catalogue has no items");
        for (std::size_t n = 0; n < Items().size(); ++n) {
            const MergeItem& item = Items()[n];
            const std::string at = Path("mergeItems", n);
            // Lookups such as FindMergeItem use the id as a position, so the item at position 7
            // has to carry id 7. After a gap or a swap in the list, an id would lead to a
            // different item.
            if (item.ItemId != static_cast<std::int64_t>(n)) {
                report.Add(MemberPath(at, "item_id"), "item at position " +
                                                          Num(static_cast<std::int64_t>(n)) +
                                                          " has id " + Num(item.ItemId));
            }
            if (!BranchExists(item.BranchId)) {
                report.Add(MemberPath(at, "branch_id"),
                           "branch " + Num(item.BranchId) + " is not in list_merge_tree");
            } else {
                // The branch has to list this very item at the level the item claims. The level is
                // tested against both ends of the branch first, so the last comparison reads
                // inside the list.
                const auto& ids = Branches()[static_cast<std::size_t>(item.BranchId)].BranchItems;
                if (item.BranchItemId < 0 ||
                    item.BranchItemId >= static_cast<std::int64_t>(ids.size()) ||
                    ids[static_cast<std::size_t>(item.BranchItemId)] != item.ItemId) {
                    report.Add(MemberPath(at, "branch_item_id"),
                               "branch " + Num(item.BranchId) + " does not list item " +
                                   Num(item.ItemId) + " at level " + Num(item.BranchItemId));
                }
            }
            // The amount matters only when CustomSaleValue is set, so a negative number left in an
            // item without it is passed over.
            if (item.CustomSaleValue && item.CustomSellValueAmount < 0) {
                report.Add(MemberPath(at, "custom_sell_value_amount"),
                           "a sell price cannot be negative");
            }
            for (std::size_t k = 0; k < item.ComesFrom.size(); ++k) {
                const auto& origin = item.ComesFrom[k];
                const std::string place = Path(MemberPath(at, "comes_from"), k, "origin_id");
                // The origin's type decides which list the id points into: id 0 means item 0 for
                // MergeItem, and building 0 for any other type.
                if (origin.OriginType == OriginType::MergeItem) {
                    RequireItem(report, place, origin.OriginId);
                } else if (origin.OriginId < 0 ||
                           origin.OriginId >= static_cast<std::int64_t>(c_.map.Buildings.size())) {
                    report.Add(place, "building " + Num(origin.OriginId) + " is not in list_map");
                }
            }
            if (item.Consumable && item.ItemSpawn) {
                report.Warn(at,
                            "an item is both a consumable and a generator (a tap spends it; "
                            "it never spawns)");
            }
            // The two warnings about the type exclude each other, while the one about a consumable
            // generator can come on top of either. A negative payout is refused whatever the type
            // is.
            if (item.Consumable && item.ConsumableType == ConsumableType::None) {
                report.Warn(MemberPath(at, "consumable_type"),
                            "a consumable of type None is used up for nothing on a double tap");
            } else if (item.Consumable && item.ConsumableType == ConsumableType::TimeSpeedup) {
                report.Warn(MemberPath(at, "consumable_type"),
                            "a consumable of type TimeSpeedup is refused on a double tap");
            }
            if (item.Consumable && item.ConsumableValue < 0) {
                report.Add(MemberPath(at, "consumable_value"), "a payout cannot be negative");
            }
            // Generator settings are looked at only for items that spawn, so values left in other
            // items cause no messages.
            if (item.ItemSpawn) CheckGenerator(report, at, item);
        }
    }

    void CheckGenerator(Reporter& report, const std::string& at, const MergeItem& item) const {
        if (item.ItemSpawnCycleReplenishAmount < 1) {
            report.Add(MemberPath(at, "item_spawn_cycle_replenish_amount"),
                       "a generator needs at least 1 spawn per cycle");
        }
        if (item.ItemSpawnEnergyCost < 0) {
            report.Add(MemberPath(at, "item_spawn_energy_cost"),
                       "an energy cost cannot be negative");
        }
        const std::int64_t charge = static_cast<std::int64_t>(item.ItemSpawnCycleCount) *
                                    item.ItemSpawnCycleReplenishAmount;
        const bool usedUpBeforeEmpty = item.LimitedSpawnCount && item.LimitedSpawnTotal >= 1 &&
                                       item.LimitedSpawnTotal <= charge;
        if (item.LimitedSpawnCount && item.LimitedSpawnTotal < 1) {
            report.Add(MemberPath(at, "limited_spawn_total"),
                       "a limited generator needs a total of at least 1");
        }
        if (!usedUpBeforeEmpty) {
            // The generator runs empty and must recharge.
            if (item.ItemSpawnCycleCount < 2) {
                report.Add(MemberPath(at, "item_spawn_cycle_count"),
                           "a recharging generator needs at least 2 cycles (with " +
                               Num(item.ItemSpawnCycleCount) + " it never recharges)");
            }
            if (item.ItemSpawnCycleRechargeTime <= 0) {
                report.Add(MemberPath(at, "item_spawn_cycle_recharge_time"),
                           "the recharge time must be above 0 seconds");
            }
        }
        CheckSpawnTable(report, MemberPath(at, "item_spawn_items"), item.ItemSpawnItems);
        for (std::size_t k = 0; k < item.ItemSpawnItems.size(); ++k) {
            const Item& product = item.ItemSpawnItems[k];
            CheckProductCanBeFreed(report,
                                   Path(MemberPath(at, "item_spawn_items"), k, "item_lock_status"),
                                   Named(item.ItemName, item.ItemId) + " spawns", product.ItemId,
                                   product.ItemLockStatus);
        }
    }

    // "Meadow Park (item 65)".
    static std::string Named(const std::string& name, std::int64_t id) {
        return name.empty() ? "item " + Num(id) : name + " (item " + Num(id) + ")";
    }

    bool IsTopOfBranch(std::int64_t id) const {
        const MergeItem& item = Items()[static_cast<std::size_t>(id)];
        if (!BranchExists(item.BranchId)) return false;
        const auto& ids = Branches()[static_cast<std::size_t>(item.BranchId)].BranchItems;
        return !ids.empty() && ids.back() == item.ItemId;
    }

    // An item a source gives again and again (a generator's product, the level-up reward) must
    // arrive in a state a player can free: spawns land wherever the board has room, so a product
    // nobody can free fills the board, item by item, with things nobody can merge, move or sell.
    // A Locked item is freed only by a merge on a cobwebbed neighbour, which a spawn landing on
    // the first free panel does not have; a Cobweb item only by merging an equal item onto it,
    // which the top item of a branch never takes.
    void CheckProductCanBeFreed(Reporter& report, const std::string& place,
                                const std::string& source, std::int64_t id,
                                ItemLockStatus lock) const {
        if (lock == ItemLockStatus::Unlocked || !ItemExists(id)) return;
        const MergeItem& product = Items()[static_cast<std::size_t>(id)];
        const std::string what = source + " " + Named(product.ItemName, id);
        if (lock == ItemLockStatus::Locked) {
            report.Add(place, what +
                                  " Locked: a locked item is freed only by a merge on a "
                                  "cobwebbed neighbour, so these can fill the board with items "
                                  "nobody can merge, move or sell (give it Cobweb or Unlocked)");
        } else if (IsTopOfBranch(id)) {
            const std::string branch =
                BranchExists(product.BranchId)
                    ? Branches()[static_cast<std::size_t>(product.BranchId)].BranchName
                    : std::string();
            report.Add(place, what + ", the top item of branch " + Num(product.BranchId) +
                                  (branch.empty() ? "" : " (" + branch + ")") +
                                  ", cobwebbed: a top item takes no merge, so these can fill "
                                  "the board with items nobody can merge, move or sell (give it "
                                  "Unlocked)");
        }
    }

    void CheckTree() {
        Reporter report(problems_, warnings_, ContentFileNames::mergeTree);
        // Counts how often the tree lists each item, with the item id as the position. The
        // duplicate test and the last loop of this method use it to require each item exactly
        // once.
        std::vector<int> seen(Items().size(), 0);
        for (std::size_t b = 0; b < Branches().size(); ++b) {
            const auto& branch = Branches()[b];
            const std::string at = Path("mergeTree", b);
            if (branch.BranchItems.empty()) report.Add(at, "a branch needs at least one item");
            if (branch.BranchName.empty()) {
                report.Warn(MemberPath(at, "branch_name"), "a branch has no name (its title term)");
            }
            for (std::size_t level = 0; level < branch.BranchItems.size(); ++level) {
                const std::int32_t id = branch.BranchItems[level];
                const std::string place = Path(MemberPath(at, "branch_Items"), level);
                // An unknown id has no counter in seen and no item to compare with, so it is
                // reported and the rest of the step is skipped.
                if (!ItemExists(id)) {
                    RequireItem(report, place, id);
                    continue;
                }
                // Comparing with 2 reports a repeated item once, at its second listing; a third
                // listing adds no further message from this test.
                if (++seen[static_cast<std::size_t>(id)] == 2) {
                    report.Add(place, "item " + Num(id) + " is listed more than once in the tree");
                }
                const MergeItem& item = Items()[static_cast<std::size_t>(id)];
                // The place in the tree has to agree with what the item says: if branch 2 lists
                // item 9 at level 4, item 9 must carry branch 2 and level 4. An item listed at two
                // places can match only one of them, so the other is reported here too.
                if (item.BranchId != static_cast<std::int64_t>(b) ||
                    item.BranchItemId != static_cast<std::int64_t>(level)) {
                    report.Add(place, "item " + Num(id) + " says branch " + Num(item.BranchId) +
                                          " level " + Num(item.BranchItemId) + ", not branch " +
                                          Num(static_cast<std::int64_t>(b)) + " level " +
                                          Num(static_cast<std::int64_t>(level)));
                }
            }
        }
        // A count of 0 is an item that no branch leads to. This has to wait until the whole tree
        // has been read, because an item may stand in any branch.
        for (std::size_t id = 0; id < seen.size(); ++id) {
            if (seen[id] == 0) {
                report.Add("mergeTree",
                           "item " + Num(static_cast<std::int64_t>(id)) + " is in no branch");
            }
        }
    }

    void CheckSettings() {
        Reporter report(problems_, warnings_, ContentFileNames::mergeSettings);
        const MergeSettings& s = c_.mergeSettings;
        if (s.EnergyReplenishTimeInSeconds <= 0) {
            report.Add("energy_replenish_time_in_seconds", "must be above 0 seconds");
        }
        if (s.PlayerStartingInventorySlots < 2) {
            report.Add("player_starting_inventory_slots",
                       "must be at least 2: a first launch fills slots 0 and 1");
        }
        for (const auto& [name, value] :
             {std::pair{"map_level_unlock", s.MapLevelUnlock},
              std::pair{"store_level_unlock", s.StoreLevelUnlock},
              std::pair{"inventory_level_unlock", s.InventoryLevelUnlock}}) {
            if (value < 0) report.Add(name, "an unlock level cannot be negative");
        }
        for (std::size_t k = 0; k < s.FixedItemSpawnIdPerTotalSpawned.size(); ++k) {
            RequireItem(report, Path("fixed_item_spawn_id_per_total_spawned", k),
                        s.FixedItemSpawnIdPerTotalSpawned[k]);
        }
        const auto& curve = s.PlayerPuppyStartingExperienceRequiredForLevel;
        if (curve.empty()) {
            report.Add("player_puppy_starting_experience_required_for_level",
                       "needs the experience of at least one level");
        }
        for (std::size_t k = 0; k < curve.size(); ++k) {
            if (curve[k] <= 0) {
                report.Add(Path("player_puppy_starting_experience_required_for_level", k),
                           "a level needs more than 0 experience");
            }
        }
        // Levels past the end of the table repeat its last step: a falling step would make
        // them need less and less, down to nothing.
        if (curve.size() >= 2 && curve.back() > 0 && curve.back() < curve[curve.size() - 2]) {
            report.Add(
                Path("player_puppy_starting_experience_required_for_level", curve.size() - 1),
                "levels past the end of the table repeat its last step, so the last "
                "level cannot need less experience than the one before");
        }
        if (s.LevelUpReward.empty()) {
            report.Add("level_up_reward", "needs at least one reward (the first is given)");
        }
        for (std::size_t k = 0; k < s.LevelUpReward.size(); ++k) {
            RequireItem(report, Path("level_up_reward", k, "item_id"), s.LevelUpReward[k].ItemId);
        }
        if (!s.LevelUpReward.empty()) {
            CheckProductCanBeFreed(report, Path("level_up_reward", 0, "item_lock_status"),
                                   "every level-up gives", s.LevelUpReward[0].ItemId,
                                   s.LevelUpReward[0].ItemLockStatus);
        }
        RequirePerLevel(report, "coins_sell_value_by_level", s.CoinsSellValueByLevel.size());
        for (std::size_t k = 0; k < s.CoinsSellValueByLevel.size(); ++k) {
            if (s.CoinsSellValueByLevel[k] < 0) {
                report.Add(Path("coins_sell_value_by_level", k), "a sell price cannot be negative");
            }
        }
        RequirePerLevel(report, "merge_reward_by_level", s.MergeRewardByLevel.size());
        for (std::size_t k = 0; k < s.MergeRewardByLevel.size(); ++k) {
            if (s.MergeRewardByLevel[k] != 0) {
                RequireItem(report, Path("merge_reward_by_level", k), s.MergeRewardByLevel[k]);
            }
        }
        if (s.StartingField.size() != static_cast<std::size_t>(kBoardRows)) {
            report.Add("startingField", "has " + Count(s.StartingField.size(), "row", "rows") +
                                            "; the board has " + Num(kBoardRows) + " (" +
                                            Num(kBoardRows * kBoardColumns) + " panels)");
        }
        for (std::size_t r = 0; r < s.StartingField.size(); ++r) {
            const auto& row = s.StartingField[r];
            const std::string at = Path("startingField", r);
            if (row.size() != static_cast<std::size_t>(kBoardColumns)) {
                report.Add(at, "has " + Count(row.size(), "entry", "entries") +
                                   "; a board row has " + Num(kBoardColumns));
            }
            for (std::size_t col = 0; col < row.size(); ++col) {
                RequireItem(report, Path(at, col, "item_id"), row[col].ItemId);
            }
        }
    }

    void CheckPuppies() {
        Reporter report(problems_, warnings_, ContentFileNames::puppies);
        const Puppies& p = c_.puppies;
        if (p.PuppyAssetSetup.empty()) report.Add("puppyAssetSetup", "needs at least one puppy");
        for (std::size_t n = 0; n < p.PuppyAssetSetup.size(); ++n) {
            const auto& puppy = p.PuppyAssetSetup[n];
            const std::string at = Path("puppyAssetSetup", n);
            // FindPuppy uses the id as a position, so the ids have to count up from 0 in list
            // order.
            if (puppy.PuppyId != static_cast<std::int64_t>(n)) {
                report.Add(MemberPath(at, "puppy_id"), "puppy at position " +
                                                           Num(static_cast<std::int64_t>(n)) +
                                                           " has id " + Num(puppy.PuppyId));
            }
            if (puppy.PuppyHeadId < 0) {
                report.Add(MemberPath(at, "puppy_head_id"), "a picture index cannot be negative");
            }
            if (puppy.PuppyDescription.empty()) {
                report.Add(MemberPath(at, "puppy_description"), "needs a description term");
            }
            // Puts each JSON name next to its values, so that one loop covers the size and
            // position fields. The values are held as pointers to avoid copies, which works
            // because puppy refers into the content set for the whole step.
            const std::pair<const char*, const std::vector<float>*> vectors[] = {
                {"puppy_body_size", &puppy.PuppyBodySize},
                {"puppy_body_position", &puppy.PuppyBodyPosition},
                {"puppy_head_size", &puppy.PuppyHeadSize},
                {"puppy_head_position", &puppy.PuppyHeadPosition},
                {"puppy_eyes_size", &puppy.PuppyEyesSize},
                {"puppy_eyes_position", &puppy.PuppyEyesPosition},
                {"puppy_tail_size", &puppy.PuppyTailSize},
                {"puppy_tail_position", &puppy.PuppyTailPosition}};
            for (const auto& [name, values] : vectors) {
                if (values->size() != 2) {
                    report.Add(
                        MemberPath(at, name),
                        "needs 2 numbers, has " + Num(static_cast<std::int64_t>(values->size())));
                }
            }
        }
        if (p.PuppiesStartingOptions.empty()) {
            report.Add("puppiesStartingOptions", "onboarding needs at least one puppy to offer");
        }
        // A starting option is an id into puppyAssetSetup, so with 4 puppies the options may be 0
        // to 3.
        for (std::size_t k = 0; k < p.PuppiesStartingOptions.size(); ++k) {
            const auto id = p.PuppiesStartingOptions[k];
            if (id < 0 || id >= static_cast<std::int64_t>(p.PuppyAssetSetup.size())) {
                report.Add(Path("puppiesStartingOptions", k),
                           "puppy " + Num(id) + " is not in puppyAssetSetup");
            }
        }
        RequirePerLevel(report, "puppiesExperienceRewardPerItemBranchIdLevel",
                        p.PuppiesExperienceRewardPerItemBranchIdLevel.size());
        // Each type needs at least one set of rules; a second set for the same type is not
        // reported. CheckFixedItems later looks at the first Heart set only.
        for (QuestType type : {QuestType::Heart, QuestType::Body, QuestType::Mind}) {
            const auto found = std::find_if(
                p.PuppyInitialQuests.begin(), p.PuppyInitialQuests.end(),
                [type](const PuppyInitialQuest& quest) { return quest.QuestType == type; });
            if (found == p.PuppyInitialQuests.end()) {
                report.Add("puppyInitialQuests",
                           "has no " + std::string(EnumName(type)) + " quest rules");
            }
        }
        for (std::size_t q = 0; q < p.PuppyInitialQuests.size(); ++q) {
            CheckQuestRules(report, Path("puppyInitialQuests", q), p.PuppyInitialQuests[q]);
        }
    }

    void CheckQuestRules(Reporter& report, const std::string& at,
                         const PuppyInitialQuest& quest) const {
        if (quest.QuestType != QuestType::Heart && quest.QuestType != QuestType::Body &&
            quest.QuestType != QuestType::Mind) {
            report.Add(MemberPath(at, "puppy_quest_type"), "puppy quests are Heart, Body or Mind");
        }
        const auto percentage = quest.PuppyQuestItemsToGeneratePercentageSupportiveItems;
        if (percentage < 0 || percentage > 100) {
            report.Add(MemberPath(at, "puppy_quest_items_to_generate_percentage_supportive_items"),
                       "a percentage is from 0 to 100, not " + Num(percentage));
        }
        const std::string scriptedAt = MemberPath(at, "puppy_initial_quest_items_required");
        if (quest.PuppyInitialQuestItemsRequired.empty()) {
            report.Add(scriptedAt, "needs at least one scripted quest");
        }
        for (std::size_t k = 0; k < quest.PuppyInitialQuestItemsRequired.size(); ++k) {
            const auto& items = quest.PuppyInitialQuestItemsRequired[k];
            if (items.empty()) report.Add(Path(scriptedAt, k), "a quest needs at least one item");
            if (items.size() > kPuppyQuestSlots) {
                report.Add(Path(scriptedAt, k),
                           "asks for " + Num(static_cast<std::int64_t>(items.size())) +
                               " items, more than the " +
                               Num(static_cast<std::int64_t>(kPuppyQuestSlots)) +
                               " slots a quest shows");
            }
            for (std::size_t i = 0; i < items.size(); ++i) {
                RequireItem(report, Path(Path(scriptedAt, k), i), items[i]);
            }
        }
        const auto& entries = quest.PuppyQuestItemsToGenerate;
        const std::string genAt = MemberPath(at, "puppy_quest_items_to_generate");
        if (entries.size() < 3) {
            report.Add(genAt, "needs 2 main and at least 1 supportive branch, has " +
                                  Num(static_cast<std::int64_t>(entries.size())));
        }
        const std::size_t tiers =
            entries.empty() ? 0 : entries[0].BranchItemIdMinPer5_Levels.size();
        for (std::size_t e = 0; e < entries.size(); ++e) {
            const auto& entry = entries[e];
            const std::string entryAt = Path(genAt, e);
            if (!BranchExists(entry.BranchId)) {
                report.Add(MemberPath(entryAt, "branch_id"),
                           "branch " + Num(entry.BranchId) + " is not in list_merge_tree");
                continue;
            }
            const auto levels = static_cast<std::int64_t>(
                Branches()[static_cast<std::size_t>(entry.BranchId)].BranchItems.size());
            const auto& mins = entry.BranchItemIdMinPer5_Levels;
            const auto& maxs = entry.BranchItemIdMaxPer5_Levels;
            if (mins.empty() || mins.size() < tiers) {
                report.Add(MemberPath(entryAt, "branch_item_id_min_per_5_levels"),
                           "needs an entry for each of the " +
                               Num(static_cast<std::int64_t>(std::max<std::size_t>(tiers, 1))) +
                               " bands of the first branch");
            }
            if (maxs.size() < mins.size() || maxs.size() < tiers) {
                report.Add(MemberPath(entryAt, "branch_item_id_max_per_5_levels"),
                           "needs as many entries as the lowest levels");
            }
            for (std::size_t t = 0; t < std::min(mins.size(), maxs.size()); ++t) {
                if (mins[t] < 0 || mins[t] > maxs[t] || maxs[t] >= levels) {
                    report.Add(Path(MemberPath(entryAt, "branch_item_id_max_per_5_levels"), t),
                               "levels " + Num(mins[t]) + " to " + Num(maxs[t]) +
                                   " do not fit branch " + Num(entry.BranchId) + " (levels 0 to " +
                                   Num(levels - 1) + ")");
                }
            }
        }
    }

    void CheckMap() {
        Reporter report(problems_, warnings_, ContentFileNames::map);
        const Map& m = c_.map;
        RequirePerLevel(report, "map_experience_reward_per_branch_id_level",
                        m.MapExperienceRewardPerBranchIdLevel.size());
        if (m.MapArea.empty()) report.Add("mapArea", "the map needs at least one area");
        for (std::size_t a = 0; a < m.MapArea.size(); ++a) {
            const MapArea& area = m.MapArea[a];
            const std::string at = Path("mapArea", a);
            // FindMapArea uses the id as a position, so the area at position 3 has to carry id 3.
            // CheckBuilding holds buildings to the same rule for FindBuilding.
            if (area.MapAreaId != static_cast<std::int64_t>(a)) {
                report.Add(MemberPath(at, "map_area_id"), "area at position " +
                                                              Num(static_cast<std::int64_t>(a)) +
                                                              " has id " + Num(area.MapAreaId));
            }
            if (area.MapAreaTitle.empty()) {
                report.Add(MemberPath(at, "map_area_title"), "needs a title term");
            }
            if (area.MapAreaDescription.empty()) {
                report.Add(MemberPath(at, "map_area_description"), "needs a description term");
            }
            RequireItem(report, MemberPath(at, "clearance_reward"), area.ClearanceReward);
        }
        if (m.Buildings.empty()) report.Add("buildings", "the tool shed (building 0) is missing");
        for (std::size_t b = 0; b < m.Buildings.size(); ++b) CheckBuilding(report, b);
    }

    void CheckBuilding(Reporter& report, std::size_t b) const {
        const Building& building = c_.map.Buildings[b];
        const std::string at = Path("buildings", b);
        if (building.BuildingId != static_cast<std::int64_t>(b)) {
            report.Add(MemberPath(at, "building_id"), "building at position " +
                                                          Num(static_cast<std::int64_t>(b)) +
                                                          " has id " + Num(building.BuildingId));
        }
        if (building.BuildingName.empty()) {
            report.Add(MemberPath(at, "building_name"), "needs a name term");
        }
        if (building.BuildingMapAreaUnlock < 0 ||
            building.BuildingMapAreaUnlock >= static_cast<std::int64_t>(c_.map.MapArea.size())) {
            report.Add(MemberPath(at, "building_map_area_unlock"),
                       "area " + Num(building.BuildingMapAreaUnlock) + " is not in mapArea");
        }
        if (building.BuildingMapAreaNodeUnlock < 0) {
            report.Add(MemberPath(at, "building_map_area_node_unlock"),
                       "a node id cannot be negative");
        }
        if (building.SpawnEnergyCost < 0) {
            report.Add(MemberPath(at, "spawn_energy_cost"), "an energy cost cannot be negative");
        }
        // The number of level settings is the measure for the other lists of the building, which
        // hold one entry for each level.
        const std::size_t levels = building.LevelSettings.size();
        if (levels == 0) report.Add(MemberPath(at, "levelSettings"), "needs at least one level");
        // Asks for an exact match, unlike RequirePerLevel: with 4 level settings, 5 cooldowns are
        // reported just as 3 are.
        const auto perLevel = [&](const char* name, const std::vector<std::int32_t>& list) {
            if (list.size() != levels) {
                report.Add(MemberPath(at, name), "has " + Count(list.size(), "entry", "entries") +
                                                     " for " + Count(levels, "level", "levels"));
            }
        };
        perLevel("cooldown_time_in_seconds", building.CooldownTimeInSeconds);
        perLevel("inventory_slots", building.InventorySlots);
        // Follows the list's own size, so entries are judged even where their number does not
        // match the levels.
        for (std::size_t l = 0; l < building.CooldownTimeInSeconds.size(); ++l) {
            if (building.CooldownTimeInSeconds[l] <= 0) {
                report.Add(Path(MemberPath(at, "cooldown_time_in_seconds"), l),
                           "a refresh period must be above 0 seconds");
            }
        }
        // Slots may stay equal or grow from level to level: 4, 4, 6 passes, while 4, 3 is reported
        // at index 1. The l > 0 test has to come before the look back, since the first level has
        // none before it.
        for (std::size_t l = 0; l < building.InventorySlots.size(); ++l) {
            const auto slots = building.InventorySlots[l];
            if (slots < 0 || (l > 0 && slots < building.InventorySlots[l - 1])) {
                report.Add(Path(MemberPath(at, "inventory_slots"), l),
                           "slots cannot be negative or fewer than at the level before");
            }
        }
        for (std::size_t l = 0; l < levels; ++l) {
            const LevelSetting& level = building.LevelSettings[l];
            const std::string levelAt = Path(MemberPath(at, "levelSettings"), l);
            const std::string productsAt = MemberPath(levelAt, "itemPossibilities");
            if (level.ItemPossibilities.empty())
                report.Add(productsAt, "needs at least one product");
            // The same rule of 100 as in CheckSpawnTable, applied to each level by itself. A level
            // without products is left out of the total test, because it already has its own
            // message.
            std::int64_t sum = 0;
            for (std::size_t k = 0; k < level.ItemPossibilities.size(); ++k) {
                const auto& product = level.ItemPossibilities[k];
                RequireItem(report, Path(productsAt, k, "item_id"), product.ItemId);
                if (product.SpawnChance < 0) {
                    report.Add(Path(productsAt, k, "spawn_chance"), "a chance cannot be negative");
                }
                sum += product.SpawnChance;
            }
            if (!level.ItemPossibilities.empty() && sum != 100) {
                report.Add(productsAt, "the chances add up to " + Num(sum) + ", not 100");
            }
            if (level.CostToUnlock < 0) {
                report.Add(MemberPath(levelAt, "costToUnlock"), "a price cannot be negative");
            }
            if (level.GemCostToUnlock < 0) {
                report.Add(MemberPath(levelAt, "gemCostToUnlock"), "a price cannot be negative");
            }
        }
    }

    void CheckStore() {
        Reporter report(problems_, warnings_, ContentFileNames::store);
        const StoreSettings& s = c_.storeSettings;
        if (s.DailyEnergyAdsMaxCount < 0) {
            report.Add("daily_energy_ads_max_count", "cannot be negative");
        }
        if (s.DailyEnergyAdsEnergyAmount < 0) {
            report.Add("daily_energy_ads_energy_amount", "cannot be negative");
        }
        bool hasGems = false;
        bool hasCoins = false;
        // Declared outside the loop over the groups, so a product id has to be unique in the whole
        // store and not just within its group.
        std::set<std::string> references;
        for (std::size_t g = 0; g < s.StoreIapPurchaseOptions.size(); ++g) {
            const auto& group = s.StoreIapPurchaseOptions[g];
            const std::string at = Path("store_iap_purchase_options", g);
            if (group.StorePurchaseOptionType == ShopOptionType::Gems) hasGems = true;
            if (group.StorePurchaseOptionType == ShopOptionType::Coins) hasCoins = true;
            if (group.StorePurchaseOptionType != ShopOptionType::Gems &&
                group.StorePurchaseOptionType != ShopOptionType::Coins) {
                report.Add(MemberPath(at, "store_purchase_option_type"),
                           "in-app groups give Gems or Coins");
            }
            for (std::size_t k = 0; k < group.StorePurchaseOptions.size(); ++k) {
                const auto& product = group.StorePurchaseOptions[k];
                const std::string productAt = Path(MemberPath(at, "store_purchase_options"), k);
                // insert gives false for an id already in the set, so the message lands on the
                // second use. Empty ids are kept out of the set; otherwise two products without an
                // id would also be reported as a repeat.
                if (product.StorePurchaseAndroidReference.empty()) {
                    report.Add(MemberPath(productAt, "store_purchase_android_reference"),
                               "a product needs its id");
                } else if (!references.insert(product.StorePurchaseAndroidReference).second) {
                    report.Add(MemberPath(productAt, "store_purchase_android_reference"),
                               "product id \"" + product.StorePurchaseAndroidReference +
                                   "\" is used twice");
                }
                if (product.StorePurchaseReward <= 0) {
                    report.Add(MemberPath(productAt, "store_purchase_reward"),
                               "a product must give more than 0");
                }
            }
        }
        // One group of each kind is enough, wherever it stands in the list, and several groups of
        // the same kind are accepted.
        if (!hasGems) report.Warn("store_iap_purchase_options", "has no Gems group");
        if (!hasCoins) report.Warn("store_iap_purchase_options", "has no Coins group");
        for (std::size_t d = 0; d < s.DailyShopOffers.size(); ++d) {
            const auto& offer = s.DailyShopOffers[d];
            const std::string at = Path("daily_shop_offers", d);
            if (offer.DailyShopMaxItemCount < 1) {
                report.Add(MemberPath(at, "daily_shop_max_item_count"),
                           "must be at least 1 (an offer with 0 is redrawn without end)");
            }
            const std::string optionsAt = MemberPath(at, "daily_shop_item_options");
            if (offer.DailyShopItemOptions.empty())
                report.Add(optionsAt, "needs at least one item");
            // The chance of a gem price is judged for each option by itself, so unlike spawn
            // chances these need not add up to 100. Prices of 0 pass.
            for (std::size_t k = 0; k < offer.DailyShopItemOptions.size(); ++k) {
                const auto& option = offer.DailyShopItemOptions[k];
                RequireItem(report, Path(optionsAt, k, "item_id"), option.ItemId);
                if (option.GemsChance < 0 || option.GemsChance > 100) {
                    report.Add(Path(optionsAt, k, "gems_chance"), "a percentage is from 0 to 100");
                }
                if (option.ItemPriceCoins < 0 || option.ItemPriceGems < 0) {
                    report.Add(Path(optionsAt, k), "a price cannot be negative");
                }
            }
        }
        if (s.SpinningWheel.empty()) report.Add("spinning_wheel", "the wheel needs segments");
        // The wheel needs one segment with a chance above 0, but no fixed total: chances of 5, 0
        // and 20 are accepted.
        bool positive = false;
        for (std::size_t w = 0; w < s.SpinningWheel.size(); ++w) {
            const auto& segment = s.SpinningWheel[w];
            const std::string at = Path("spinning_wheel", w);
            if (segment.Chance < 0)
                report.Add(MemberPath(at, "chance"), "a chance cannot be negative");
            if (segment.Chance > 0) positive = true;
            if (segment.Options.empty())
                report.Add(MemberPath(at, "options"), "needs at least one item");
            for (std::size_t k = 0; k < segment.Options.size(); ++k) {
                RequireItem(report, Path(MemberPath(at, "options"), k, "item_id"),
                            segment.Options[k].ItemId);
            }
        }
        // An empty wheel already has its own message, so this one is kept for a wheel whose
        // segments are there but cannot be drawn.
        if (!s.SpinningWheel.empty() && !positive) {
            report.Add("spinning_wheel", "every segment has chance 0; the wheel cannot pick one");
        }
    }

    // The items the game names by number.
    void CheckFixedItems() {
        Reporter items(problems_, warnings_, ContentFileNames::mergeItems);
        // The use goes into the message, so a designer can see why the item cannot be dropped. An
        // id added here becomes required in each content set that is checked.
        const struct {
            int id;
            const char* use;
        } fixed[] = {{0, "the replacement of unknown starting items"},
                     {1, "the first tutorial merge"},
                     {2, "the second tutorial merge"},
                     {3, "the tutorial's generator"},
                     {10, "the first heart quest"},
                     {115, "the second starting inventory item"},
                     {119, "the experience picture"},
                     {132, "the first starting inventory item"},
                     {140, "the piggy bank"}};
        // Records a gap instead of returning at once, so that the loop lists each absent item. The
        // steps after the return index Items() with 1, 2 and 3 directly and would read past a
        // shorter list.
        bool allThere = true;
        for (const auto& f : fixed) {
            if (!ItemExists(f.id)) {
                items.Add("mergeItems", "item " + Num(f.id) + " (" + f.use + ") is missing");
                allThere = false;
            }
        }
        Reporter tree(problems_, warnings_, ContentFileNames::mergeTree);
        // Nothing further down indexes branch 14, so its absence is reported without stopping the
        // rest.
        if (!BranchExists(14))
            tree.Add("mergeTree", "branch 14 (the one without merge rewards) is missing");
        if (!allThere) return;

        const MergeItem& one = Items()[1];
        const MergeItem& two = Items()[2];
        const MergeItem& three = Items()[3];
        // Levels are compared by their difference, so the three items may sit anywhere in the
        // branch: levels 0, 1, 2 pass, and so do 4, 5, 6.
        if (one.BranchId != two.BranchId || two.BranchId != three.BranchId ||
            two.BranchItemId != one.BranchItemId + 1 ||
            three.BranchItemId != two.BranchItemId + 1) {
            items.Add("mergeItems[1]",
                      "items 1, 2 and 3 must be consecutive levels of one branch (the tutorial "
                      "merges 1 + 1 into 2 and 2 + 2 into 3)");
        }
        if (!three.ItemSpawn) {
            items.Add("mergeItems[3].item_spawn",
                      "item 3 must be a generator (the tutorial taps it)");
        } else {
            // The tutorial expects an unlocked item 10 from the first tap.
            const auto& fixedSpawns = c_.mergeSettings.FixedItemSpawnIdPerTotalSpawned;
            // With a fixed list, its entry 0 decides the first spawn. Without one the product
            // table decides by chance, so item 10 is certain only if each product is item 10. An
            // empty table passes this test, because all_of is true for no elements;
            // CheckSpawnTable reports it instead.
            const bool firstIsTen =
                fixedSpawns.empty()
                    ? std::all_of(three.ItemSpawnItems.begin(), three.ItemSpawnItems.end(),
                                  [](const Item& i) { return i.ItemId == 10; })
                    : fixedSpawns[0] == 10;
            if (!firstIsTen) {
                Reporter settings(problems_, warnings_, ContentFileNames::mergeSettings);
                settings.Add("fixed_item_spawn_id_per_total_spawned",
                             "the first spawn must be item 10 (the tutorial's first quest item)");
            }
            // Each product is tested, also when the fixed list decides the first spawn.
            for (std::size_t k = 0; k < three.ItemSpawnItems.size(); ++k) {
                if (three.ItemSpawnItems[k].ItemLockStatus != ItemLockStatus::Unlocked) {
                    items.Add(Path("mergeItems[3].item_spawn_items", k, "item_lock_status"),
                              "the tutorial's generator must spawn Unlocked items");
                }
            }
        }
        const auto& quests = c_.puppies.PuppyInitialQuests;
        // Takes the first Heart entry. If there is none, CheckPuppies has already reported it and
        // the test below is skipped.
        const auto heart = std::find_if(
            quests.begin(), quests.end(),
            [](const PuppyInitialQuest& q) { return q.QuestType == QuestType::Heart; });
        // Emptiness is tested before element 0 is read. The comparison is with a whole list, so a
        // quest for items 10 and 11 fails just as a quest for another item does.
        if (heart != quests.end() &&
            (heart->PuppyInitialQuestItemsRequired.empty() ||
             heart->PuppyInitialQuestItemsRequired[0] != std::vector<std::int32_t>{10})) {
            Reporter puppies(problems_, warnings_, ContentFileNames::puppies);
            puppies.Add(
                Path("puppyInitialQuests", static_cast<std::size_t>(heart - quests.begin()),
                     "puppy_initial_quest_items_required"),
                "the first heart quest must ask for item 10 alone (the tutorial hands it in)");
        }
        // Has to come after the allThere test, because it indexes items 2 and 3 without a check of
        // its own.
        CheckTutorialBoard();
    }

    void CheckTutorialBoard() {
        Reporter report(problems_, warnings_, ContentFileNames::mergeSettings);
        // The pieces are counted over the whole board without regard to their places. The lock
        // status is part of the match: an item 1 under a cobweb does not count towards the two
        // that are needed.
        int unlockedOnes = 0;
        int cobwebTwos = 0;
        for (const auto& row : c_.mergeSettings.StartingField) {
            for (const auto& entry : row) {
                if (entry.ItemId == 1 && entry.ItemLockStatus == ItemLockStatus::Unlocked)
                    ++unlockedOnes;
                if (entry.ItemId == 2 && entry.ItemLockStatus == ItemLockStatus::Cobweb)
                    ++cobwebTwos;
            }
        }
        if (unlockedOnes < 2 || cobwebTwos < 1) {
            report.Add(
                "startingField",
                "the tutorial needs two Unlocked item 1 and a Cobweb item 2 on the board (has " +
                    Num(unlockedOnes) + " and " + Num(cobwebTwos) + ")");
        }
        const auto& rewards = c_.mergeSettings.MergeRewardByLevel;
        // Merging 1 + 1 makes item 2 and merging 2 + 2 makes item 3, so the reward at the level of
        // each result has to be 0. If item 2 has level 1, this reads entry 1 of
        // merge_reward_by_level. max keeps a negative level from becoming a huge index, and a list
        // that is too short is left to RequirePerLevel.
        for (int id : {2, 3}) {
            const auto level = static_cast<std::size_t>(
                std::max(0, Items()[static_cast<std::size_t>(id)].BranchItemId));
            if (level < rewards.size() && rewards[level] != 0) {
                report.Add(Path("merge_reward_by_level", level),
                           "the tutorial merges into item " + Num(id) +
                               " must give no reward (the board is full)");
            }
        }
    }

    // Borrowed from the caller and only read; the two lists after it gather the findings until Run
    // hands them over.
    const ContentSet& c_;
    std::vector<ContentProblem> problems_;
    std::vector<ContentProblem> warnings_;
};

// Pads to at least two digits: 3 gives 03, 12 stays 12 and 115 keeps its three digits. The buffer
// holds any 64-bit number with its sign and the closing zero.
std::string TwoDigits(std::int64_t value) {
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, "%02lld", static_cast<long long>(value));
    return buffer;
}

// A flat JSON object of texts, or the problem with it.
std::optional<std::map<std::string, std::string>> ReadTermFile(
    const std::filesystem::path& path, std::vector<ContentProblem>& problems) {
    const std::string name = path.filename().string();
    const auto text = engine::Files::ReadText(path);
    if (!text) {
        problems.push_back({name, "", "cannot read " + path.string()});
        return std::nullopt;
    }
    // A failure goes to the caller's list and the function returns nullopt, so the caller can tell
    // a file that failed from one that simply holds no terms.
    auto terms = ParseJsonRecord<std::map<std::string, std::string>>(*text, name);
    if (!terms.Ok()) {
        problems.push_back(terms.Error());
        return std::nullopt;
    }
    return std::move(terms).Value();
}

}  // namespace

// Gives both lists from one run. CheckContent and ContentWarnings each make a complete run and
// keep one of the lists, so this is the cheaper call when both are wanted.
ContentCheckResult CheckContentWithWarnings(const ContentSet& content) {
    return ContentChecker(content).Run();
}

std::vector<ContentProblem> CheckContent(const ContentSet& content) {
    return ContentChecker(content).Run().problems;
}

std::vector<ContentProblem> ContentWarnings(const ContentSet& content) {
    return ContentChecker(content).Run().warnings;
}

std::vector<ContentProblem> CheckContentFolder(const std::filesystem::path& folder) {
    ContentFolder read = ReadContentFolder(folder);
    // Reading problems end the check, because the parts refer to each other's ids and a part that
    // did not load could make good ids look unknown. Warnings are not part of the result.
    if (!read.problems.empty()) return std::move(read.problems);
    return CheckContent(read.set);
}

// Lists the text keys the content asks for, spelled as the language files have to spell them. An
// item's key comes from its branch and level and not from its id: branch 3, level 7 asks for
// MERGEITEMS/b03_i07_title, so moving an item within the tree changes the term it needs. A key
// used by two entries is listed twice.
std::vector<std::string> ContentTerms(const ContentSet& content) {
    std::vector<std::string> terms;
    for (const MergeItem& item : content.mergeItems.MergeItemsData) {
        terms.push_back("MERGEITEMS/b" + TwoDigits(item.BranchId) + "_i" +
                        TwoDigits(item.BranchItemId) + "_title");
    }
    for (const auto& branch : content.mergeTree.MergeTreeData) {
        terms.push_back("MERGETREE/" + branch.BranchName);
    }
    for (const auto& puppy : content.puppies.PuppyAssetSetup) {
        terms.push_back("PUPPIES/" + puppy.PuppyDescription);
    }
    for (const auto& area : content.map.MapArea) {
        terms.push_back("MAP/" + area.MapAreaTitle);
        terms.push_back("MAP/" + area.MapAreaDescription);
    }
    for (const auto& building : content.map.Buildings) {
        terms.push_back("MAP/" + building.BuildingName);
    }
    return terms;
}

// Looks from the content to the terms, so terms the content does not ask for are accepted. An
// absent term and an empty one get different messages, and languageFile serves only as the file
// name in them.
std::vector<ContentProblem> CheckTerms(const ContentSet& content,
                                       const std::map<std::string, std::string>& terms,
                                       const std::string& languageFile) {
    std::vector<ContentProblem> problems;
    for (const std::string& term : ContentTerms(content)) {
        const auto found = terms.find(term);
        if (found == terms.end()) {
            problems.push_back({languageFile, term, "the term is missing"});
        } else if (found->second.empty()) {
            problems.push_back({languageFile, term, "the term has no text"});
        }
    }
    return problems;
}

namespace {

struct LanguageEntry {
    std::string code;
    std::string name;
};
// The shape of languages.json: an object whose languages member lists the entries.
struct LanguageList {
    std::vector<LanguageEntry> languages;
};

void ReadJson(JsonObjectReader& reader, LanguageEntry& entry) {
    reader.Read("code", entry.code);
    reader.Read("name", entry.name);
}
void ReadJson(JsonObjectReader& reader, LanguageList& list) {
    reader.Read("languages", list.languages);
}

}  // namespace

std::vector<ContentProblem> CheckLocalizationFolder(const ContentSet& content,
                                                    const std::filesystem::path& folder,
                                                    const std::vector<std::string>& moreTerms) {
    std::vector<ContentProblem> problems;
    const auto listText = engine::Files::ReadText(folder / "languages.json");
    if (!listText) {
        problems.push_back(
            {"languages.json", "", "cannot read " + (folder / "languages.json").string()});
        return problems;
    }
    const auto list = ParseJsonRecord<LanguageList>(*listText, "languages.json");
    if (!list.Ok()) {
        problems.push_back(list.Error());
        return problems;
    }
    if (list.Value().languages.empty()) {
        problems.push_back({"languages.json", "languages", "lists no language"});
    }
    for (const LanguageEntry& language : list.Value().languages) {
        std::map<std::string, std::string> terms;
        bool read = true;
        for (const auto& path : engine::Localization::TableFiles(folder, language.code)) {
            auto part = ReadTermFile(path, problems);
            if (!part) {
                read = false;
                continue;
            }
            terms.merge(*part);
        }
        if (!read) continue;
        auto missing = CheckTerms(content, terms, language.code + ".json");
        problems.insert(problems.end(), missing.begin(), missing.end());
        for (const std::string& term : moreTerms) {
            const auto found = terms.find(term);
            if (found == terms.end() || found->second.empty()) {
                problems.push_back(
                    {language.code + ".json", term,
                     found == terms.end() ? "the term is missing" : "the term has no text"});
            }
        }
    }
    return problems;
}

std::vector<ContentProblem> CheckItemPictures(const ContentSet& content,
                                              const std::set<std::string>& pictureNames,
                                              const std::string& manifestName) {
    std::vector<ContentProblem> problems;
    for (const MergeItem& item : content.mergeItems.MergeItemsData) {
        // Has to be spelled like ItemPictureName in the catalogue lookups, where item 12 has the
        // picture item_12; a change to one needs the same change in the other.
        const std::string name = "item_" + std::to_string(item.ItemId);
        if (pictureNames.count(name) == 0) {
            problems.push_back(
                {manifestName, name, "item " + std::to_string(item.ItemId) + " has no picture"});
        }
    }
    return problems;
}

namespace {

// glyph, png and svg are alternative sources of a picture, and CheckPicturesFolder wants exactly
// one of them filled. tile is not counted among them.
struct PictureEntry {
    std::string glyph;
    std::string png;
    std::string svg;
    std::string tile;
};
// The map's key is the picture name, which is what CheckItemPictures looks for.
struct PictureManifest {
    std::map<std::string, PictureEntry> pictures;
};
void ReadJson(JsonObjectReader& reader, PictureEntry& entry) {
    reader.Read("glyph", entry.glyph);
    reader.Read("png", entry.png);
    reader.Read("svg", entry.svg);
    reader.Read("tile", entry.tile);
}
void ReadJson(JsonObjectReader& reader, PictureManifest& manifest) {
    reader.Read("pictures", manifest.pictures);
}

}  // namespace

std::vector<ContentProblem> CheckPicturesFolder(const ContentSet& content,
                                                const std::filesystem::path& folder) {
    std::vector<ContentProblem> problems;
    std::set<std::string> names;
    std::error_code error;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    }
    if (error) {
        problems.push_back({folder.string(), "", "cannot list the folder: " + error.message()});
        return problems;
    }
    std::sort(files.begin(), files.end());
    for (const auto& path : files) {
        const std::string file = path.filename().string();
        const auto text = engine::Files::ReadText(path);
        if (!text) {
            problems.push_back({file, "", "cannot read " + path.string()});
            continue;
        }
        const auto manifest = ParseJsonRecord<PictureManifest>(*text, file);
        if (!manifest.Ok()) {
            problems.push_back(manifest.Error());
            continue;
        }
        for (const auto& [name, picture] : manifest.Value().pictures) {
            const int files = int(!picture.png.empty()) + int(!picture.svg.empty());
            if (files > 1 || (files == 0 && picture.glyph.empty())) {
                problems.push_back({file, "pictures." + name,
                                    "a picture is a glyph, a png or an svg (a file may keep a "
                                    "glyph as its fallback)"});
            }
            names.insert(name);
        }
    }
    auto missing = CheckItemPictures(content, names, folder.filename().string());
    problems.insert(problems.end(), missing.begin(), missing.end());
    return problems;
}

}  // namespace wagtide
