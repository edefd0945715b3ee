#pragma once

#include <cstdint>
#include <string>

#include "game/save/JsonPlayerData.h"

namespace wagtide {

// The number of tutorial steps; one flag each.
inline constexpr int kTutorialStepCount = 20;

// The record of a player with no save: terms not accepted, first launch, energy 100, volumes
// 1 / 0.4 / 0.4, every tutorial step open, all lists empty.
JsonPlayerData MakeNewPlayerData(std::int64_t now, int recoveryId, std::string language);

// Old saves lack lists that later versions added: absent buildings, level-up reward flags and
// map areas become empty lists, absent tutorial flags become one open flag per step. Nothing
// else is repaired.
void RepairOldPlayerData(JsonPlayerData& record);

}  // namespace wagtide
