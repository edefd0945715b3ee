#include "engine/web/CurlWeb.h"

#include "engine/core/Log.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {
namespace {

// libcurl and the thirty-odd libraries it brings (TLS, HTTP/2, Kerberos, LDAP, SSH...) are
// loaded at the first request, not at the start: a start that stays offline never pays for
// them. Only the types come from curl's header; every call goes through this table.
struct CurlLibrary {
    CURLcode (*global_init)(long);
    CURL* (*easy_init)();
    CURLcode (*easy_setopt)(CURL*, CURLoption, ...);
    CURLcode (*easy_perform)(CURL*);
    CURLcode (*easy_getinfo)(CURL*, CURLINFO, ...);
    void (*easy_cleanup)(CURL*);
    const char* (*easy_strerror)(CURLcode);
    CURLM* (*multi_init)();
    CURLMcode (*multi_add_handle)(CURLM*, CURL*);
    CURLMcode (*multi_remove_handle)(CURLM*, CURL*);
    CURLMcode (*multi_perform)(CURLM*, int*);
    CURLMsg* (*multi_info_read)(CURLM*, int*);
    CURLMcode (*multi_cleanup)(CURLM*);
};

template <class F>
bool Find(void* library, const char* name, F& into, std::string& missing) {
    into = reinterpret_cast<F>(::dlsym(library, name));
    if (into == nullptr && missing.empty()) missing = name;
    return into != nullptr;
}

// The loaded library, or nothing (and one log line saying why) when it cannot be loaded.
const CurlLibrary* Curl(const std::string& name) {
    static std::mutex mutex;
    static std::map<std::string, std::unique_ptr<CurlLibrary>> loaded;
    std::lock_guard lock(mutex);
    if (auto it = loaded.find(name); it != loaded.end()) return it->second.get();
    auto& slot = loaded[name];
    void* library = ::dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        const char* why = ::dlerror();
        Log::Error("libcurl cannot be loaded (" + std::string(why != nullptr ? why : name) +
                   "): every web request fails as without a connection");
        return nullptr;
    }
    auto curl = std::make_unique<CurlLibrary>();
    std::string missing;
    Find(library, "curl_global_init", curl->global_init, missing);
    Find(library, "curl_easy_init", curl->easy_init, missing);
    Find(library, "curl_easy_setopt", curl->easy_setopt, missing);
    Find(library, "curl_easy_perform", curl->easy_perform, missing);
    Find(library, "curl_easy_getinfo", curl->easy_getinfo, missing);
    Find(library, "curl_easy_cleanup", curl->easy_cleanup, missing);
    Find(library, "curl_easy_strerror", curl->easy_strerror, missing);
    Find(library, "curl_multi_init", curl->multi_init, missing);
    Find(library, "curl_multi_add_handle", curl->multi_add_handle, missing);
    Find(library, "curl_multi_remove_handle", curl->multi_remove_handle, missing);
    Find(library, "curl_multi_perform", curl->multi_perform, missing);
    Find(library, "curl_multi_info_read", curl->multi_info_read, missing);
    Find(library, "curl_multi_cleanup", curl->multi_cleanup, missing);
    if (!missing.empty()) {
        Log::Error(name + " lacks " + missing +
                   ": every web request fails as without a connection");
        ::dlclose(library);
        return nullptr;
    }
    curl->global_init(CURL_GLOBAL_DEFAULT);
    slot = std::move(curl);
    return slot.get();
}

constexpr const char* kNoCurl = "libcurl is not available";

// Options shared by every handle: verified TLS, web protocols only, time-outs, redirects.
void ApplyCommonOptions(const CurlLibrary& curl, CURL* easy, const std::string& url,
                        const CurlWebSettings& settings, char* errorBuffer) {
    curl.easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl.easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl.easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer);
    curl.easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl.easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl.easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl.easy_setopt(easy, CURLOPT_MAXREDIRS, settings.maxRedirects);
    curl.easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl.easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!settings.caFile.empty()) curl.easy_setopt(easy, CURLOPT_CAINFO, settings.caFile.c_str());
    curl.easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, settings.connectTimeoutMs);
    curl.easy_setopt(easy, CURLOPT_USERAGENT, "wagtide");
}

