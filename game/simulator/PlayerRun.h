#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace wagtide {

// One play session of a simulated player: what the bot did and how its energy went.
struct SessionRecord {
    int day = 0;
    // Play time before the session started (sum of the earlier sessions' lengths).
    double playSecondsBefore = 0.0;
    double lengthSeconds = 0.0;
    int merges = 0;
    int spawns = 0;
    int consumed = 0;
    int claims = 0;
    int handIns = 0;
    int questsCompleted = 0;
    int collected = 0;
    int queued = 0;
    int sold = 0;
    int energyBought = 0;
    int mapNodes = 0;
    int areaRewards = 0;
    int shedUpgrades = 0;
    int wheelSpins = 0;
    int adsWatched = 0;
    // Items put into the bag and taken out of it.
    int parked = 0;
    int unparked = 0;
    int bagSlotsBought = 0;
    // Seconds spent watching an advertisement, a node's restoration or an area's introduction.
    double watchingSeconds = 0.0;
    // Seconds the bot waited only because it had too little energy for any generator.
    double starvedSeconds = 0.0;
    // Seconds the bot had no move at all (energy, recharging generators or a full board).
    double idleSeconds = 0.0;
    // Of those, seconds on a full board with nothing to merge or sell.
    double fullBoardSeconds = 0.0;
    // Energy at the start of each minute of the session.
    std::vector<int> energyByMinute;
    int levelAtEnd = 0;

    // A session in which nothing moved the game on (no merge, spawn, hand-in, collection,
    // payout, claim, spin, advertisement or move into or out of the bag).
    bool NoProgress() const {
        return merges + spawns + consumed + claims + handIns + questsCompleted + collected +
                   queued + energyBought + mapNodes + areaRewards + shedUpgrades + wheelSpins +
                   adsWatched + parked + unparked + bagSlotsBought ==
               0;
    }
};

// Earnings and spendings of one game day.
struct DayTotals {
    int day = 0;
    long coinsEarned = 0, coinsSpent = 0;
    long gemsEarned = 0, gemsSpent = 0;
    long energyEarned = 0, energySpent = 0;
    int quests = 0;
    int mapNodes = 0;
    // What the player could have done that day: the puppy quests shown and the map nodes open
    // at some moment of it (those done plus those still open at its end).
    int questsOnOffer = 0;
    int mapNodesOnOffer = 0;
};

// A level reached: after how much play and on which day.
struct LevelReached {
    int level = 0;
    double playSeconds = 0.0;
    int day = 0;
};

// A session in which the bot could make no progress, with the saved data folder that shows it.
struct DeadEnd {
    int day = 0;
    int session = 0;
    std::string saveFolder;
    std::string reason;
};

// Everything one simulated player reports.
struct PlayerRun {
    std::uint64_t seed = 0;
    int days = 0;
    int levelAtEnd = 0;
    double playSeconds = 0.0;
    double gameSeconds = 0.0;
    double cpuSeconds = 0.0;
    std::vector<LevelReached> levels;
    std::vector<SessionRecord> sessions;
    std::vector<DayTotals> dayTotals;
    std::vector<DeadEnd> deadEnds;
    // Feature name -> first day (from 0) it was open to the player.
    std::map<std::string, int> featureUnlockDay;
    std::string error;

    // Play seconds at which the player first stood at `level`, if it did.
    std::optional<double> PlaySecondsToLevel(int level) const;
    std::optional<int> DayOfLevel(int level) const;
    // The level at a play time.
    int LevelAtPlaySeconds(double playSeconds) const;
};

std::string PlayerRunToJson(const PlayerRun& run);
// False (with the reason) when the text is no player run.
bool PlayerRunFromJson(const std::string& text, PlayerRun& run, std::string& error);

}  // namespace wagtide
