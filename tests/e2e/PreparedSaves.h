#pragma once

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "e2e/GameProcess.h"
#include "e2e/ScriptActions.h"

namespace e2e {

// A new game played to its board once (offline), then its save as a starting point for a test.
// Discarded (is_discarded()) when the first start failed; `log` tells why.
inline nlohmann::json NewGameSave(const std::filesystem::path& folder, std::string& log) {
    using namespace actions;
    GameRun first =
        RunGame(folder,
                nlohmann::json::array({Tap("AcceptTermsButton"), Tap("OnboardingStartButton"),
                                       Tap("OnboardingConfirmButton"), Tap("OnboardingDoneButton"),
                                       Wait(2), Quit()}),
                {"--server", "http://127.0.0.1:9/"});
    log = first.log;
    if (first.exitCode != 0) return nlohmann::json::value_t::discarded;
    return ReadSave(folder);
}

// Hands the player what the map's first node wants: two tennis balls on panels 44 and 45 (and no
// other), the level the map needs and the first area's introduction read.
inline void PrepareFirstMapNode(nlohmann::json& save) {
    save["playerCurrentLevel"] = 2;
    for (auto& item : save["playerMergeItems"]) {
        if (item["ItemId"] == 11) item["ItemId"] = 96;
        if (item["PanelId"] == 44 || item["PanelId"] == 45) {
            item["ItemId"] = 11;
            item["ItemLockStatus"] = 2;
        }
    }
    save["playerMapAreas"][0]["mapIntroductionRead"] = true;
}

inline void WriteSave(const std::filesystem::path& folder, const nlohmann::json& save) {
    std::ofstream(folder / "data" / "JsonFiles" / "playerData") << save.dump();
}

}  // namespace e2e