std::string ErrorText(const CurlLibrary& curl, CURLcode code, const char* errorBuffer) {
    std::string text = curl.easy_strerror(code);
    if (errorBuffer != nullptr && errorBuffer[0] != '\0') text += std::string(": ") + errorBuffer;
    return text;
}

}  // namespace

struct CurlWeb::Transfer {
    std::shared_ptr<WebRequest> request;
    CURL* easy = nullptr;
    std::string formBody;
    std::string body;
    std::size_t maxBodyBytes = 0;
    bool bodyTooLarge = false;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    static std::size_t Write(char* data, std::size_t size, std::size_t count, void* user) {
        auto* self = static_cast<Transfer*>(user);
        std::size_t n = size * count;
        if (self->body.size() + n > self->maxBodyBytes) {
            self->bodyTooLarge = true;
            return 0;  // ends the transfer with a write error
        }
        self->body.append(data, n);
        return n;
    }
};

struct CurlWeb::Impl {
    const CurlLibrary* curl = nullptr;  // with the multi handle, made at the first request
    CURLM* multi = nullptr;
    std::map<CURL*, std::unique_ptr<Transfer>> transfers;

    // The library and the multi handle, loaded and made at the first call.
    const CurlLibrary* Ready(const std::string& library) {
        if (multi != nullptr) return curl;
        curl = Curl(library);
        if (curl != nullptr) multi = curl->multi_init();
        return multi != nullptr ? curl : nullptr;
    }
};

CurlWeb::CurlWeb(CurlWebSettings settings)
    : settings_(std::move(settings)), impl_(std::make_unique<Impl>()) {}

CurlWeb::~CurlWeb() {
    // Requests still under way end as failures so nothing waits on them for ever; their callbacks
    // do not run, as they might reach into a service that is going away.
    std::vector<std::shared_ptr<WebRequest>> unfinished;
    if (impl_->multi != nullptr) {
        const CurlLibrary& curl = *impl_->curl;
        for (auto& [easy, transfer] : impl_->transfers) {
            curl.multi_remove_handle(impl_->multi, easy);
            curl.easy_cleanup(easy);
            unfinished.push_back(transfer->request);
        }
        impl_->transfers.clear();
        curl.multi_cleanup(impl_->multi);
    }
    for (auto& request : unfinished) request->Abandon("web service shut down");
}

std::shared_ptr<WebRequest> CurlWeb::Get(const std::string& url) {
    return Start(url, nullptr);
}

std::shared_ptr<WebRequest> CurlWeb::PostForm(const std::string& url, const WebForm& form) {
    std::string body = form.Encode();
    return Start(url, &body);
}

std::shared_ptr<WebRequest> CurlWeb::Start(const std::string& url, const std::string* formBody) {
    auto request = std::make_shared<WebRequest>(url);
    const CurlLibrary* library = impl_->Ready(settings_.library);
    if (library == nullptr) {
        request->FinishWithConnectionError(kNoCurl);
        return request;
    }
    const CurlLibrary& curl = *library;
    CURL* easy = curl.easy_init();
    if (easy == nullptr) {
        request->FinishWithConnectionError("could not create a transfer");
        return request;
    }
    auto transfer = std::make_unique<Transfer>();
    transfer->request = request;
    transfer->easy = easy;
    transfer->maxBodyBytes = settings_.maxBodyBytes;
    ApplyCommonOptions(curl, easy, url, settings_, transfer->errorBuffer);
    curl.easy_setopt(easy, CURLOPT_TIMEOUT_MS, settings_.transferTimeoutMs);
    curl.easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl.easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE,
                     static_cast<curl_off_t>(settings_.maxBodyBytes));
    curl.easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Write);
    curl.easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl.easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
    if (formBody != nullptr) {
        transfer->formBody = *formBody;
        curl.easy_setopt(easy, CURLOPT_POST, 1L);
        curl.easy_setopt(easy, CURLOPT_POSTFIELDS, transfer->formBody.c_str());
        curl.easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(transfer->formBody.size()));
    }
    if (curl.multi_add_handle(impl_->multi, easy) != CURLM_OK) {
        curl.easy_cleanup(easy);
        request->FinishWithConnectionError("could not start the transfer");
        return request;
    }
    impl_->transfers.emplace(easy, std::move(transfer));
    return request;
}

