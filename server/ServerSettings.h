#pragma once

#include "server/DatabaseLocation.h"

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
    // The browser version's site, served under /play/ (empty: none).
    std::filesystem::path webDir;
    DatabaseLocation database = DatabaseLocation::SqliteFile(DefaultDatabasePath());
    // Larger request bodies are refused with 413.
    std::size_t maxUploadBytes = 1024 * 1024;
    // Event-loop threads; 0: one per core the process may run on.
    int threads = 0;
    // A plain-HTTP listener that serves only the probe page, beside an HTTPS server: -1 none,
    // 0 a free port.
    int probePort = -1;
    // Seconds within which a request's head must arrive whole, and that a body may stay silent.
    int readTimeoutSeconds = 5;
    // Seconds an idle kept-alive connection stays open (a stop closes idle ones at once).
    int keepAliveTimeoutSeconds = 5;
    // Open connections in total and from one client address; at a bound the oldest idle
    // connection makes room, and when none is idle the newcomer gets 503.
    std::size_t maxConnections = 10000;
    std::size_t maxConnectionsPerAddress = 1000;
    // A request head larger than this, or with more header lines, gets 431.
    std::size_t maxHeaderBytes = 16 * 1024;
    std::size_t maxHeaderCount = 64;
    // One log line per request.
    bool accessLog = false;
    // The operator's dashboard at /ops/ is served only with a token file (readable by its
    // owner alone); a simulation's output folder adds its curves beside the real ones.
    std::filesystem::path opsTokenFile;
    std::filesystem::path simulationDir;
    // How long a dashboard sign-in lasts.
    int opsSessionSeconds = 12 * 60 * 60;
};

}  // namespace wagtide::server
