#pragma once

#include "engine/web/WebForm.h"
#include "engine/web/WebRequest.h"

#include <cstddef>
#include <memory>
#include <string>

namespace engine {

// The beginning of a page fetched with a blocking request.
struct PageStart {
    // A response arrived (whatever its status).
    bool answered = false;
    // Final HTTP status after redirects; 0 when no response arrived.
    long status = 0;
    // At most the requested number of bytes of the body.
    std::string text;
    // Why no response arrived; empty when one did.
    std::string error;
};

// The web service the game talks to. Asynchronous requests are advanced by Poll(), which the
// frame loop calls once a frame on the main thread; requests finish (and their callbacks run)
// only inside Poll(). Certificates of secure addresses are always verified.
class Web {
  public:
    virtual ~Web() = default;

    // GET with a text body.
    virtual std::shared_ptr<WebRequest> Get(const std::string& url) = 0;
    // POST of a URL-encoded form.
    virtual std::shared_ptr<WebRequest> PostForm(const std::string& url, const WebForm& form) = 0;
    // Blocking GET with the service's short time-out, redirects followed; reads at most
    // maxBytes of the body and then closes the connection.
    virtual PageStart GetPageStart(const std::string& url, std::size_t maxBytes) = 0;

    // Advances every transfer under way and finishes those that have ended.
    virtual void Poll() = 0;
    // Number of asynchronous requests not yet finished.
    virtual std::size_t PendingCount() const = 0;
};

}  // namespace engine
