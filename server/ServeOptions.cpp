#include "server/ServeOptions.h"

#include <CLI/CLI.hpp>

namespace wagtide::server {

void AddServeOptions(CLI::App& serve, ServeOptions& options) {
    ServerSettings& settings = options.settings;
    ServeOptions::Numbers& n = options.numbers;
    serve.add_option("--host", settings.host, "Address to listen on")->capture_default_str();
    serve.add_option("--port", n.port, "Port to listen on (0 to 65535); 0 picks a free one")
        ->capture_default_str();
    serve.add_flag("--http", settings.plainHttp, "Plain HTTP instead of HTTPS (development)");
    serve.add_option("--cert", settings.certFile, "TLS certificate chain (PEM)");
    serve.add_option("--key", settings.keyFile, "TLS private key (PEM)");
    serve.add_option("--content", settings.contentDir, "Folder of the seven content files")
        ->capture_default_str();
    options.database = settings.database.Describe();
    serve
        .add_option("--db", options.database,
                    "Uploads database: an SQLite file, or postgresql://user@host/db")
        ->capture_default_str();
    serve
        .add_option("--max-upload-bytes", n.maxUploadBytes,
                    "Largest request body; larger ones get 413")
        ->capture_default_str();
    serve
        .add_option("--threads", n.threads,
                    "Event-loop threads (0: one per core the process may run on)")
        ->capture_default_str();
    serve
        .add_option("--max-connections", n.maxConnections,
                    "Open connections in all; at the bound the oldest idle one is closed")
        ->capture_default_str();
    serve
        .add_option("--max-connections-per-address", n.maxConnectionsPerAddress,
                    "Open connections from one client address")
        ->capture_default_str();
    serve
        .add_option("--max-header-bytes", n.maxHeaderBytes,
                    "Largest request head; larger ones get 431")
        ->capture_default_str();
    serve
        .add_option("--max-header-count", n.maxHeaderCount,
                    "Most header lines in a request; more get 431")
        ->capture_default_str();
    serve.add_option("--probe-port", n.probePort,
                     "Also serve the probe page over plain HTTP on this port (0: a free one)");
    serve
        .add_option("--read-timeout", n.readTimeoutSeconds,
                    "Seconds for a request head to arrive whole, and a body may stay silent")
        ->capture_default_str();
    serve
        .add_option("--keep-alive-timeout", n.keepAliveTimeoutSeconds,
                    "Seconds an idle kept-alive connection stays open")
        ->capture_default_str();
    serve.add_flag("--access-log", settings.accessLog, "Log every request");
    serve.add_option(
        "--web", settings.webDir,
        "Serve the browser version's site (scripts/build-web: build-web/site) at /play/");
    serve.add_option("--port-file", options.portFile,
                     "Write the port listened on to this file once serving");
}

std::optional<std::string> TakeServeNumbers(ServeOptions& options) {
    const ServeOptions::Numbers& n = options.numbers;
    struct Range {
        const char* name;
        std::int64_t value;
        std::int64_t low;
        std::int64_t high;
    };
    constexpr std::int64_t kMaxConnections = 1000000;
    const Range ranges[] = {
        {"--port", n.port, 0, 65535},
        {"--probe-port", n.probePort, -1, 65535},
        {"--max-upload-bytes", n.maxUploadBytes, 1, std::int64_t{1} << 32},
        {"--threads", n.threads, 0, 1024},
        {"--max-connections", n.maxConnections, 1, kMaxConnections},
        {"--max-connections-per-address", n.maxConnectionsPerAddress, 1, kMaxConnections},
        {"--max-header-bytes", n.maxHeaderBytes, 1024, 1024 * 1024},
        {"--max-header-count", n.maxHeaderCount, 1, 10000},
        {"--read-timeout", n.readTimeoutSeconds, 1, 3600},
        {"--keep-alive-timeout", n.keepAliveTimeoutSeconds, 1, 3600},
    };
    for (const Range& r : ranges) {
        if (r.value < r.low || r.value > r.high) {
            return std::string(r.name) + " " + std::to_string(r.value) + " is outside its range, " +
                   std::to_string(r.low) + " to " + std::to_string(r.high) +
                   "; the server does not start";
        }
    }
    ServerSettings& s = options.settings;
    s.port = static_cast<int>(n.port);
    s.probePort = static_cast<int>(n.probePort);
    s.maxUploadBytes = static_cast<std::size_t>(n.maxUploadBytes);
    s.threads = static_cast<int>(n.threads);
    s.maxConnections = static_cast<std::size_t>(n.maxConnections);
    s.maxConnectionsPerAddress = static_cast<std::size_t>(n.maxConnectionsPerAddress);
    s.maxHeaderBytes = static_cast<std::size_t>(n.maxHeaderBytes);
    s.maxHeaderCount = static_cast<std::size_t>(n.maxHeaderCount);
    s.readTimeoutSeconds = static_cast<int>(n.readTimeoutSeconds);
    s.keepAliveTimeoutSeconds = static_cast<int>(n.keepAliveTimeoutSeconds);
    return std::nullopt;
}

}  // namespace wagtide::server
