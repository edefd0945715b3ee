#pragma once

#include "engine/routine/AsyncOperation.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// One asynchronous web request. It is created pending by a Web service, which finishes it from
// its Poll() on the main thread; callers test IsDone() (a routine can `co_await *request`) or
// register a completion callback.
class WebRequest final : public AsyncOperation {
  public:
    using Callback = std::function<void(const WebRequest&)>;

    explicit WebRequest(std::string url) : url_(std::move(url)) {}
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    const std::string& Url() const { return url_; }
    bool IsDone() const override { return done_; }

    // HTTP status of the final response; 0 when no response arrived.
    long Status() const { return status_; }
    const std::string& Body() const { return body_; }
    // Why the request failed: a connection error, a time-out, an oversized body, or an HTTP
    // error status ("HTTP 404"). Empty on success.
    const std::string& Error() const { return error_; }

    // No response arrived (refused, name lookup, TLS, time-out, body over the size cap).
    bool IsConnectionError() const { return done_ && status_ == 0; }
    // A response arrived with a status of 400 or more.
    bool IsHttpError() const { return done_ && status_ >= 400; }
    bool Succeeded() const { return done_ && !IsConnectionError() && !IsHttpError(); }

    // Runs once when the request finishes (at once when it already has).
    void OnDone(Callback callback);

    // For Web services: finish with a response.
    void FinishWithResponse(long status, std::string body);
    // For Web services: finish without a response.
    void FinishWithConnectionError(std::string error);
    // For Web services going away: finish without a response and without running callbacks.
    void Abandon(std::string error);

  private:
    void Finish();

    std::string url_;
    bool done_ = false;
    long status_ = 0;
    std::string body_;
    std::string error_;
    std::vector<Callback> callbacks_;
};

}  // namespace engine
