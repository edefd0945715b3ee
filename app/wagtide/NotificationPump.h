#pragma once

namespace engine {
class DesktopNotifications;
class WallClock;
}  // namespace engine

namespace wagtide {

// Lets the desktop's notification list show its due reminders while the game runs, checked once
// a second of the device clock, on an object kept across scene loads.
void InstallNotificationPump(engine::DesktopNotifications& notifications,
                             const engine::WallClock& clock);

}  // namespace wagtide
