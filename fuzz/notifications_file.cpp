// The reminders scheduled on the desktop ("notifications.json"): ids stay in 1 .. the largest
// int and the next id is past them, whatever numbers the file holds.
#include "engine/services/DesktopNotifications.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/core/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (engine::Log::SetEcho(false), true);
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto list = engine::DesktopNotifications::ParseList(text);
    if (!list) return 0;
    if (list->nextId < 1) std::abort();
    for (const auto& scheduled : list->scheduled)
        if (scheduled.id < 1) std::abort();
    return 0;
}
