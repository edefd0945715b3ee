#pragma once

#include "engine/web/Web.h"

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A web service for tests: answers are set per address beforehand; requests finish on the next
// Poll() (or stay pending while answers are held back). Addresses without an answer fail with a
// connection error.
class FakeWeb final : public Web {
  public:
    struct Answer {
        bool connectionError = false;
        long status = 200;
        std::string body;
        std::string error;
    };
    struct SentForm {
        std::string url;
        WebForm form;
    };

    void SetAnswer(const std::string& url, long status, std::string body);
    void SetConnectionError(const std::string& url, std::string error = "connection refused");
    void SetPageStart(const std::string& url, PageStart page);
    // While held, requests stay pending through Poll().
    void HoldAnswers(bool hold) { hold_ = hold; }

    std::shared_ptr<WebRequest> Get(const std::string& url) override;
    std::shared_ptr<WebRequest> PostForm(const std::string& url, const WebForm& form) override;
    PageStart GetPageStart(const std::string& url, std::size_t maxBytes) override;
    void Poll() override;
    std::size_t PendingCount() const override { return pending_.size(); }

    const std::vector<std::string>& RequestedUrls() const { return requested_; }
    const std::vector<SentForm>& SentForms() const { return sentForms_; }
    int PageStartCalls() const { return pageStartCalls_; }

  private:
    std::shared_ptr<WebRequest> Queue(const std::string& url);

    std::map<std::string, Answer> answers_;
    std::map<std::string, PageStart> pages_;
    std::vector<std::shared_ptr<WebRequest>> pending_;
    std::vector<std::string> requested_;
    std::vector<SentForm> sentForms_;
    int pageStartCalls_ = 0;
    bool hold_ = false;
};

}  // namespace engine
