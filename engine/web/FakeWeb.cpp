/*
 * Stands in for the network with prepared answers. Get and PostForm record the request and leave
 * it pending; Poll then looks up the answer by URL and finishes it, so an answer may still be set
 * after the request, before that Poll. Page starts are answered on the spot from a table of their
 * own.
 */
#include "engine/web/FakeWeb.h"

namespace engine {

void FakeWeb::SetAnswer(const std::string& url, long status, std::string body) {
    Answer answer;
    answer.status = status;
    answer.body = std::move(body);
    answers_[url] = std::move(answer);
}

void FakeWeb::SetConnectionError(const std::string& url, std::string error) {
    Answer answer;
    answer.connectionError = true;
    answer.error = std::move(error);
    answers_[url] = std::move(answer);
}

void FakeWeb::SetPageStart(const std::string& url, PageStart page) {
    pages_[url] = std::move(page);
}

std::shared_ptr<WebRequest> FakeWeb::Get(const std::string& url) {
    return Queue(url);
}

std::shared_ptr<WebRequest> FakeWeb::PostForm(const std::string& url, const WebForm& form) {
    sentForms_.push_back({url, form});
    return Queue(url);
}

std::shared_ptr<WebRequest> FakeWeb::Queue(const std::string& url) {
    requested_.push_back(url);
    auto request = std::make_shared<WebRequest>(url);
    pending_.push_back(request);
    return request;
}

PageStart FakeWeb::GetPageStart(const std::string& url, std::size_t maxBytes) {
    ++pageStartCalls_;
    auto it = pages_.find(url);
    if (it == pages_.end()) {
        PageStart none;
        none.error = "could not resolve host";
        return none;
    }
    PageStart page = it->second;
    if (page.text.size() > maxBytes) page.text.resize(maxBytes);
    return page;
}

void FakeWeb::Poll() {
    if (hold_) return;
    // The list is taken out first, so requests that callbacks start join an empty pending_ and
    // wait for the next Poll instead of changing the list under the loop.
    auto ready = std::move(pending_);
    pending_.clear();
    for (auto& request : ready) {
        auto it = answers_.find(request->Url());
        if (it == answers_.end()) {
            request->FinishWithConnectionError("could not connect to " + request->Url());
        } else if (it->second.connectionError) {
            request->FinishWithConnectionError(it->second.error);
        } else {
            // The body is passed without a move, so the stored answer stays for repeated requests.
            request->FinishWithResponse(it->second.status, it->second.body);
        }
    }
}

}  // namespace engine
