#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "game/services/notifications/PushNotificationManagerAndroid.h"
#include "game/services/notifications/PushNotificationManagerIOS.h"

namespace engine {
class NotificationService;
}

namespace wagtide {

// The reminders other managers talk to. Every pause and every resume schedules the energy
// reminder anew (replacing the one before); a pause also schedules the two inactivity
// reminders, which a resume cancels.
class PushNotificationManager : public engine::Component {
  public:
    // Scene wiring: the platform's notifications service.
    void UseService(engine::NotificationService& service);

    void LoadNotificationData(GameData& gameData, JsonPlayerData& jsonPlayerData,
                              JsonPlayerDataManager& jsonPlayerDataManager);
    // Called when the wheel of fortune closes.
    void ShowPushNotificationRequestPopUp();

    PushNotificationManagerAndroid* Android() { return pushNotificationManagerAndroid.get(); }

    std::unique_ptr<PushNotificationManagerAndroid> pushNotificationManagerAndroid;
    PushNotificationManagerIOS pushNotificationManagerIos;

  protected:
    void OnAppPause(bool paused) override;
};

}  // namespace wagtide
