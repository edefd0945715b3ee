#pragma once

#include <string>
#include <vector>

#include "engine/services/Notifications.h"

namespace engine {

// A notification service that keeps what is scheduled, for tests and the headless game. Ids
// count up from 1; cancelling clears the scheduled list and is counted.
class RecordingNotifications final : public NotificationService {
  public:
    struct Scheduled {
        int id = 0;
        std::string channelId;
        Notification notification;
    };

    void RegisterChannel(const NotificationChannel& channel) override;
    std::vector<NotificationChannel> Channels() const override { return channels_; }
    void CancelAll() override;
    void Cancel(int id) override;
    // A channel that was never registered still schedules, with an error line (as the
    // platform would drop it, the test sees the mistake).
    int Schedule(const Notification& notification, const std::string& channelId) override;

    const std::vector<Scheduled>& ScheduledNotifications() const { return scheduled_; }
    int CancelAllCount() const { return cancelAllCount_; }

  private:
    std::vector<NotificationChannel> channels_;
    std::vector<Scheduled> scheduled_;
    int nextId_ = 1;
    int cancelAllCount_ = 0;
};

}  // namespace engine
