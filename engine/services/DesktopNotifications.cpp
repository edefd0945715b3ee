#include "engine/services/DesktopNotifications.h"

#include <algorithm>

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

DesktopNotifications::Scheduled FromJson(const nlohmann::json& j) {
    DesktopNotifications::Scheduled s;
    s.id = j.at("id").get<int>();
    s.channelId = j.at("channel").get<std::string>();
    s.notification.title = j.at("title").get<std::string>();
    s.notification.text = j.at("text").get<std::string>();
    s.notification.smallIcon = j.value("smallIcon", "");
    s.notification.largeIcon = j.value("largeIcon", "");
    s.notification.fireTime = j.at("fireTime").get<std::int64_t>();
    return s;
}

}  // namespace

DesktopNotifications::DesktopNotifications(std::filesystem::path persistentFolder)
    : file_(std::move(persistentFolder) / kFileName),
      presenter_([](const Notification& n) { return ShowDesktopNotification(n, kAppName); }) {
    Load();
}

DesktopNotifications::~DesktopNotifications() {
    Flush();
}

void DesktopNotifications::Load() {
    const auto text = Files::ReadText(file_);
    if (!text) return;
    fileText_ = *text;
    const nlohmann::json doc = CheckJsonShape(*text)
                                   ? nlohmann::json(nlohmann::json::value_t::discarded)
                                   : nlohmann::json::parse(*text, nullptr, false);
    try {
        if (doc.is_discarded() || !doc.contains("scheduled")) throw std::runtime_error("no list");
        nextId_ = std::max(1, doc.value("nextId", 1));
        for (const auto& entry : doc.at("scheduled")) {
            scheduled_.push_back(FromJson(entry));
            nextId_ = std::max(nextId_, scheduled_.back().id + 1);
        }
    } catch (const std::exception&) {
        scheduled_.clear();
        Log::Error("scheduled notifications unreadable; starting with none: " + file_.string());
    }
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
    if (std::erase_if(scheduled_, [id](const Scheduled& s) { return s.id == id; }) > 0) Store();
}

int DesktopNotifications::Schedule(const Notification& notification, const std::string& channelId) {
    const bool known = std::any_of(channels_.begin(), channels_.end(),
                                   [&](const NotificationChannel& c) { return c.id == channelId; });
    if (!known) Log::Error("notification scheduled on unregistered channel \"" + channelId + "\"");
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
