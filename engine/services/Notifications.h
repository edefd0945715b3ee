#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Importance of a notification channel, on the platform's scale (Default is 3).
enum class NotificationImportance { None = 0, Low = 2, Default = 3, High = 4 };

struct NotificationChannel {
    std::string id;  // "default_channel"
    std::string name;
    std::string description;
    NotificationImportance importance = NotificationImportance::Default;
};

struct Notification {
    std::string title;
    std::string text;
    std::string smallIcon;  // resource names, e.g. "app_icon_small"
    std::string largeIcon;
    std::int64_t fireTime = 0;  // Unix seconds
};

// Local notifications scheduled on the device.
class NotificationService {
  public:
    virtual ~NotificationService() = default;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual std::vector<NotificationChannel> Channels() const = 0;
    virtual void CancelAll() = 0;
    // Cancels one scheduled notification; an id that is not scheduled is ignored.
    virtual void Cancel(int id) = 0;
    // Schedules a notification on a registered channel; returns its id.
    virtual int Schedule(const Notification& notification, const std::string& channelId) = 0;
};

}  // namespace engine
