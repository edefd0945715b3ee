// The content server's settings file (wagtide-server --config): read with the serve options,
// then every number range-checked. Numbers that pass are in their ranges.
#include "server/ServeOptions.h"

#include <CLI/CLI.hpp>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CLI::App app{"fuzz"};
    auto* serve = app.add_subcommand("serve", "serve");
    wagtide::server::ServeOptions options;
    wagtide::server::AddServeOptions(*serve, options);
    std::istringstream text(std::string(reinterpret_cast<const char*>(data), size));
    try {
        app.parse_from_stream(text);
    } catch (const CLI::Error&) {
        return 0;  // the server prints the parse error and stops
    }
    if (wagtide::server::TakeServeNumbers(options)) return 0;
    const auto& s = options.settings;
    if (s.port < 0 || s.port > 65535 || s.readTimeoutSeconds < 1 || s.maxConnections < 1 ||
        s.maxUploadBytes < 1)
        std::abort();
    return 0;
}
