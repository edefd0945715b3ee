#include "engine/services/RecordingNotifications.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

void RecordingNotifications::RegisterChannel(const NotificationChannel& channel) {
    auto same = std::find_if(channels_.begin(), channels_.end(),
                             [&](const NotificationChannel& c) { return c.id == channel.id; });
    // Registering an id again overwrites its entry in place, so each channel id occurs once.
    if (same != channels_.end()) {
        *same = channel;
    } else {
        channels_.push_back(channel);
    }
}

void RecordingNotifications::CancelAll() {
    // Counted even when nothing was scheduled.
    ++cancelAllCount_;
    scheduled_.clear();
}

void RecordingNotifications::Cancel(int id) {
    std::erase_if(scheduled_, [id](const Scheduled& s) { return s.id == id; });
}

int RecordingNotifications::Schedule(const Notification& notification,
                                     const std::string& channelId) {
    bool known = std::any_of(channels_.begin(), channels_.end(),
                             [&](const NotificationChannel& c) { return c.id == channelId; });
    if (!known) {
        Log::Error("a notification is scheduled on the channel \"" + channelId +
                   "\", which was never registered");
    }
    int id = nextId_++;
    scheduled_.push_back({id, channelId, notification});
    return id;
}

}  // namespace engine
