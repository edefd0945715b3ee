/*
 * Carries out web requests with libcurl in two ways. Get and PostForm hand a transfer to the multi
 * handle through Start and return at once; the data moves only when Poll is called, which also
 * completes the requests. GetPageStart instead blocks on a handle of its own and keeps just the
 * beginning of the page. A Transfer owns the memory curl points into, so it has to live until its
 * easy handle is cleaned up.
 */
#include "engine/web/CurlWeb.h"

#include "engine/core/Log.h"

#include <curl/curl.h>

#include <map>
#include <mutex>
#include <vector>

namespace engine {
namespace {

void InitCurlOnce() {
    // The set-up is process-wide, so several CurlWeb objects share one call.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Options shared by every handle: verified TLS, web protocols only, time-outs, redirects.
void ApplyCommonOptions(CURL* easy, const std::string& url, const CurlWebSettings& settings,
                        char* errorBuffer) {
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    // Keeps curl from using signals for its time-outs, which would affect the whole process.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirect targets are checked against a list of their own, so both lists are set.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, settings.maxRedirects);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    // 2 requires the certificate to match the host name; VERIFYPEER alone checks only its chain of
    // trust.
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!settings.caFile.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, settings.caFile.c_str());
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, settings.connectTimeoutMs);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "wagtide");
}

std::string ErrorText(CURLcode code, const char* errorBuffer) {
    std::string text = curl_easy_strerror(code);
    // curl may leave the buffer empty, in which case the general text for the code stands alone.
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
        // Checked before appending, so the body never passes the limit: with a limit of 10 and 8
        // bytes stored, a chunk of 4 is refused whole. The flag lets Poll tell this from other
        // write errors.
        if (self->body.size() + n > self->maxBodyBytes) {
            self->bodyTooLarge = true;
            return 0;  // ends the transfer with a write error
        }
        self->body.append(data, n);
        return n;
    }
};

struct CurlWeb::Impl {
    CURLM* multi = nullptr;
    std::map<CURL*, std::unique_ptr<Transfer>> transfers;
};

CurlWeb::CurlWeb(CurlWebSettings settings)
    : settings_(std::move(settings)), impl_(std::make_unique<Impl>()) {
    InitCurlOnce();
    impl_->multi = curl_multi_init();
}

CurlWeb::~CurlWeb() {
    // Requests still under way end as failures so nothing waits on them for ever; their callbacks
    // do not run, as they might reach into a service that is going away.
    std::vector<std::shared_ptr<WebRequest>> unfinished;
    for (auto& [easy, transfer] : impl_->transfers) {
        // An easy handle has to leave the multi handle before it is cleaned up, and the multi
        // handle goes last.
        curl_multi_remove_handle(impl_->multi, easy);
        curl_easy_cleanup(easy);
        unfinished.push_back(transfer->request);
    }
    impl_->transfers.clear();
    curl_multi_cleanup(impl_->multi);
    for (auto& request : unfinished) request->Abandon("web service shut down");
}

std::shared_ptr<WebRequest> CurlWeb::Get(const std::string& url) {
    return Start(url, nullptr);
}

std::shared_ptr<WebRequest> CurlWeb::PostForm(const std::string& url, const WebForm& form) {
    std::string body = form.Encode();
    return Start(url, &body);
}

// A null formBody makes a GET. When curl cannot set up the transfer, the caller still gets a
// request, already finished with a connection error.
std::shared_ptr<WebRequest> CurlWeb::Start(const std::string& url, const std::string* formBody) {
    auto request = std::make_shared<WebRequest>(url);
    CURL* easy = curl_easy_init();
    if (easy == nullptr) {
        request->FinishWithConnectionError("could not create a transfer");
        return request;
    }
    auto transfer = std::make_unique<Transfer>();
    transfer->request = request;
    transfer->easy = easy;
    transfer->maxBodyBytes = settings_.maxBodyBytes;
    ApplyCommonOptions(easy, url, settings_, transfer->errorBuffer);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, settings_.transferTimeoutMs);
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    // Stops early when the server announces too large a size; Transfer::Write covers sizes not
    // known beforehand.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE,
                     static_cast<curl_off_t>(settings_.maxBodyBytes));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Write);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
    if (formBody != nullptr) {
        // CURLOPT_POSTFIELDS keeps only the pointer, so the text is copied into the transfer;
        // PostForm's own string is gone once it returns.
        transfer->formBody = *formBody;
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer->formBody.c_str());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(transfer->formBody.size()));
    }
    if (curl_multi_add_handle(impl_->multi, easy) != CURLM_OK) {
        curl_easy_cleanup(easy);
        request->FinishWithConnectionError("could not start the transfer");
        return request;
    }
    // Moving the unique_ptr leaves the Transfer at its address, so the pointers given to curl stay
    // valid.
    impl_->transfers.emplace(easy, std::move(transfer));
    return request;
}

void CurlWeb::Poll() {
    if (impl_->transfers.empty()) return;
    int running = 0;
    curl_multi_perform(impl_->multi, &running);

    std::vector<std::unique_ptr<Transfer>> finished;
    std::vector<CURLcode> results;
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(impl_->multi, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        auto it = impl_->transfers.find(message->easy_handle);
        if (it == impl_->transfers.end()) continue;
        // The result is copied out because the message does not outlive the removal of its handle.
        results.push_back(message->data.result);
        finished.push_back(std::move(it->second));
        impl_->transfers.erase(it);
    }
    // Finish the requests after the bookkeeping: their callbacks may start new requests.
    for (std::size_t i = 0; i < finished.size(); ++i) {
        Transfer& transfer = *finished[i];
        CURLcode result = results[i];
        long status = 0;
        curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
        curl_multi_remove_handle(impl_->multi, transfer.easy);
        // Tested first because a refused chunk reaches here as a plain write error.
        if (transfer.bodyTooLarge || result == CURLE_FILESIZE_EXCEEDED) {
            transfer.request->FinishWithConnectionError(
                "response body larger than " + std::to_string(settings_.maxBodyBytes) + " bytes");
        } else if (result != CURLE_OK) {
            transfer.request->FinishWithConnectionError(ErrorText(result, transfer.errorBuffer));
        } else {
            // Statuses such as 404 arrive here too, since curl counts a complete answer as success
            // unless told otherwise.
            transfer.request->FinishWithResponse(status, std::move(transfer.body));
        }
        curl_easy_cleanup(transfer.easy);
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
        // text never exceeds maxBytes, so this cannot wrap. With maxBytes 1000 and 900 bytes held,
        // a chunk of 300 adds 100 and ends the transfer.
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
    CURL* easy = curl_easy_init();
    if (easy == nullptr) {
        page.error = "could not create a transfer";
        return page;
    }
    char errorBuffer[CURL_ERROR_SIZE] = {};
    PageStartReader reader;
    reader.maxBytes = maxBytes;
    ApplyCommonOptions(easy, url, settings_, errorBuffer);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, settings_.pageStartTimeoutMs);
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &PageStartReader::Write);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &reader);

    CURLcode result = curl_easy_perform(easy);
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(easy);

    // Cutting the page off makes curl report a write error, which here means enough was read;
    // reader.full tells the two apart.
    bool stoppedByUs = result == CURLE_WRITE_ERROR && reader.full;
    if (result == CURLE_OK || stoppedByUs) {
        page.answered = true;
        page.status = status;
        page.text = std::move(reader.text);
    } else {
        page.error = ErrorText(result, errorBuffer);
    }
    return page;
}

}  // namespace engine
