/*
 * Passes the loaded game data and the app's pause events on to the two platform halves. UseService
 * has to run before LoadNotificationData: the Android half exists only from UseService on, and one
 * created later holds null data pointers, so its schedule methods return at once.
 */
#include "game/services/notifications/PushNotificationManager.h"

#include "engine/core/Log.h"

namespace wagtide {

void PushNotificationManager::UseService(engine::NotificationService& service) {
    pushNotificationManagerAndroid = std::make_unique<PushNotificationManagerAndroid>(service);
}

void PushNotificationManager::LoadNotificationData(GameData* gameData,
                                                   JsonPlayerData* jsonPlayerData,
                                                   JsonPlayerDataManager* jsonPlayerDataManager) {
    pushNotificationManagerIos.LoadNotificationData(gameData, jsonPlayerData,
                                                    jsonPlayerDataManager);
    if (pushNotificationManagerAndroid)
        pushNotificationManagerAndroid->LoadNotificationData(gameData, jsonPlayerData,
                                                             jsonPlayerDataManager);
}

void PushNotificationManager::ShowPushNotificationRequestPopUp() {
    engine::Log::Info("notification request");
}

void PushNotificationManager::OnAppPause(bool paused) {
    if (!pushNotificationManagerAndroid) return;
    // Runs on pause and on resume alike, because the delay is worked out from the energy held at
    // this moment and goes stale as energy is spent or refilled.
    pushNotificationManagerAndroid->ScheduleEnergyNotificationAndroid();
    if (paused) {
        pushNotificationManagerAndroid->ScheduleSixHoursNotificationAndroid();
        pushNotificationManagerAndroid->ScheduleTwentyFourHoursNotificationAndroid();
    } else {
        pushNotificationManagerAndroid->CancelInactivityNotificationsAndroid();
    }
}

}  // namespace wagtide
