#pragma once

#include "server/DatabaseLocation.h"
#include "server/http/HttpHandler.h"
#include "server/ops/OpsAccess.h"
#include "server/ops/OpsSummaries.h"

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace wagtide::server {

// The operator's dashboard under /ops/: read-only pages and CSV tables drawn from the
// summaries, behind the operator's token. Pages are built on a thread of their own, never on
// the event loops.
class OpsDashboard {
  public:
    OpsDashboard(OpsAccess access, DatabaseLocation database, std::filesystem::path simulationDir,
                 bool secure);
    ~OpsDashboard();
    OpsDashboard(const OpsDashboard&) = delete;
    OpsDashboard& operator=(const OpsDashboard&) = delete;

    static bool Serves(const std::string& path) {
        return path == "/ops" || path.rfind("/ops/", 0) == 0;
    }

    bool Start(std::string& error);
    void Stop();

    // On the event loop: an answer now (refusals, and every request without the token), or
    // none to read the body and go on to Handle.
    http::HttpHandler::Screening Screen(const http::HttpRequest& request,
                                        const http::RequestContext& context);
    void Handle(const http::HttpRequest& request, std::string body,
                const http::RequestContext& context, http::ResponseSink sink);

    OpsSummaries& Summaries() { return summaries_; }
    OpsAccess& Access() { return access_; }

    static constexpr std::size_t kMaxSimulationBytes = 4 * 1024 * 1024;

  private:
    enum class Credential { None, Valid, Wrong };
    Credential Check(const http::HttpRequest& request, const http::RequestContext& context);
    http::Response Page(const http::HttpRequest& request, const std::string& body);
    http::Response Csv(const http::HttpRequest& request, const std::string& name);
    http::Response SignIn(const std::string& body, const http::RequestContext& context);
    void Work();

    OpsAccess access_;
    OpsSummaries summaries_;
    std::filesystem::path simulationDir_;
    bool secure_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace wagtide::server
