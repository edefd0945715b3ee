// The analytics events kept on the device ("analytics.json"): the sent count never passes the
// events read.
#include "game/analytics/LocalAnalyticsService.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (engine::Log::SetEcho(false), true);
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string problem;
    const auto stored = wagtide::LocalAnalyticsService::ParseStored(text, &problem);
    if (stored && stored->sent > stored->events.size()) std::abort();
    return 0;
}
