#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/services/Analytics.h"

namespace engine {

// An analytics service that keeps what it was told, for tests and the headless game.
class RecordingAnalytics final : public AnalyticsService {
  public:
    struct Event {
        std::string name;
        AnalyticsParameters parameters;
        // The parameter's value as text (numbers in decimal, bools as true/false), if present.
        std::optional<std::string> Parameter(const std::string& key) const;
    };

    void Start(const std::string& environment) override;
    void CheckRequiredConsents() override { ++consentChecks_; }
    void RecordEvent(const std::string& name, const AnalyticsParameters& parameters = {}) override;

    bool Started() const { return !environments_.empty(); }
    const std::vector<std::string>& Environments() const { return environments_; }
    int ConsentChecks() const { return consentChecks_; }
    const std::vector<Event>& Events() const { return events_; }
    int Count(const std::string& name) const;
    void Clear() { events_.clear(); }

  private:
    std::vector<std::string> environments_;
    int consentChecks_ = 0;
    std::vector<Event> events_;
};

}  // namespace engine
