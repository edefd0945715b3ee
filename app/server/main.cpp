#include "engine/core/Log.h"
#include "server/ContentServer.h"
#include "server/ContentValidation.h"
#include "server/FatalExit.h"
#include "server/ServeOptions.h"
#include "server/TimeText.h"
#include "server/UploadExport.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>
#include <CLI/CLI.hpp>
#include <cmath>

#include <pthread.h>
#include <cmath>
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
    // The sink calls spdlog's default logger at the time of each line, so that logger has to be
    // set before engine lines arrive. Two levels come out: Error stays an error and anything else
    // becomes info. The text is passed as an argument to "{}" because braces inside it would
    // otherwise be read as a format.
    engine::Log::AddSink([](const engine::LogLine& line) {
        if (line.level == engine::LogLevel::Error) {
            spdlog::error("{}", line.text);
        } else {
            spdlog::info("{}", line.text);
        }
    });
}

// Writes the number to a neighbouring file with ".tmp" added and renames it into place. A process
// waiting for the file therefore finds either no new file or a complete one, not an empty or
// half-written one.
bool WritePortFile(const std::filesystem::path& path, int port) {
    auto temporary = path;
    temporary += ".tmp";
    {
        std::ofstream out(temporary);
        out << port << "\n";
        if (!out) return false;
    }
    // The error_code overload reports a failed rename through the return value instead of
    // throwing.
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
    // This has to come before the server is constructed and started: a thread created earlier
    // would keep the signals unblocked, and SIGTERM delivered to it would end the process at once,
    // with no orderly stop. sigwait also requires its signals to be blocked.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    wagtide::server::ContentServer server(settings, wagtide::server::GameContentValidator());
    std::string error;
    if (!server.Start(error)) {
        spdlog::critical("{}", error);
        return 1;
    }
    // The port is asked of the running server and not taken from the settings, since port 0 there
    // means a free one is picked. Writing after Start also means that whoever sees the file can
    // already connect.
    if (!portFile.empty() && !WritePortFile(portFile, server.Port())) {
        spdlog::critical("cannot write the port file {}", portFile);
        // The server is already running here, so it is stopped before the error exit.
        server.Stop();
        return 1;
    }
    int signal = 0;
    // The main thread waits here for the whole life of the server. The set holds two signals, so
    // one that is not SIGTERM is SIGINT.
    sigwait(&stopSignals, &signal);
    spdlog::info("{} received: finishing requests under way",
                 signal == SIGTERM ? "SIGTERM" : "SIGINT");
    server.Stop();
    spdlog::info("stopped");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    wagtide::server::ReportFatalExits("wagtide-server");
    CLI::App app{"wagtide-server: serves Wagtide's content files and takes form uploads"};
    app.set_config("--config", "",
                   "Read settings from a TOML or INI file ([serve] and [uploads] sections)");
    app.require_subcommand(1);
    std::string logLevel = "info";
    app.add_option("--log-level", logLevel, "trace, debug, info, warn, error or critical")
        ->capture_default_str();

    wagtide::server::ServeOptions serveOptions;
    serveOptions.settings.contentDir =
        std::filesystem::path(WAGTIDE_DEFAULT_CONTENT_DIR) / "JsonFiles";
    auto* serve = app.add_subcommand("serve", "Serve content and take uploads until SIGTERM");
    wagtide::server::AddServeOptions(*serve, serveOptions);
    ServerSettings& settings = serveOptions.settings;
    const std::string& serveDb = serveOptions.database;
    const std::string& portFile = serveOptions.portFile;
    serve->add_option("--ops-token-file", settings.opsTokenFile,
                      "Serve the operator's dashboard at /ops/ to holders of the token in this "
                      "file (readable by its owner only)");
    serve->add_option("--simulation", settings.simulationDir,
                      "Folder of a simulation's output (wagtide-content simulate --out DIR): "
                      "the dashboard draws its summary.json beside the real figures");
    double opsSessionHours = settings.opsSessionSeconds / 3600.0;
    serve
        ->add_option("--ops-session-hours", opsSessionHours,
                     "How long a dashboard sign-in lasts, in hours (one minute to a year)")
        ->capture_default_str();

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
        if (auto problem = wagtide::server::TakeServeNumbers(serveOptions)) {
            spdlog::critical("{}", *problem);
            return 2;
        }
        // Written so that a value that is not a number fails too.
        if (!(opsSessionHours >= 1.0 / 60 && opsSessionHours <= 24.0 * 366)) {
            spdlog::critical(
                "--ops-session-hours {:g} is outside its range, 1/60 (a minute) to 8784 (a "
                "year); the server does not start",
                opsSessionHours);
            return 2;
        }
        auto location = wagtide::server::DatabaseLocation::Parse(serveDb, error);
        if (!location) {
            spdlog::critical("{}", error);
            return 1;
        }
        settings.database = *location;
        settings.opsSessionSeconds = static_cast<int>(std::lround(opsSessionHours * 3600));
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
