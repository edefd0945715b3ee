#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace wagtide {

// One in-app purchase: when, and the product id.
class CustomAnalyticsEventType {
  public:
    std::int64_t EventDate = 0;
    std::optional<std::string> EventName;

    bool operator==(const CustomAnalyticsEventType&) const = default;
};

}  // namespace wagtide
