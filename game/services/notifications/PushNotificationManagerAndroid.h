#pragma once

#include <cstdint>
#include <string>

#include "engine/services/Notifications.h"

namespace wagtide {

class GameData;
class JsonPlayerData;
class JsonPlayerDataManager;

// Schedules the game's reminders through the platform's local notifications service: the
// phone's scheduler on Android, the desktop's list in the data folder on the desktop build.
// Each kind of reminder is kept once: scheduling one cancels the one scheduled before it.
class PushNotificationManagerAndroid {
  public:
    static constexpr const char* kChannelId = "default_channel";
    static constexpr const char* kSmallIcon = "app_icon_small";
    static constexpr std::int64_t kEnergyNearlyFullWait = 3600;
    static constexpr std::int64_t kSixHours = 6 * 3600;
    // The long-inactivity reminder comes a little before a full day.
    static constexpr std::int64_t kLongInactivity = 23 * 3600;
    static constexpr int kFullEnergy = 100;
    static constexpr int kNearlyFullEnergy = 80;

    explicit PushNotificationManagerAndroid(engine::NotificationService& service);

    engine::NotificationChannel defaultNotificationChannel{kChannelId, "Default Channel",
                                                           "For generic notifications",
                                                           engine::NotificationImportance::Default};
    int energyReplenishedIdentifier = 0;
    int sixHoursInactivityIdentifier = 1;
    int twentyFourHoursInactivityIdentifier = 2;

    void LoadNotificationData(GameData* gameData, JsonPlayerData* jsonPlayerData,
                              JsonPlayerDataManager* jsonPlayerDataManager);
    void ScheduleEnergyNotificationAndroid();
    void ScheduleSixHoursNotificationAndroid();
    void ScheduleTwentyFourHoursNotificationAndroid();
    // The player is back: the inactivity reminders are no longer due.
    void CancelInactivityNotificationsAndroid();

    // Seconds from now until the energy reminder fires, for the given energy.
    static std::int64_t EnergyReminderDelay(int energy, int replenishSeconds);
    // "puppy" + the id of the player's first puppy ("puppy3"); "puppy" without one.
    std::string LargeIcon() const;
    bool Loaded() const { return jsonPlayerData_ != nullptr; }

  private:
    // Cancels the reminder under `identifier` when this run scheduled it, then schedules anew.
    void Replace(int& identifier, bool& scheduled, const std::string& titleTerm,
                 const std::string& bodyTerm, std::int64_t delaySeconds);
    void Cancel(int identifier, bool& scheduled);

    engine::NotificationService& service_;
    GameData* gameData_ = nullptr;
    JsonPlayerData* jsonPlayerData_ = nullptr;
    JsonPlayerDataManager* jsonPlayerDataManager_ = nullptr;
    bool energyScheduled_ = false;
    bool sixHoursScheduled_ = false;
    bool twentyFourHoursScheduled_ = false;
};

}  // namespace wagtide
