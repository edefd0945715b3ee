/*
 * Returns the saved recovery id, first storing a new random one when it is missing or empty.
 */
#include "game/services/RecoveryId.h"

#include "engine/core/Random.h"
#include "game/save/JsonPlayerData.h"
#include "game/save/JsonPlayerDataManager.h"

namespace wagtide {

std::string EnsureRecoveryId(JsonPlayerDataManager& jsonPlayerDataManager, engine::Random& random) {
    const JsonPlayerData& record = jsonPlayerDataManager.GetJsonPlayerData();
    if (!record.UserRecovery || record.UserRecovery->empty())
        jsonPlayerDataManager.SetRecoveryId(std::to_string(random.Range(0, kRecoveryIdLimit)));
    // The record is a reference, so an id stored just above can be read here.
    return record.UserRecovery.value_or("");
}

}  // namespace wagtide
