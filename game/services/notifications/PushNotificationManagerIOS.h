/*
 * Offers the same loading call as the Android half, so the owner can load both without asking
 * which platform it runs on. The pointers are borrowed and merely stored, not dereferenced, so
 * null is accepted and a second load simply overwrites the first. The schedule and request methods
 * have empty bodies.
 */
#pragma once

#include <string>

namespace wagtide {

class GameData;
class JsonPlayerData;
class JsonPlayerDataManager;

// The iOS counterpart of the reminders: it keeps the references and schedules nothing.
class PushNotificationManagerIOS {
  public:
    std::string energyIdentifier = "energy";
    std::string sixHoursIdentifier = "sixHours";
    std::string twentyFourHoursIdentifier = "twentyFourHours";

    void LoadNotificationData(GameData* gameData, JsonPlayerData* jsonPlayerData,
                              JsonPlayerDataManager* jsonPlayerDataManager) {
        gameData_ = gameData;
        jsonPlayerData_ = jsonPlayerData;
        jsonPlayerDataManager_ = jsonPlayerDataManager;
    }
    void ScheduleEnergyNotification() {}
    void ScheduleSixHoursNotification() {}
    void ScheduleTwentyFourHoursNotification() {}
    void StartPushNotificationRequest() {}

  private:
    GameData* gameData_ = nullptr;
    JsonPlayerData* jsonPlayerData_ = nullptr;
    JsonPlayerDataManager* jsonPlayerDataManager_ = nullptr;
};

}  // namespace wagtide
