#include "game/analytics/LocalAnalyticsService.h"

#include <algorithm>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/JsonShape.h"
#include "engine/core/Log.h"

namespace wagtide {
namespace {

nlohmann::json ToJson(const engine::AnalyticsValue& value) {
    return std::visit([](const auto& v) { return nlohmann::json(v); }, value);
}

}  // namespace

LocalAnalyticsService::LocalAnalyticsService(std::filesystem::path dataFolder,
                                             const engine::WallClock& clock)
    : file_(std::move(dataFolder) / kFileName), clock_(clock) {
    Read();
}

// Only events recorded after this carry the environment; an empty one leaves the key out.
void LocalAnalyticsService::Start(const std::string& environment) {
    environment_ = environment;
}

void LocalAnalyticsService::RecordEvent(const std::string& name,
                                        const engine::AnalyticsParameters& parameters) {
    nlohmann::json event{{"name", name}, {"time", clock_.UnixSeconds()}};
    if (!environment_.empty()) event["environment"] = environment_;
    nlohmann::json values = nlohmann::json::object();
    for (const auto& [key, value] : parameters) values[key] = ToJson(value);
    event["parameters"] = std::move(values);
    events_.push_back(event.dump());
    if (events_.size() > kMaxEvents) {
        const std::size_t drop = events_.size() - kMaxEvents;
        events_.erase(events_.begin(), events_.begin() + static_cast<std::ptrdiff_t>(drop));
        // The split moves with the dropped events: with 501 events and 300 sent, one is dropped
        // and sent_ becomes 299. At 0 it stays 0, and the dropped event is lost without being
        // uploaded.
        sent_ = sent_ > drop ? sent_ - drop : 0;
    }
    Write();
}

std::string LocalAnalyticsService::UnsentEventsJson() const {
    std::string text = "[";
    for (std::size_t i = sent_; i < events_.size(); ++i) {
        if (i > sent_) text += ",";
        text += events_[i];
    }
    return text + "]";
}

std::size_t LocalAnalyticsService::UnsentCount() const {
    return events_.size() - sent_;
}

// Marks everything held at this moment, so no event may be recorded between taking the JSON text
// and this call.
void LocalAnalyticsService::MarkSent() {
    sent_ = events_.size();
    Write();
}

std::optional<LocalAnalyticsService::Stored> LocalAnalyticsService::ParseStored(
    std::string_view text, std::string* problem) {
    auto fail = [&](std::string why) -> std::optional<Stored> {
        if (problem) *problem = std::move(why);
        return std::nullopt;
    };
    if (auto shape = engine::CheckJsonShape(text)) return fail(*shape);
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) return fail("not valid JSON");
    if (!json.is_object() || !json.contains("events") || !json["events"].is_array())
        return fail("no \"events\" list");
    Stored stored;
    for (const auto& event : json["events"]) {
        if (event.is_object()) stored.events.push_back(event.dump());
    }
    if (json.contains("sent")) {
        const auto& sent = json["sent"];
        if (sent.is_number_unsigned()) {
            stored.sent = static_cast<std::size_t>(
                std::min<std::uint64_t>(sent.get<std::uint64_t>(), stored.events.size()));
        } else {
            engine::Log::Error(
                "analytics: the sent count is not a whole number from 0; every "
                "event is sent again");
        }
    }
    return stored;
}

void LocalAnalyticsService::Read() {
    const auto text = engine::Files::ReadText(file_);
    if (!text) return;
    std::string problem;
    auto stored = ParseStored(*text, &problem);
    if (!stored) {
        engine::Log::Error("analytics: unreadable " + file_.string() + " (" + problem +
                           "); starting a new one");
        events_.clear();
        sent_ = 0;
        return;
    }
    events_ = std::move(stored->events);
    sent_ = stored->sent;
}

// Joins the stored texts without parsing them again. A failed write is only logged; the events
// stay in memory and the next write includes them.
void LocalAnalyticsService::Write() const {
    std::string text = "{\"sent\":" + std::to_string(sent_) + ",\"events\":[";
    for (std::size_t i = 0; i < events_.size(); ++i) {
        if (i > 0) text += ",";
        text += events_[i];
    }
    text += "]}";
    if (!engine::Files::WriteTextAtomically(file_, text)) {
        engine::Log::Error("analytics: cannot write " + file_.string());
    }
}

}  // namespace wagtide
