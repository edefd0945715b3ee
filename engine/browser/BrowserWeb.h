#pragma once

#include "engine/web/Web.h"

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct BrowserWebSettings {
    // Whole transfer of an asynchronous request; the browser's fetch is aborted after it.
    long transferTimeoutMs = 30'000;
    // Larger bodies end the request with a connection error.
    std::size_t maxBodyBytes = 8 * 1024 * 1024;
    // Every request is made synchronously and answered at the next Poll(): for a scripted run,
    // which plays its frames without giving the page back its event loop (fetch's answers could
    // not arrive).
    bool synchronous = false;
};

// The web service on the browser's fetch. The page answers asynchronously between frames; the
// answers wait until Poll() on the main thread finishes their requests, as with any Web. The
// blocking page start is a synchronous request of the page (the browser gives it no time-out of
// its own, so it is meant for the page's own server). Addresses the page may not reach (another
// origin without CORS) fail as connection errors.
class BrowserWeb final : public Web {
  public:
    explicit BrowserWeb(BrowserWebSettings settings = {});
    void SetSynchronous(bool synchronous) { settings_.synchronous = synchronous; }
    ~BrowserWeb() override;
    BrowserWeb(const BrowserWeb&) = delete;
    BrowserWeb& operator=(const BrowserWeb&) = delete;

    std::shared_ptr<WebRequest> Get(const std::string& url) override;
    std::shared_ptr<WebRequest> PostForm(const std::string& url, const WebForm& form) override;
    PageStart GetPageStart(const std::string& url, std::size_t maxBytes) override;
    void Poll() override;
    std::size_t PendingCount() const override { return pending_.size(); }

    // Called by the page when a fetch has ended; status 0 means no response (text is the reason).
    void Arrived(int id, long status, std::string text);

  private:
    struct Answer {
        int id;
        long status;
        std::string text;
    };
    std::shared_ptr<WebRequest> Start(const std::string& url, const std::string* formBody);

    BrowserWebSettings settings_;
    int nextId_ = 1;
    std::map<int, std::shared_ptr<WebRequest>> pending_;
    std::vector<Answer> answers_;
};

// The page's own address up to its folder ("https://host:port/play/"), and its origin with a
// slash ("https://host:port/"). Empty outside a browser page.
std::string PageFolderAddress();
std::string PageOriginAddress();
// The value of a query parameter of the page's address ("?script=run.json"), or empty.
std::string PageQueryParameter(const std::string& name);

}  // namespace engine
