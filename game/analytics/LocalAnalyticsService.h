#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/Analytics.h"

namespace engine {
class WallClock;
}

namespace wagtide {

// The desktop build's analytics service: every event is kept, with its time and parameters, in
// a file of the data folder ("analytics.json"), where the statistics upload takes the ones not
// yet sent. The file keeps at most kMaxEvents; the oldest go first.
class LocalAnalyticsService final : public engine::AnalyticsService {
  public:
    static constexpr std::size_t kMaxEvents = 500;
    static constexpr const char* kFileName = "analytics.json";

    LocalAnalyticsService(std::filesystem::path dataFolder, const engine::WallClock& clock);

    void Start(const std::string& environment) override;
    void RecordEvent(const std::string& name,
                     const engine::AnalyticsParameters& parameters = {}) override;

    // The events not yet uploaded, as one JSON list text ("[]" when there are none).
    std::string UnsentEventsJson() const;
    std::size_t UnsentCount() const;
    // The server took them: they are not sent again.
    void MarkSent();

    // The events and the count already sent that an analytics file's text holds; none, with
    // the reason, when it holds no list of events. A sent count past the events is all of them; one
    // that is not a whole number from 0 is read as 0 (all to send again).
    struct Stored {
        std::vector<std::string> events;
        std::size_t sent = 0;
    };
    static std::optional<Stored> ParseStored(std::string_view text, std::string* problem);

  private:
    void Read();
    void Write() const;

    std::filesystem::path file_;
    const engine::WallClock& clock_;
    std::string environment_;
    std::vector<std::string> events_;  // one JSON object text each, oldest first
    std::size_t sent_ = 0;             // how many of the oldest were uploaded
};

}  // namespace wagtide
