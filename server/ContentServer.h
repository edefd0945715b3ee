#pragma once

#include "server/ContentLibrary.h"
#include "server/ServerSettings.h"
#include "server/WebSite.h"
#include "server/http/HttpHandler.h"

#include <memory>
#include <string>

namespace wagtide::server {

class UploadStore;
class OpsDashboard;
namespace http {
class HttpServer;
class TlsContext;
}  // namespace http

// The content server: GET of the content files under "/wagtidejsons/1.1.1/" (from memory), the
// form upload "/wagtidejsons/phptest/test.php" into the uploads database, and the probe page at
// "/" and "/probe", with a token file the operator's dashboard under "/ops/", and the browser
// version's site under "/play/" when a folder was given. Nothing else is reachable.
class ContentServer : private http::HttpHandler {
  public:
    ContentServer(ServerSettings settings, ContentValidator validator);
    ~ContentServer() override;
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
    // The operator's dashboard, when a token file was given; null otherwise.
    OpsDashboard* Dashboard() { return dashboard_.get(); }

    static constexpr const char* kContentPrefix = "/wagtidejsons/1.1.1/";
    static constexpr const char* kUploadPath = "/wagtidejsons/phptest/test.php";

  private:
    Screening Screen(const http::HttpRequest& request,
                     const http::RequestContext& context) override;
    void Handle(const http::HttpRequest& request, std::string body,
                const http::RequestContext& context, http::ResponseSink sink) override;
    http::Response ServeContent(const http::HttpRequest& request, std::string_view name);
    static http::Response ProbePage();
    static http::Response HtmlPage(std::string_view page);

    ServerSettings settings_;
    ContentLibrary library_;
    WebSite web_;
    std::unique_ptr<UploadStore> store_;
    std::unique_ptr<OpsDashboard> dashboard_;
    std::unique_ptr<http::TlsContext> tls_;
    std::unique_ptr<http::HttpServer> server_;
    int port_ = 0;
    int probePort_ = 0;
};

}  // namespace wagtide::server
