#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/Notifications.h"

namespace engine {

// Local notifications of the desktop build. The scheduled list is kept in a file of the
// persistent data folder, so it outlives the process (written at the next Poll after a change,
// and at the end); while the game runs, Poll() shows each
// reminder that has fallen due through the desktop's notification service and drops it. Where
// there is no session bus to reach that service, a due reminder only writes a log line.
class DesktopNotifications final : public NotificationService {
  public:
    static constexpr const char* kFileName = "notifications.json";

    struct Scheduled {
        int id = 0;
        std::string channelId;
        Notification notification;
    };
    // The list a notifications file holds: unreadable entries dropped (logged), ids outside
    // 1 .. the largest int - 1 renumbered after the others; none when the text holds no list.
    struct ScheduledList {
        int nextId = 1;
        std::vector<Scheduled> scheduled;
    };
    static std::optional<ScheduledList> ParseList(std::string_view text);

    // Shows one due reminder; returns whether it was shown.
    using Presenter = std::function<bool(const Notification&)>;

    // Reads the list left by an earlier run (a broken file is logged and starts empty).
    explicit DesktopNotifications(std::filesystem::path persistentFolder);

    void RegisterChannel(const NotificationChannel& channel) override;
    std::vector<NotificationChannel> Channels() const override { return channels_; }
    void CancelAll() override;
    void Cancel(int id) override;
    int Schedule(const Notification& notification, const std::string& channelId) override;

    // Shows and drops the reminders due at `now` (Unix seconds), and writes the list when it
    // has changed since it was last written.
    void Poll(std::int64_t now);
    // Writes the list now if it has changed (Poll and the end of the service do it too).
    void Flush();
    ~DesktopNotifications() override;

    const std::vector<Scheduled>& ScheduledNotifications() const { return scheduled_; }
    // Replaces the desktop presenter (tests).
    void SetPresenter(Presenter presenter) { presenter_ = std::move(presenter); }

  private:
    void Load();
    void Store();

    std::filesystem::path file_;
    std::vector<NotificationChannel> channels_;
    std::vector<Scheduled> scheduled_;
    int nextId_ = 1;
    Presenter presenter_;
    // Changes since the file was last written: the cancelling and scheduling of one moment (the
    // start reschedules every reminder) make one write.
    bool changed_ = false;
    std::string fileText_;  // as last read or written
};

// Shows a notification through libnotify, loaded on first use and only when a session bus is
// reachable; false (and the reason, logged once) otherwise.
bool ShowDesktopNotification(const Notification& notification, const std::string& appName);

}  // namespace engine