void CurlWeb::Poll() {
    if (impl_->transfers.empty()) return;
    const CurlLibrary& curl = *impl_->curl;
    int running = 0;
    curl.multi_perform(impl_->multi, &running);

    std::vector<std::unique_ptr<Transfer>> finished;
    std::vector<CURLcode> results;
    int left = 0;
    while (CURLMsg* message = curl.multi_info_read(impl_->multi, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        auto it = impl_->transfers.find(message->easy_handle);
        if (it == impl_->transfers.end()) continue;
        results.push_back(message->data.result);
        finished.push_back(std::move(it->second));
        impl_->transfers.erase(it);
    }
    // Finish the requests after the bookkeeping: their callbacks may start new requests.
    for (std::size_t i = 0; i < finished.size(); ++i) {
        Transfer& transfer = *finished[i];
        CURLcode result = results[i];
        long status = 0;
        curl.easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
        curl.multi_remove_handle(impl_->multi, transfer.easy);
        if (transfer.bodyTooLarge || result == CURLE_FILESIZE_EXCEEDED) {
            transfer.request->FinishWithConnectionError(
                "response body larger than " + std::to_string(settings_.maxBodyBytes) + " bytes");
        } else if (result != CURLE_OK) {
            transfer.request->FinishWithConnectionError(
                ErrorText(curl, result, transfer.errorBuffer));
        } else {
            transfer.request->FinishWithResponse(status, std::move(transfer.body));
        }
        curl.easy_cleanup(transfer.easy);
    }
}

std::size_t CurlWeb::PendingCount() const {
    return impl_->transfers.size();
}

namespace {

struct PageStartReader {
    std::string text;
    std::size_t maxBytes = 0;
    bool full = false;

    static std::size_t Write(char* data, std::size_t size, std::size_t count, void* user) {
        auto* self = static_cast<PageStartReader*>(user);
        std::size_t n = size * count;
        std::size_t room = self->maxBytes - self->text.size();
        self->text.append(data, n < room ? n : room);
        if (self->text.size() >= self->maxBytes) {
            self->full = true;
            return 0;  // enough read: close the connection
        }
        return n;
    }
};

}  // namespace

PageStart CurlWeb::GetPageStart(const std::string& url, std::size_t maxBytes) {
    PageStart page;
    const CurlLibrary* library = Curl(settings_.library);
    if (library == nullptr) {
        page.error = kNoCurl;
        return page;
    }
    const CurlLibrary& curl = *library;
    CURL* easy = curl.easy_init();
    if (easy == nullptr) {
        page.error = "could not create a transfer";
        return page;
    }
    char errorBuffer[CURL_ERROR_SIZE] = {};
    PageStartReader reader;
    reader.maxBytes = maxBytes;
    ApplyCommonOptions(curl, easy, url, settings_, errorBuffer);
    curl.easy_setopt(easy, CURLOPT_TIMEOUT_MS, settings_.pageStartTimeoutMs);
    curl.easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl.easy_setopt(easy, CURLOPT_WRITEFUNCTION, &PageStartReader::Write);
    curl.easy_setopt(easy, CURLOPT_WRITEDATA, &reader);

    CURLcode result = curl.easy_perform(easy);
    long status = 0;
    curl.easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    curl.easy_cleanup(easy);

    bool stoppedByUs = result == CURLE_WRITE_ERROR && reader.full;
    if (result == CURLE_OK || stoppedByUs) {
        page.answered = true;
        page.status = status;
        page.text = std::move(reader.text);
    } else {
        page.error = ErrorText(curl, result, errorBuffer);
    }
    return page;
}

}  // namespace engine
