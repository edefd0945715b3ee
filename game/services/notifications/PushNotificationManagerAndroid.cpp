#include "game/services/notifications/PushNotificationManagerAndroid.h"

#include "engine/localization/Localization.h"
#include "game/catalogue/GameData.h"
#include "game/save/JsonPlayerData.h"
#include "game/save/JsonPlayerDataManager.h"

namespace wagtide {

PushNotificationManagerAndroid::PushNotificationManagerAndroid(engine::NotificationService& service)
    : service_(service) {}

void PushNotificationManagerAndroid::LoadNotificationData(
    GameData* gameData, JsonPlayerData* jsonPlayerData,
    JsonPlayerDataManager* jsonPlayerDataManager) {
    gameData_ = gameData;
    jsonPlayerData_ = jsonPlayerData;
    jsonPlayerDataManager_ = jsonPlayerDataManager;
    service_.RegisterChannel(defaultNotificationChannel);
    // CancelAll wipes whatever the service still holds, so the three flags drop to false with it.
    // Left true, they would make the next Replace cancel an identifier that no longer stands for
    // anything.
    if (!service_.Channels().empty()) service_.CancelAll();
    energyScheduled_ = sixHoursScheduled_ = twentyFourHoursScheduled_ = false;
    if (jsonPlayerData_ != nullptr) jsonPlayerData_->NotificationRequestAccepted = false;
}

std::int64_t PushNotificationManagerAndroid::EnergyReminderDelay(int energy, int replenishSeconds) {
    if (energy >= kNearlyFullEnergy) return kEnergyNearlyFullWait;
    return static_cast<std::int64_t>(replenishSeconds) * (kFullEnergy - energy);
}

std::string PushNotificationManagerAndroid::LargeIcon() const {
    std::string icon = "puppy";
    if (jsonPlayerData_ != nullptr && jsonPlayerData_->PlayerPuppies &&
        !jsonPlayerData_->PlayerPuppies->empty())
        icon += std::to_string(jsonPlayerData_->PlayerPuppies->front().puppyId);
    return icon;
}

void PushNotificationManagerAndroid::ScheduleEnergyNotificationAndroid() {
    if (jsonPlayerData_ == nullptr) return;
    const int replenish =
        gameData_ != nullptr ? gameData_->mergeSettings.EnergyReplenishTimeInSeconds : 0;
    Replace(energyReplenishedIdentifier, energyScheduled_, "GENERAL/notification_max_energy_title",
            "GENERAL/notification_max_energy_body",
            EnergyReminderDelay(jsonPlayerData_->PlayerCurrentEnergy, replenish));
}

void PushNotificationManagerAndroid::ScheduleSixHoursNotificationAndroid() {
    if (jsonPlayerData_ == nullptr) return;
    Replace(sixHoursInactivityIdentifier, sixHoursScheduled_,
            "GENERAL/notification_six_hours_inactivity_title",
            "GENERAL/notification_six_hours_inactivity_body", kSixHours);
}

void PushNotificationManagerAndroid::ScheduleTwentyFourHoursNotificationAndroid() {
    if (jsonPlayerData_ == nullptr) return;
    Replace(twentyFourHoursInactivityIdentifier, twentyFourHoursScheduled_,
            "GENERAL/notification_twenty_four_hours_inactivity_title",
            "GENERAL/notification_twenty_four_hours_inactivity_body", kLongInactivity);
}

void PushNotificationManagerAndroid::CancelInactivityNotificationsAndroid() {
    Cancel(sixHoursInactivityIdentifier, sixHoursScheduled_);
    Cancel(twentyFourHoursInactivityIdentifier, twentyFourHoursScheduled_);
}

void PushNotificationManagerAndroid::Cancel(int identifier, bool& scheduled) {
    // The flag, not the identifier, tells whether there is something to cancel: the identifiers
    // start as 0, 1 and 2, values the service has not handed out to this object.
    if (scheduled) service_.Cancel(identifier);
    scheduled = false;
}

void PushNotificationManagerAndroid::Replace(int& identifier, bool& scheduled,
                                             const std::string& titleTerm,
                                             const std::string& bodyTerm,
                                             std::int64_t delaySeconds) {
    Cancel(identifier, scheduled);
    engine::Notification notification;
    notification.title = engine::Localizer().Translate(titleTerm);
    notification.text = engine::Localizer().Translate(bodyTerm);
    notification.smallIcon = kSmallIcon;
    notification.largeIcon = LargeIcon();
    const std::int64_t now =
        jsonPlayerDataManager_ != nullptr ? jsonPlayerDataManager_->GetCurrentTime() : 0;
    notification.fireTime = now + delaySeconds;
    // The identifier is a reference to the caller's field, so the number returned here is the one
    // a later Cancel uses.
    identifier = service_.Schedule(notification, kChannelId);
    scheduled = true;
}

}  // namespace wagtide
