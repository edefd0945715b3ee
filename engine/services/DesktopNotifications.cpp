#include "engine/services/DesktopNotifications.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "engine/core/JsonShape.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr const char* kAppName = "Wagtide";

nlohmann::json ToJson(const DesktopNotifications::Scheduled& s) {
    return {{"id", s.id},
            {"channel", s.channelId},
            {"title", s.notification.title},
            {"text", s.notification.text},
            {"smallIcon", s.notification.smallIcon},
            {"largeIcon", s.notification.largeIcon},
            {"fireTime", s.notification.fireTime}};
}

constexpr std::int64_t kLargestId = std::numeric_limits<int>::max() - 1;

// An id in 1..kLargestId, else 0 (the entry gets a new id).
int IdOf(const nlohmann::json& value) {
    if (!value.is_number_integer()) return 0;
    if (value.is_number_unsigned()) {
        const auto id = value.get<std::uint64_t>();
        return id <= static_cast<std::uint64_t>(kLargestId) ? static_cast<int>(id) : 0;
    }
    const auto id = value.get<std::int64_t>();
    return id >= 1 && id <= kLargestId ? static_cast<int>(id) : 0;
}

std::string TextOf(const nlohmann::json& j, const char* key) {
    const auto it = j.find(key);
    if (it == j.end() || !it->is_string()) throw std::runtime_error(std::string("no text ") + key);
    return it->get<std::string>();
}

DesktopNotifications::Scheduled FromJson(const nlohmann::json& j) {
    if (!j.is_object()) throw std::runtime_error("not an object");
    DesktopNotifications::Scheduled s;
    s.id = j.contains("id") ? IdOf(j["id"]) : 0;
    s.channelId = TextOf(j, "channel");
    s.notification.title = TextOf(j, "title");
    s.notification.text = TextOf(j, "text");
    if (j.contains("smallIcon") && j["smallIcon"].is_string())
        s.notification.smallIcon = j["smallIcon"].get<std::string>();
    if (j.contains("largeIcon") && j["largeIcon"].is_string())
        s.notification.largeIcon = j["largeIcon"].get<std::string>();
    const auto fire = j.find("fireTime");
    if (fire == j.end() || !fire->is_number_integer() ||
        (fire->is_number_unsigned() &&
         fire->get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX)))
        throw std::runtime_error("no whole fire time");
    s.notification.fireTime = fire->get<std::int64_t>();
    return s;
}

}  // namespace

DesktopNotifications::DesktopNotifications(std::filesystem::path persistentFolder)
    : file_(std::move(persistentFolder) / kFileName),
      presenter_([](const Notification& n) { return ShowDesktopNotification(n, kAppName); }) {
    Load();
}

std::optional<DesktopNotifications::ScheduledList> DesktopNotifications::ParseList(
    std::string_view text) {
    if (CheckJsonShape(text)) return std::nullopt;
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("scheduled") ||
        !doc["scheduled"].is_array())
        return std::nullopt;
    ScheduledList list;
    if (doc.contains("nextId")) list.nextId = std::max(1, IdOf(doc["nextId"]));
    std::size_t index = 0;
    for (const auto& entry : doc["scheduled"]) {
        try {
            list.scheduled.push_back(FromJson(entry));
        } catch (const std::exception& e) {
            Log::Error("scheduled notification " + std::to_string(index) + " cannot be read (" +
                       e.what() + "); it is dropped");
        }
        ++index;
    }
    // Ids past the range a reminder id can take are given new ones after the others.
    for (const Scheduled& s : list.scheduled)
        if (s.id > 0) list.nextId = std::max(list.nextId, s.id + 1);
    for (Scheduled& s : list.scheduled) {
        if (s.id > 0) continue;
        Log::Error("a scheduled notification's id is out of range; it gets the id " +
                   std::to_string(list.nextId));
        s.id = list.nextId;
        list.nextId = static_cast<int>(std::min<std::int64_t>(list.nextId + 1LL, kLargestId));
    }
    return list;
}

DesktopNotifications::~DesktopNotifications() {
    Flush();
}

void DesktopNotifications::Load() {
    const auto text = Files::ReadText(file_);
    if (!text) return;
    fileText_ = *text;
    auto list = ParseList(*text);
    if (!list) {
        Log::Error("scheduled notifications unreadable; starting with none: " + file_.string());
        return;
    }
    nextId_ = list->nextId;
    scheduled_ = std::move(list->scheduled);
}

void DesktopNotifications::Store() {
    changed_ = true;
}

void DesktopNotifications::Flush() {
    if (!changed_) return;
    changed_ = false;
    nlohmann::json list = nlohmann::json::array();
    for (const Scheduled& s : scheduled_) list.push_back(ToJson(s));
    const nlohmann::json doc = {{"nextId", nextId_}, {"scheduled", list}};
    std::string text = doc.dump(2) + "\n";
    if (text == fileText_) return;
    if (!Files::WriteTextAtomically(file_, text)) {
        Log::Error("cannot write scheduled notifications: " + file_.string());
        fileText_.clear();
        return;
    }
    fileText_ = std::move(text);
}

void DesktopNotifications::RegisterChannel(const NotificationChannel& channel) {
    auto same = std::find_if(channels_.begin(), channels_.end(),
                             [&](const NotificationChannel& c) { return c.id == channel.id; });
    if (same != channels_.end())
        *same = channel;
    else
        channels_.push_back(channel);
}

void DesktopNotifications::CancelAll() {
    scheduled_.clear();
    Store();
}

void DesktopNotifications::Cancel(int id) {
    // The file is rewritten only when an entry was really removed.
    if (std::erase_if(scheduled_, [id](const Scheduled& s) { return s.id == id; }) > 0) Store();
}

int DesktopNotifications::Schedule(const Notification& notification, const std::string& channelId) {
    const bool known = std::any_of(channels_.begin(), channels_.end(),
                                   [&](const NotificationChannel& c) { return c.id == channelId; });
    if (!known)
        Log::Error("a notification is scheduled on the channel \"" + channelId +
                   "\", which was never registered");
    if (nextId_ >= kLargestId) {
        // The ids ran out: the lowest free one is used again.
        nextId_ = 1;
        while (std::any_of(scheduled_.begin(), scheduled_.end(),
                           [this](const Scheduled& s) { return s.id == nextId_; }))
            ++nextId_;
    }
    const int id = nextId_++;
    scheduled_.push_back({id, channelId, notification});
    Store();
    return id;
}

void DesktopNotifications::Poll(std::int64_t now) {
    std::vector<Scheduled> due;
    for (const Scheduled& s : scheduled_)
        if (s.notification.fireTime <= now) due.push_back(s);
    if (!due.empty()) {
        std::erase_if(scheduled_,
                      [now](const Scheduled& s) { return s.notification.fireTime <= now; });
        Store();
    }
    Flush();
    for (const Scheduled& s : due) {
        if (!presenter_ || !presenter_(s.notification))
            Log::Info("notification due: " + s.notification.title + " - " + s.notification.text);
    }
}

}  // namespace engine
