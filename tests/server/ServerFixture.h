#pragma once

#include <httplib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "server/ContentServer.h"
#include "support/TempDir.h"

namespace servertest {

inline void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

// A content server on a free loopback port over a temporary content folder holding small JSON
// objects as the seven files, with its own uploads database.
class ServerFixture {
  public:
    explicit ServerFixture(
        wagtide::server::ServerSettings settings = {},
        wagtide::server::ContentValidator validator = wagtide::server::JsonObjectValidator())
        : dir_("wagtide-server-test") {
        std::filesystem::create_directories(ContentDir());
        for (const auto& name : wagtide::server::ContentLibrary::FileNames())
            WriteFile(ContentDir() / (name + ".json"), "{\"file\": \"" + name + "\"}");
        settings.host = "127.0.0.1";
        settings.port = 0;
        if (settings.certFile.empty()) settings.plainHttp = true;
        settings.contentDir = ContentDir();
        // Its own SQLite file unless the test names a database.
        if (settings.database.kind == wagtide::server::DatabaseLocation::Kind::Sqlite &&
            settings.database.file == wagtide::server::DefaultDatabasePath())
            settings.database = wagtide::server::DatabaseLocation::SqliteFile(Database());
        server_ = std::make_unique<wagtide::server::ContentServer>(settings, std::move(validator));
    }

    // Starts the server; false with the reason when it cannot.
    bool Start(std::string& error) { return server_->Start(error); }
    void Start() {
        std::string error;
        if (!server_->Start(error)) throw std::runtime_error(error);
    }
    void Stop() { server_->Stop(); }

    wagtide::server::ContentServer& Server() { return *server_; }
    int Port() const { return server_->Port(); }
    std::filesystem::path ContentDir() const { return dir_ / "content"; }
    std::filesystem::path Database() const { return dir_ / "uploads.sqlite3"; }
    const std::filesystem::path& Dir() const { return dir_.Path(); }

    httplib::Client Client() const {
        httplib::Client client("127.0.0.1", Port());
        client.set_connection_timeout(5, 0);
        client.set_read_timeout(10, 0);
        return client;
    }

  private:
    testsupport::TempDir dir_;
    std::unique_ptr<wagtide::server::ContentServer> server_;
};

}  // namespace servertest
