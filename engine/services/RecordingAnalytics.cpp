/*
 * Appends starts and events to lists in call order, so a test can count events by name and read
 * their parameters back as text.
 */
#include "engine/services/RecordingAnalytics.h"

#include <algorithm>

namespace engine {
namespace {

// std::visit needs an overload for each type a value can hold. A double takes the fixed format of
// std::to_string, so 1.5 reads "1.500000".
struct ValueText {
    std::string operator()(const std::string& v) const { return v; }
    std::string operator()(std::int64_t v) const { return std::to_string(v); }
    std::string operator()(double v) const { return std::to_string(v); }
    std::string operator()(bool v) const { return v ? "true" : "false"; }
};

}  // namespace

std::optional<std::string> RecordingAnalytics::Event::Parameter(const std::string& key) const {
    for (const auto& [name, value] : parameters) {
        if (name == key) return std::visit(ValueText{}, value);
    }
    // A missing key gives no value, which differs from a parameter whose text is empty.
    return std::nullopt;
}

void RecordingAnalytics::Start(const std::string& environment) {
    environments_.push_back(environment);
}

void RecordingAnalytics::RecordEvent(const std::string& name,
                                     const AnalyticsParameters& parameters) {
    events_.push_back({name, parameters});
}

int RecordingAnalytics::Count(const std::string& name) const {
    return static_cast<int>(std::count_if(events_.begin(), events_.end(),
                                          [&](const Event& e) { return e.name == name; }));
}

}  // namespace engine
