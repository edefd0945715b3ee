#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "server/ServerSettings.h"

namespace CLI {
class App;
}

namespace wagtide::server {

// The settings of `wagtide-server serve`, from its command line or its settings file (--config).
// The numbers are read wide and signed, so that a negative or huge value is seen and refused
// instead of wrapping into a setting that was never asked for.
struct ServeOptions {
    ServerSettings settings;
    std::string database;
    std::string portFile;

    struct Numbers {
        std::int64_t port = 8443;
        std::int64_t maxUploadBytes = 1024 * 1024;
        std::int64_t threads = 0;
        std::int64_t maxConnections = 10000;
        std::int64_t maxConnectionsPerAddress = 1000;
        std::int64_t maxHeaderBytes = 16 * 1024;
        std::int64_t maxHeaderCount = 64;
        std::int64_t probePort = -1;
        std::int64_t readTimeoutSeconds = 5;
        std::int64_t keepAliveTimeoutSeconds = 5;
    } numbers;
};

// Declares the serve options on `serve`, reading into `options`.
void AddServeOptions(CLI::App& serve, ServeOptions& options);

// After parsing: every number checked against its range and taken into options.settings; else
// the one line that names the setting, its value and its range.
std::optional<std::string> TakeServeNumbers(ServeOptions& options);

}  // namespace wagtide::server
