/*
 * Polls the desktop notifications from a scene component that updates with the frames. The
 * installer puts the component on an object kept across scene loads, and both references it takes
 * must outlive that object.
 */
#include "app/wagtide/NotificationPump.h"

#include <cstdint>

#include "engine/core/Clock.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/services/DesktopNotifications.h"

namespace wagtide {
namespace {

class NotificationPumpComponent final : public engine::Component {
  public:
    NotificationPumpComponent(engine::DesktopNotifications& notifications,
                              const engine::WallClock& clock)
        : notifications_(notifications), clock_(clock) {}

  protected:
    void Update(float) override {
        const std::int64_t now = clock_.UnixSeconds();
        // At 60 frames a second about 59 of 60 updates stop here. The test is for a different
        // second, not a later one, so polling goes on after the device clock is set back.
        if (now == lastCheck_) return;
        lastCheck_ = now;
        notifications_.Poll(now);
    }

  private:
    engine::DesktopNotifications& notifications_;
    const engine::WallClock& clock_;
    std::int64_t lastCheck_ = 0;
};

}  // namespace

void InstallNotificationPump(engine::DesktopNotifications& notifications,
                             const engine::WallClock& clock) {
    engine::SceneObject* pump = engine::SceneObject::Create("NotificationPump");
    pump->AddComponent<NotificationPumpComponent>(notifications, clock);
    engine::Scenes().DontDestroyOnLoad(pump);
}

}  // namespace wagtide
