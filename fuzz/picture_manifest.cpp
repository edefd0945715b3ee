// A picture manifest of the assets ("assets/pictures/*.json"), with its colours.
#include "engine/render/PictureManifest.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (engine::Log::SetEcho(false), true);
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::PictureManifest manifest;
    manifest.AddFromText(text, "/nonexistent-assets", "fuzz.json");
    engine::PictureManifest::ParseColor(text.substr(0, 16));
    return 0;
}
