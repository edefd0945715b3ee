#include "game/services/notifications/PushNotificationManager.h"

#include "engine/app/Engine.h"
#include "engine/core/Log.h"

namespace wagtide {

void PushNotificationManager::UseService(engine::NotificationService& service) {
    pushNotificationManagerAndroid = std::make_unique<PushNotificationManagerAndroid>(service);
}

void PushNotificationManager::LoadNotificationData(GameData& gameData,
                                                   JsonPlayerData& jsonPlayerData,
                                                   JsonPlayerDataManager& jsonPlayerDataManager) {
    pushNotificationManagerIos.LoadNotificationData(&gameData, &jsonPlayerData,
                                                    &jsonPlayerDataManager);
    if (!pushNotificationManagerAndroid) return;
    pushNotificationManagerAndroid->LoadNotificationData(&gameData, &jsonPlayerData,
                                                         &jsonPlayerDataManager);
    // Loading clears what an earlier run left. A scene that loads while the app is in the
    // background (a pause came after the resume that asked for the reload) gets the reminders
    // that pause scheduled back, or none would be left.
    const engine::Engine* engine = engine::Engine::Current();
    if (engine != nullptr && engine->Paused()) {
        engine::Log::Info("the scene loaded in the background: reminders scheduled again");
        OnAppPause(true);
    }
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
