#pragma once

#include "server/http/HttpRequest.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace wagtide::server::http {

// An answer. The server adds the status line, Date, Content-Length and Connection.
struct Response {
    int status = 200;
    // Further header lines, each "Name: value\r\n".
    std::string headers;
    std::string body;
    // A body kept alive by owner instead of copied (content files served from memory).
    std::shared_ptr<const void> owner;
    std::string_view sharedBody;
    // The same shared body in an in-memory file (kept open by owner): plain connections send
    // it with sendfile, without copying it through the process.
    int bodyFile = -1;
    // Close the connection once this answer is sent.
    bool close = false;

    static Response Text(int status, std::string_view text);
    std::size_t BodySize() const { return owner ? sharedBody.size() : body.size(); }
};

struct RequestContext {
    std::string remoteAddress;
    // The request came in on the plain listener that serves only the probe page.
    bool probeOnly = false;
};

// Delivers the answer to a request from any thread, once; an answer for a connection that has
// gone meanwhile is dropped.
class ResponseSink {
  public:
    using Deliver = std::function<void(Response)>;
    ResponseSink() = default;
    explicit ResponseSink(Deliver deliver) : deliver_(std::move(deliver)) {}
    void Send(Response response) {
        if (!deliver_) return;
        auto deliver = std::move(deliver_);
        deliver_ = nullptr;
        deliver(std::move(response));
    }

  private:
    Deliver deliver_;
};

// What the server asks of the application, on its event-loop threads (never block in these).
class HttpHandler {
  public:
    virtual ~HttpHandler() = default;

    struct Screening {
        // An answer now, before any body is read (the connection then closes when a body was
        // announced); none to go on and read the body.
        std::optional<Response> answer;
        // Larger bodies are refused with 413.
        std::size_t maxBodyBytes = 0;
    };
    virtual Screening Screen(const HttpRequest& request, const RequestContext& context) = 0;

    // The whole request; the answer goes to sink, now or later.
    virtual void Handle(const HttpRequest& request, std::string body, const RequestContext& context,
                        ResponseSink sink) = 0;
};

}  // namespace wagtide::server::http
