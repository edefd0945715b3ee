#pragma once

namespace engine {
class AnalyticsService;
}

namespace wagtide {

class JsonPlayerDataManager;

// Sends the save manager's analytics events (levels, tutorial steps, map nodes, purchases) to
// the platform's analytics service. Nothing is sent without a service.
void ConnectAnalytics(JsonPlayerDataManager& save, engine::AnalyticsService* analytics);

}  // namespace wagtide
