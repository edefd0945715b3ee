#include "engine/core/Log.h"
#include "server/ContentServer.h"
#include "server/ContentValidation.h"
#include "server/TimeText.h"
#include "server/UploadExport.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>
#include <CLI/CLI.hpp>

#include <pthread.h>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>

namespace {

using wagtide::server::ServerSettings;

// Game code shared with the server (the content check) logs through engine::Log.
void RouteEngineLogToSpdlog() {
    engine::Log::SetEcho(false);
    engine::Log::AddSink([](const engine::LogLine& line) {
        if (line.level == engine::LogLevel::Error) {
            spdlog::error("{}", line.text);
        } else {
            spdlog::info("{}", line.text);
        }
    });
}

bool WritePortFile(const std::filesystem::path& path, int port) {
    auto temporary = path;
    temporary += ".tmp";
    {
        std::ofstream out(temporary);
        out << port << "\n";
        if (!out) return false;
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    return !error;
}

int Serve(const ServerSettings& settings, const std::string& portFile) {
    // SIGTERM and SIGINT are taken by sigwait below, not by a handler, so every thread started
    // from here on inherits the blocked mask.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    wagtide::server::ContentServer server(settings, wagtide::server::GameContentValidator());
    std::string error;
    if (!server.Start(error)) {
        spdlog::critical("{}", error);
        return 1;
    }
    if (!portFile.empty() && !WritePortFile(portFile, server.Port())) {
        spdlog::critical("cannot write the port file {}", portFile);
        server.Stop();
        return 1;
    }
    int signal = 0;
    sigwait(&stopSignals, &signal);
    spdlog::info("{} received: finishing requests under way",
                 signal == SIGTERM ? "SIGTERM" : "SIGINT");
    server.Stop();
    spdlog::info("stopped");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"wagtide-server: serves Wagtide's content files and takes form uploads"};
    app.set_config("--config", "",
                   "Read settings from a TOML or INI file ([serve] and [uploads] sections)");
    app.require_subcommand(1);
    std::string logLevel = "info";
    app.add_option("--log-level", logLevel, "trace, debug, info, warn, error or critical")
        ->capture_default_str();

    ServerSettings settings;
    settings.contentDir = std::filesystem::path(WAGTIDE_DEFAULT_CONTENT_DIR) / "JsonFiles";
    std::string portFile;
    auto* serve = app.add_subcommand("serve", "Serve content and take uploads until SIGTERM");
    serve->add_option("--host", settings.host, "Address to listen on")->capture_default_str();
    serve->add_option("--port", settings.port, "Port to listen on; 0 picks a free one")
        ->capture_default_str();
    serve->add_flag("--http", settings.plainHttp, "Plain HTTP instead of HTTPS (development)");
    serve->add_option("--cert", settings.certFile, "TLS certificate chain (PEM)");
    serve->add_option("--key", settings.keyFile, "TLS private key (PEM)");
    serve->add_option("--content", settings.contentDir, "Folder of the seven content files")
        ->capture_default_str();
    std::string serveDb = settings.database.Describe();
    serve
        ->add_option("--db", serveDb,
                     "Uploads database: an SQLite file, or postgresql://user@host/db")
        ->capture_default_str();
    serve
        ->add_option("--max-upload-bytes", settings.maxUploadBytes,
                     "Largest request body; larger ones get 413")
        ->capture_default_str();
    serve->add_option("--threads", settings.threads, "Event-loop threads (0: one per core)")
        ->capture_default_str();
    serve
        ->add_option("--max-connections", settings.maxConnections,
                     "Open connections in all; at the bound the oldest idle one is closed")
        ->capture_default_str();
    serve
        ->add_option("--max-connections-per-address", settings.maxConnectionsPerAddress,
                     "Open connections from one client address")
        ->capture_default_str();
    serve
        ->add_option("--max-header-bytes", settings.maxHeaderBytes,
                     "Largest request head; larger ones get 431")
        ->capture_default_str();
    serve
        ->add_option("--max-header-count", settings.maxHeaderCount,
                     "Most header lines in a request; more get 431")
        ->capture_default_str();
    serve->add_option("--probe-port", settings.probePort,
                      "Also serve the probe page over plain HTTP on this port (0: a free one)");
    serve
        ->add_option("--read-timeout", settings.readTimeoutSeconds,
                     "Seconds for a request head to arrive whole, and a body may stay silent")
        ->capture_default_str();
    serve
        ->add_option("--keep-alive-timeout", settings.keepAliveTimeoutSeconds,
                     "Seconds an idle kept-alive connection stays open")
        ->capture_default_str();
    serve->add_flag("--access-log", settings.accessLog, "Log every request");
    serve->add_option(
        "--web", settings.webDir,
        "Serve the browser version's site (scripts/build-web: build-web/site) at /play/");
    serve->add_option("--port-file", portFile,
                      "Write the port listened on to this file once serving");

    wagtide::server::ExportOptions exportOptions;
    std::string since;
    auto* uploads = app.add_subcommand("uploads", "List or export stored uploads (read-only)");
    std::string uploadsDb = exportOptions.database.Describe();
    uploads
        ->add_option("--db", uploadsDb,
                     "Uploads database: an SQLite file, or postgresql://user@host/db")
        ->capture_default_str();
    uploads->add_option("--since", since,
                        "Only uploads from this moment: Unix seconds, 2026-01-31 or "
                        "2026-01-31T12:00:00Z (UTC)");
    uploads->add_option("--limit", exportOptions.filter.limit, "At most this many (0: all)")
        ->capture_default_str();
    uploads->add_option("--device", exportOptions.filter.device,
                        "Only uploads whose device tag contains this text (\"feedback: \" for "
                        "the feedback form, \"_Android_\" for statistics)");
    uploads
        ->add_option("--format", exportOptions.format,
                     "table (one line each), jsonl (full export) or count")
        ->check(CLI::IsMember({"table", "jsonl", "count"}))
        ->capture_default_str();

    CLI11_PARSE(app, argc, argv);

    // Logs go to stderr; stdout carries only what the uploads command exports.
    spdlog::set_default_logger(spdlog::stderr_color_mt("wagtide-server"));
    if (auto level = spdlog::level::from_str(logLevel);
        level != spdlog::level::off || logLevel == "off")
        spdlog::set_level(level);
    RouteEngineLogToSpdlog();

    std::string error;
    if (*serve) {
        auto location = wagtide::server::DatabaseLocation::Parse(serveDb, error);
        if (!location) {
            spdlog::critical("{}", error);
            return 1;
        }
        settings.database = *location;
        return Serve(settings, portFile);
    }

    auto location = wagtide::server::DatabaseLocation::Parse(uploadsDb, error);
    if (!location) {
        std::cerr << error << "\n";
        return 2;
    }
    exportOptions.database = *location;

    if (!since.empty()) {
        auto moment = wagtide::server::ParseMoment(since);
        if (!moment) {
            std::cerr << "--since: not a moment: " << since << "\n";
            return 2;
        }
        exportOptions.filter.sinceMs = *moment;
    }
    return wagtide::server::ExportUploads(exportOptions, std::cout, std::cerr);
}
