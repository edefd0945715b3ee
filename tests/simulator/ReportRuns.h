#pragma once

#include <vector>

#include "game/simulator/PlayerRun.h"

namespace wagtide::testing {

// Four players over three days: three that played (one stuck on day 1) and one whose worker
// died. Level 1 comes after 1, 2 and 3 minutes of play; level 3 only for two of them.
inline std::vector<PlayerRun> ReportRuns() {
    std::vector<PlayerRun> runs;
    for (int i = 0; i < 3; ++i) {
        PlayerRun run;
        run.seed = 40 + static_cast<std::uint64_t>(i);
        run.days = 3;
        run.playSeconds = 1800.0 + 300.0 * i;
        run.gameSeconds = 3 * 86400.0;
        run.cpuSeconds = 0.5;
        run.levels.push_back({1, 60.0 * (i + 1), 0});
        run.levels.push_back({2, 400.0 + 60.0 * i, 0});
        if (i < 2) run.levels.push_back({3, 900.0 + 100.0 * i, 1});
        run.levelAtEnd = i < 2 ? 3 : 2;
        for (int day = 0; day < 3; ++day) {
            for (int s = 0; s < 2; ++s) {
                SessionRecord session;
                session.day = day;
                session.lengthSeconds = 300;
                session.merges = 10;
                session.starvedSeconds = 30.0 * s;
                for (int m = 0; m < 5; ++m) session.energyByMinute.push_back(100 - 10 * m - i);
                run.sessions.push_back(session);
            }
            DayTotals totals;
            totals.day = day;
            totals.coinsEarned = 10 * (i + 1) * (day + 1);
            totals.coinsSpent = 5 * day;
            totals.gemsEarned = 3 + i;
            totals.gemsSpent = day;
            totals.energyEarned = 400;
            totals.energySpent = 380;
            totals.quests = 2 + day;
            totals.mapNodes = i;
            totals.questsOnOffer = totals.quests + 3;
            totals.mapNodesOnOffer = i + 1 + day;
            run.dayTotals.push_back(totals);
        }
        run.featureUnlockDay = {{"map", 0}, {"store", 0}, {"inventory", 1}};
        if (i == 0) run.featureUnlockDay["tool shed"] = 2;
        if (i == 1) run.deadEnds.push_back({1, 3, "/saves/seed-41-day-1", "no merge possible"});
        runs.push_back(run);
    }
    PlayerRun failed;
    failed.seed = 43;
    failed.days = 3;
    failed.error = "the worker died of signal 11";
    runs.push_back(failed);
    return runs;
}

}  // namespace wagtide::testing
