#pragma once

#include <string>

namespace engine {
class Random;
}

namespace wagtide {

class JsonPlayerDataManager;

// The player's recovery id: the decimal text of a random whole number below 2000000, kept in
// the save once made and never changed afterwards.
inline constexpr int kRecoveryIdLimit = 2000000;

// The saved recovery id; a record without one first gets a new one, saved at once.
std::string EnsureRecoveryId(JsonPlayerDataManager& jsonPlayerDataManager, engine::Random& random);

}  // namespace wagtide
