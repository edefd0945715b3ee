/*
 * Installs a callback on the save manager that copies an event's parameters into the engine's list
 * type and records it. Without a service the manager's callback is left as it was.
 */
#include "game/analytics/SaveAnalytics.h"

#include "engine/services/Analytics.h"
#include "game/save/JsonPlayerDataManager.h"

namespace wagtide {

void ConnectAnalytics(JsonPlayerDataManager& save, engine::AnalyticsService* analytics) {
    if (analytics == nullptr) return;
    // The callback keeps the raw pointer, so the service must outlive its last call.
    save.recordAnalyticsEvent = [analytics](
                                    const std::string& name,
                                    const JsonPlayerDataManager::AnalyticsParameters& parameters) {
        engine::AnalyticsParameters values;
        for (const auto& [key, value] : parameters) values.emplace_back(key, value);
        analytics->RecordEvent(name, values);
    };
}

}  // namespace wagtide
