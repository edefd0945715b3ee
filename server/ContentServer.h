#pragma once

#include "server/ContentLibrary.h"
#include "server/ServerSettings.h"

#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace wagtide::server {

class UploadStore;

// The content server: GET of the content files under "/wagtidejsons/1.1.1/", the form upload
// "/wagtidejsons/phptest/test.php" into the uploads database, and the probe page at "/" and
// "/probe". Nothing else is reachable.
class ContentServer {
  public:
    ContentServer(ServerSettings settings, ContentValidator validator);
    ~ContentServer();
    ContentServer(const ContentServer&) = delete;
    ContentServer& operator=(const ContentServer&) = delete;

    // Opens the database, binds the port(s) and starts serving on background threads. False,
    // with the reason in error, when any of that fails.
    bool Start(std::string& error);
    // Stops taking connections, lets requests under way finish (each acknowledged upload is
    // already stored), and closes the database.
    void Stop();

    int Port() const { return port_; }
    int ProbePort() const { return probePort_; }
    bool Secure() const { return !settings_.plainHttp; }
    ContentLibrary& Library() { return library_; }

    static constexpr const char* kContentPrefix = "/wagtidejsons/1.1.1/";
    static constexpr const char* kUploadPath = "/wagtidejsons/phptest/test.php";

  private:
    void AddRoutes(httplib::Server& server);
    void ServeContent(const httplib::Request& req, httplib::Response& res);
    void TakeUpload(const httplib::Request& req, const std::string& body, httplib::Response& res);
    static void AddProbeRoutes(httplib::Server& server);
    static void AddErrorText(httplib::Server& server);

    ServerSettings settings_;
    ContentLibrary library_;
    std::unique_ptr<UploadStore> store_;
    std::unique_ptr<httplib::Server> server_;
    std::unique_ptr<httplib::Server> probeServer_;
    std::thread thread_;
    std::thread probeThread_;
    int port_ = 0;
    int probePort_ = 0;
};

}  // namespace wagtide::server
