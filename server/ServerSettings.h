#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace wagtide::server {

// $XDG_DATA_HOME/wagtide-server/uploads.sqlite3, else ~/.local/share/wagtide-server/...
std::filesystem::path DefaultDatabasePath();

struct ServerSettings {
    std::string host = "127.0.0.1";
    // 0 picks a free port (see ContentServer::Port).
    int port = 8443;
    // Serve plain HTTP instead of HTTPS (for loopback development and tests).
    bool plainHttp = false;
    std::filesystem::path certFile;
    std::filesystem::path keyFile;
    // Folder of the seven content files.
    std::filesystem::path contentDir;
    std::filesystem::path database = DefaultDatabasePath();
    // Larger request bodies are refused with 413.
    std::size_t maxUploadBytes = 1024 * 1024;
    // Worker threads; each open connection holds one while it is served.
    int threads = 64;
    // A plain-HTTP listener that serves only the probe page, beside an HTTPS server: -1 none,
    // 0 a free port.
    int probePort = -1;
    // Seconds a connection may stay silent before it is closed.
    int readTimeoutSeconds = 5;
    // Seconds an idle kept-alive connection stays open; a stop waits for idle ones this long.
    int keepAliveTimeoutSeconds = 5;
    // One log line per request.
    bool accessLog = false;
};

}  // namespace wagtide::server
