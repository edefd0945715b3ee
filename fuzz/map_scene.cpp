// A map area's scene file ("content/scenes/map_area_<id>.json"): read, then checked against a
// catalogue of 150 items.
#include "game/map/MapAreaContent.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> problems;
    auto area = wagtide::ParseMapAreaContent(text, "map_area_0.json", problems);
    if (!area) return 0;
    wagtide::CheckMapAreaContents({*area}, 150);
    return 0;
}
