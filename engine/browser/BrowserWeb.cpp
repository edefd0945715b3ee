#include "engine/browser/BrowserWeb.h"

#include <emscripten/emscripten.h>

#include <cstdlib>

#include "engine/core/Log.h"

namespace engine {
namespace {

BrowserWeb*& Current() {
    static BrowserWeb* current = nullptr;
    return current;
}

}  // namespace
}  // namespace engine

extern "C" {

// The page hands a finished fetch back: status 0 with the reason as text when no response came.
EMSCRIPTEN_KEEPALIVE void wagtide_fetch_arrived(int id, int status, const char* text, int length) {
    if (engine::BrowserWeb* web = engine::Current())
        web->Arrived(id, status, std::string(text, static_cast<std::size_t>(length)));
}

}  // extern "C"

// The page's side (BrowserLibrary.js).
extern "C" {
void wagtide_fetch_start(int id, const char* url, const char* body, int isPost, int timeoutMs,
                         int maxBytes);
char* wagtide_fetch_blocking(const char* url, int maxBytes, int* status);
char* wagtide_fetch_synchronous(const char* url, const char* body, int isPost, int maxBytes,
                                int* status);
char* wagtide_page_text(int which, const char* name);
}

namespace engine {
namespace {

std::string TakeText(char* p) {
    std::string text = p ? p : "";
    std::free(p);
    return text;
}

}  // namespace

BrowserWeb::BrowserWeb(BrowserWebSettings settings) : settings_(settings) {
    Current() = this;
}

BrowserWeb::~BrowserWeb() {
    if (Current() == this) Current() = nullptr;
    auto unfinished = std::move(pending_);
    for (auto& [id, request] : unfinished) request->Abandon("web service shut down");
}

std::shared_ptr<WebRequest> BrowserWeb::Start(const std::string& url, const std::string* body) {
    auto request = std::make_shared<WebRequest>(url);
    const int id = nextId_++;
    pending_.emplace(id, request);
    if (settings_.synchronous) {
        int status = 0;
        std::string text =
            TakeText(wagtide_fetch_synchronous(url.c_str(), body ? body->c_str() : "", body ? 1 : 0,
                                               static_cast<int>(settings_.maxBodyBytes), &status));
        Arrived(id, status, std::move(text));
        return request;
    }
    wagtide_fetch_start(id, url.c_str(), body ? body->c_str() : "", body ? 1 : 0,
                        static_cast<int>(settings_.transferTimeoutMs),
                        static_cast<int>(settings_.maxBodyBytes));
    return request;
}

std::shared_ptr<WebRequest> BrowserWeb::Get(const std::string& url) {
    return Start(url, nullptr);
}

std::shared_ptr<WebRequest> BrowserWeb::PostForm(const std::string& url, const WebForm& form) {
    const std::string body = form.Encode();
    return Start(url, &body);
}

PageStart BrowserWeb::GetPageStart(const std::string& url, std::size_t maxBytes) {
    int status = 0;
    std::string text =
        TakeText(wagtide_fetch_blocking(url.c_str(), static_cast<int>(maxBytes), &status));
    PageStart page;
    if (status == 0) {
        page.error = text.empty() ? "no response" : text;
        return page;
    }
    page.answered = true;
    page.status = status;
    if (text.size() > maxBytes) text.resize(maxBytes);
    page.text = std::move(text);
    return page;
}

void BrowserWeb::Arrived(int id, long status, std::string text) {
    answers_.push_back({id, status, std::move(text)});
}

void BrowserWeb::Poll() {
    auto answers = std::move(answers_);
    answers_.clear();
    for (Answer& a : answers) {
        auto it = pending_.find(a.id);
        if (it == pending_.end()) continue;
        auto request = it->second;
        pending_.erase(it);
        if (a.status == 0)
            request->FinishWithConnectionError(a.text);
        else
            request->FinishWithResponse(a.status, std::move(a.text));
    }
}

std::string PageFolderAddress() {
    return TakeText(wagtide_page_text(0, ""));
}
std::string PageOriginAddress() {
    return TakeText(wagtide_page_text(1, ""));
}
std::string PageQueryParameter(const std::string& name) {
    return TakeText(wagtide_page_text(2, name.c_str()));
}

}  // namespace engine
