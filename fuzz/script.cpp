// A script of the scripted driver (`--script FILE`): any text is refused with a line or read.
#include "engine/script/Script.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {
std::string Resolve(std::string_view key, long long value) {
    return key == "panel" ? "Panel_" + std::to_string(value) : std::string();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::ParseScript(std::string_view(reinterpret_cast<const char*>(data), size), &Resolve);
    return 0;
}
