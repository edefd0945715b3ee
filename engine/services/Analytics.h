#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

using AnalyticsValue = std::variant<std::string, std::int64_t, double, bool>;
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

// An analytics service: started once with an environment name ("production"), then records
// custom events by name with named parameters.
class AnalyticsService {
  public:
    virtual ~AnalyticsService() = default;
    virtual void Start(const std::string& environment) = 0;
    // Asks for the consents the service needs before it sends anything.
    virtual void CheckRequiredConsents() {}
    virtual void RecordEvent(const std::string& name,
                             const AnalyticsParameters& parameters = {}) = 0;
};

}  // namespace engine
