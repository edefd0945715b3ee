#include "engine/web/CurlWeb.h"

#include "engine/core/Log.h"

#include <curl/curl.h>
#include <dlfcn.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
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

// The libraries whose loading was tried in this process (loaded or not).
std::mutex triedMutex;
std::map<std::string, bool> tried;

bool Tried(const std::string& name) {
    std::lock_guard lock(triedMutex);
    return tried.count(name) > 0;
}

void MarkTried(const std::string& name) {
    std::lock_guard lock(triedMutex);
    tried[name] = true;
}

// The loaded library, or nothing (and one log line saying why) when it cannot be loaded.
const CurlLibrary* Curl(const std::string& name) {
    static std::mutex mutex;
    static std::map<std::string, std::unique_ptr<CurlLibrary>> loaded;
    std::lock_guard lock(mutex);
    if (auto it = loaded.find(name); it != loaded.end()) return it->second.get();
    auto& slot = loaded[name];
    MarkTried(name);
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

// Before libcurl is loaded, a server that cannot be reached is found out without it: the name
// does not resolve, or every address refuses (or has no route) within a short wait. That is an
// offline start's whole use of the web, and loading libcurl costs more than the rest of such a
// start's work together. Anything else (an address that accepts or stays silent, a proxy in
// the environment, a URL this does not read) goes to libcurl as before.
std::optional<std::string> UnreachableWithoutCurl(const std::string& url, int waitMs) {
    for (const char* proxy :
         {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
        if (const char* value = std::getenv(proxy); value != nullptr && *value != '\0')
            return std::nullopt;
    std::string port;
    std::size_t start = 0;
    if (url.rfind("http://", 0) == 0) {
        port = "80";
        start = 7;
    } else if (url.rfind("https://", 0) == 0) {
        port = "443";
        start = 8;
    } else {
        return std::nullopt;
    }
    std::string authority = url.substr(start, url.find_first_of("/?#", start) - start);
    if (authority.find('@') != std::string::npos) return std::nullopt;
    std::string host = authority;
    if (!authority.empty() && authority.front() == '[') {
        const std::size_t close = authority.find(']');
        if (close == std::string::npos) return std::nullopt;
        host = authority.substr(1, close - 1);
        if (close + 1 < authority.size()) {
            if (authority[close + 1] != ':') return std::nullopt;
            port = authority.substr(close + 2);
        }
    } else if (const std::size_t colon = authority.find(':'); colon != std::string::npos) {
        host = authority.substr(0, colon);
        port = authority.substr(colon + 1);
    }
    if (host.empty() || port.empty() || port.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;

    // The name is looked up on a thread of its own, waited for no longer than the connection:
    // a name server that does not answer must not hold the frame (libcurl's own lookup runs on
    // a thread too). A lookup still running when the wait ends finishes on its own.
    struct Lookup {
        std::mutex mutex;
        std::condition_variable finished;
        bool done = false;
        int result = 0;
        addrinfo* addresses = nullptr;
        ~Lookup() {
            if (addresses != nullptr) ::freeaddrinfo(addresses);
        }
    };
    auto lookup = std::make_shared<Lookup>();
    // An address written as numbers needs no name server: it is read here, with no thread.
    addrinfo numericHints{};
    numericHints.ai_socktype = SOCK_STREAM;
    numericHints.ai_flags = AI_NUMERICSERV | AI_NUMERICHOST;
    if (::getaddrinfo(host.c_str(), port.c_str(), &numericHints, &lookup->addresses) == 0) {
        lookup->done = true;
    } else {
        lookup->addresses = nullptr;
    }
    try {
        if (!lookup->done)
            std::thread([lookup, host, port] {
                addrinfo hints{};
                hints.ai_socktype = SOCK_STREAM;
                hints.ai_flags = AI_NUMERICSERV;
                addrinfo* found = nullptr;
                const int result = ::getaddrinfo(host.c_str(), port.c_str(), &hints, &found);
                std::lock_guard lock(lookup->mutex);
                lookup->result = result;
                lookup->addresses = found;
                lookup->done = true;
                lookup->finished.notify_all();
            }).detach();
    } catch (const std::system_error&) {
        return std::nullopt;
    }
    {
        std::unique_lock lock(lookup->mutex);
        if (!lookup->finished.wait_for(lock, std::chrono::milliseconds(waitMs),
                                       [&] { return lookup->done; }))
            return std::nullopt;
    }
    const int resolved = lookup->result;
    addrinfo* addresses = lookup->addresses;
    if (resolved == EAI_NONAME || resolved == EAI_AGAIN || resolved == EAI_FAIL ||
        resolved == EAI_NODATA)
        return "Could not resolve host: " + host;
    if (resolved != 0) return std::nullopt;
    std::string why;
    bool unreachable = true;
    for (addrinfo* a = addresses; a != nullptr && unreachable; a = a->ai_next) {
        const int fd =
            ::socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol);
        if (fd < 0) {
            // A machine without that kind of address cannot reach it; other failures (no file
            // descriptors left) are libcurl's to meet.
            if (errno == EAFNOSUPPORT) {
                why = std::strerror(errno);
                continue;
            }
            unreachable = false;
            break;
        }
        int error = 0;
        if (::connect(fd, a->ai_addr, a->ai_addrlen) != 0) {
            error = errno;
            if (error == EINPROGRESS) {
                pollfd p{fd, POLLOUT, 0};
                if (::poll(&p, 1, waitMs) == 1) {
                    socklen_t length = sizeof error;
                    if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) != 0) error = 0;
                } else {
                    error = 0;  // still trying: perhaps a slow network, let libcurl wait
                }
            }
        }
        ::close(fd);
        if (error == ECONNREFUSED || error == ENETUNREACH || error == EHOSTUNREACH ||
            error == EADDRNOTAVAIL || error == ENETDOWN) {
            why = std::strerror(error);
        } else {
            unreachable = false;
        }
    }
    if (!unreachable) return std::nullopt;
    return "Couldn't connect to server: " + host + " port " + port + ": " + why;
}

// The reason a request to the URL fails with libcurl not loaded yet and the server not
// reachable; nothing when libcurl is loaded or the server might answer.
std::optional<std::string> KnownUnreachable(const std::string& library, const std::string& url) {
    if (Tried(library)) return std::nullopt;
    constexpr int kWaitMs = 50;
    return UnreachableWithoutCurl(url, kWaitMs);
}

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
    if (auto unreachable = KnownUnreachable(settings_.library, url)) {
        request->FinishWithConnectionError(*unreachable);
        return request;
    }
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
    if (auto unreachable = KnownUnreachable(settings_.library, url)) {
        page.error = *unreachable;
        return page;
    }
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
