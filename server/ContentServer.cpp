#include "server/ContentServer.h"

#include "server/Compression.h"
#include "server/FormDecoder.h"
#include "server/LegalPages.h"
#include "server/ProbePage.h"
#include "server/TimeText.h"
#include "server/UploadStore.h"
#include "server/http/HttpServer.h"
#include "server/http/TlsContext.h"
#include "server/ops/OpsDashboard.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cctype>
#include <chrono>

namespace wagtide::server {
namespace {

using http::HttpRequest;
using http::Response;

std::string Trim(std::string_view text) {
    std::size_t start = text.find_first_not_of(" \t");
    if (start == std::string_view::npos) return {};
    std::size_t end = text.find_last_not_of(" \t");
    return std::string(text.substr(start, end - start + 1));
}

// If-None-Match holds "*" or a list of tags; weak tags compare by their opaque part.
bool TagListMatches(std::string_view header, const std::string& etag) {
    // For W/"a", "b" the first piece becomes "a" once W/ is cut off, and the second, trimmed, is
    // "b". An empty header or a trailing comma gives an empty piece, which equals no tag.
    std::size_t start = 0;
    while (start <= header.size()) {
        std::size_t end = header.find(',', start);
        if (end == std::string_view::npos) end = header.size();
        std::string tag = Trim(header.substr(start, end - start));
        if (tag.rfind("W/", 0) == 0) tag = tag.substr(2);
        if (tag == "*" || tag == etag) return true;
        if (end == header.size()) break;
        start = end + 1;
    }
    return false;
}

// Parameters and case do not count, so "Application/X-WWW-Form-Urlencoded; charset=utf-8" passes.
bool IsFormContentType(const std::string* contentType) {
    if (contentType == nullptr) return false;
    std::string type = Trim(contentType->substr(0, contentType->find(';')));
    std::transform(type.begin(), type.end(), type.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return type == "application/x-www-form-urlencoded";
}

Response MethodNotAllowed(const char* allowed) {
    Response response = Response::Text(405, "method not allowed");
    response.headers += std::string("Allow: ") + allowed + "\r\n";
    return response;
}

bool IsGetOrHead(const HttpRequest& request) {
    return request.method == "GET" || request.method == "HEAD";
}

// Wall-clock time for stamping uploads. It can jump when the system clock is set, so it does not
// suit measuring intervals.
std::int64_t NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace

// settings_ is declared before library_ and so is ready when library_ takes contentDir from it;
// swapping the two members would break this.
ContentServer::ContentServer(ServerSettings settings, ContentValidator validator)
    : settings_(std::move(settings)), library_(settings_.contentDir, std::move(validator)) {}

ContentServer::~ContentServer() {
    Stop();
}

bool ContentServer::Start(std::string& error) {
    if (!settings_.plainHttp && (settings_.certFile.empty() || settings_.keyFile.empty())) {
        error = "HTTPS needs a certificate and a key file (or --http for plain HTTP)";
        return false;
    }
    if (!std::filesystem::is_directory(settings_.contentDir)) {
        error = "no content folder at " + settings_.contentDir.string();
        return false;
    }
    if (!settings_.plainHttp) {
        tls_ = std::make_unique<http::TlsContext>();
        if (!tls_->Load(settings_.certFile, settings_.keyFile, error)) return false;
    }
    // The folder is checked once now, so problems show in the log at start.
    if (!library_.Refresh())
        spdlog::warn("no content can be served until {} holds a sound content set",
                     settings_.contentDir.string());

    if (!settings_.webDir.empty()) {
        if (!web_.Load(settings_.webDir, error)) return false;
        spdlog::info("the browser version's {} files are served at /play/", web_.FileCount());
    }
    if (!settings_.opsTokenFile.empty()) {
        auto access = OpsAccess::FromTokenFile(settings_.opsTokenFile, error);
        if (!access) return false;
        access->SetSessionSeconds(settings_.opsSessionSeconds);
        dashboard_ = std::make_unique<OpsDashboard>(std::move(*access), settings_.database,
                                                    settings_.simulationDir, !settings_.plainHttp);
    }

    store_ = UploadStore::Open(settings_.database, error);
    if (!store_) return false;
    if (dashboard_ && !dashboard_->Start(error)) {
        store_.reset();
        dashboard_.reset();
        return false;
    }

    http::HttpServerSettings http;
    http.host = settings_.host;
    http.port = settings_.port;
    http.probePort = settings_.probePort;
    http.loops = settings_.threads;
    http.head.maxHeadBytes = settings_.maxHeaderBytes;
    http.head.maxHeaderCount = settings_.maxHeaderCount;
    http.head.maxRequestLineBytes = std::min<std::size_t>(8 * 1024, settings_.maxHeaderBytes);
    http.readTimeout = std::chrono::seconds(settings_.readTimeoutSeconds);
    http.keepAliveTimeout = std::chrono::seconds(settings_.keepAliveTimeoutSeconds);
    http.maxConnections = settings_.maxConnections;
    http.maxConnectionsPerAddress = settings_.maxConnectionsPerAddress;
    http.tls = tls_ ? tls_->Get() : nullptr;
    if (settings_.accessLog) {
        http.accessLog = [](const std::string& address, const std::string& method,
                            const std::string& path, int status, std::size_t bytes) {
            spdlog::info("{} {} {} {} {}", address, method, path, status, bytes);
        };
    }
    server_ = std::make_unique<http::HttpServer>(std::move(http), static_cast<HttpHandler&>(*this));
    if (int watch = library_.StartWatching(); watch >= 0)
        server_->WatchFd(watch, [this] { library_.OnChangeNotice(); });
    if (!server_->Start(error)) {
        server_.reset();
        dashboard_.reset();
        store_.reset();
        return false;
    }
    port_ = server_->Port();
    probePort_ = server_->ProbePort();
    spdlog::info("serving {} on {}://{}:{} from {}, uploads into {}", "content",
                 settings_.plainHttp ? "http" : "https", settings_.host, port_,
                 settings_.contentDir.string(), settings_.database.Describe());
    if (settings_.probePort >= 0)
        spdlog::info("probe page on http://{}:{}/probe", settings_.host, probePort_);
    if (dashboard_)
        spdlog::info("operator's dashboard on {}://{}:{}/ops/ (token from {}: ***)",
                     settings_.plainHttp ? "http" : "https", settings_.host, port_,
                     settings_.opsTokenFile.string());
    return true;
}

void ContentServer::Stop() {
    if (server_) {
        // New connections are refused and idle ones closed; requests under way are answered.
        server_->BeginDrain();
        server_->WaitDrained(std::chrono::seconds(settings_.readTimeoutSeconds + 1));
    }
    if (store_) store_->Close();  // what is queued is stored and acknowledged
    if (server_) server_->Stop();
    server_.reset();
    dashboard_.reset();
    store_.reset();
}

Response ContentServer::ProbePage() {
    Response response;
    response.headers = "Content-Type: text/html; charset=utf-8\r\nCache-Control: no-store\r\n";
    response.body = std::string(kProbePage);
    return response;
}

Response ContentServer::HtmlPage(std::string_view page) {
    Response response;
    response.headers = "Content-Type: text/html; charset=utf-8\r\n";
    response.body = std::string(page);
    return response;
}

http::HttpHandler::Screening ContentServer::Screen(const HttpRequest& request,
                                                   const http::RequestContext& context) {
    Screening screening;
    const std::string& path = request.path;
    const bool probe = path == "/" || path == "/probe";
    if (context.probeOnly) {
        if (!probe) {
            screening.answer = Response::Text(404, "not found");
        } else {
            screening.answer = IsGetOrHead(request) ? ProbePage() : MethodNotAllowed("GET, HEAD");
        }
        return screening;
    }
    if (OpsDashboard::Serves(path)) {
        if (!dashboard_) {
            screening.answer = Response::Text(404, "not found");
        } else {
            screening = dashboard_->Screen(request, context);
        }
        return screening;
    }
    const bool upload = path == kUploadPath;
    // A chunked body has no announced length: only the upload route reads one (within its
    // bound); elsewhere it is refused before a byte of it is read.
    if (request.chunked && !upload) {
        screening.answer = Response::Text(411, "request body needs a length");
        return screening;
    }
    if (upload) {
        if (request.method != "POST") {
            screening.answer = MethodNotAllowed("POST");
        } else if (!IsFormContentType(request.Header("content-type"))) {
            screening.answer = Response::Text(415, "expected a URL-encoded form");
        } else {
            screening.maxBodyBytes = settings_.maxUploadBytes;  // read it, then Handle
        }
        return screening;
    }
    if (probe) {
        screening.answer = IsGetOrHead(request) ? ProbePage() : MethodNotAllowed("GET, HEAD");
        return screening;
    }
    if (path == kTermsOfUsePath || path == kPrivacyPolicyPath) {
        screening.answer =
            IsGetOrHead(request)
                ? HtmlPage(path == kTermsOfUsePath ? kTermsOfUsePage : kPrivacyPolicyPage)
                : MethodNotAllowed("GET, HEAD");
        return screening;
    }
    if (web_.Loaded() && WebSite::Owns(path)) {
        screening.answer = web_.Serve(request);
        return screening;
    }
    const std::string_view prefix = kContentPrefix;
    std::string_view name = path;
    if (name.substr(0, prefix.size()) == prefix && name.size() > prefix.size() + 5 &&
        name.substr(name.size() - 5) == ".json") {
        name = name.substr(prefix.size(), name.size() - prefix.size() - 5);
        if (ContentLibrary::IsContentFile(name)) {
            screening.answer =
                IsGetOrHead(request) ? ServeContent(request, name) : MethodNotAllowed("GET, HEAD");
            return screening;
        }
    }
    screening.answer = Response::Text(404, "not found");
    return screening;
}

Response ContentServer::ServeContent(const HttpRequest& request, std::string_view name) {
    auto version = library_.Get(name);
    // Screen has already ruled out unknown names, so null here means that no sound set has been
    // seen yet.
    if (!version) return Response::Text(503, "content file unavailable");

    const std::string* acceptEncoding = request.Header("accept-encoding");
    bool gzip =
        !version->gzipBody.empty() && acceptEncoding != nullptr && AcceptsGzip(*acceptEncoding);
    // Each encoding is compared by its own tag, so a client that holds the plain body and now
    // accepts gzip gets a full reply.
    const std::string& etag = gzip ? version->gzipEtag : version->etag;
    Response response;
    response.headers = gzip ? version->gzipHeaders : version->plainHeaders;

    bool unchanged = false;
    // If-None-Match decides alone when it is present. The date is then ignored even if no tag
    // matches, since two changes within one second share a date.
    if (const std::string* tags = request.Header("if-none-match")) {
        unchanged = TagListMatches(*tags, etag);
    } else if (const std::string* date = request.Header("if-modified-since")) {
        auto since = ParseHttpDate(*date);
        // A file of second 1000 is unchanged for a date of 1000 and changed for 999. A date that
        // cannot be parsed leads to the full reply.
        unchanged = since && version->lastModified <= *since;
    }
    if (unchanged) {
        response.status = 304;
        return response;
    }
    response.sharedBody = gzip ? version->gzipBody : version->body;
    if (!gzip) response.bodyFile = version->bodyFile;
    // The response must hold the version while bodyFile is in use, because the version's
    // destructor closes that descriptor. The move comes last, as the lines above still read
    // through version.
    response.owner = std::move(version);
    return response;
}

void ContentServer::Handle(const HttpRequest& request, std::string body,
                           const http::RequestContext& context, http::ResponseSink sink) {
    if (dashboard_ && OpsDashboard::Serves(request.path))
        return dashboard_->Handle(request, std::move(body), context, std::move(sink));
    DecodedForm form = DecodeForm(body);
    if (!form.Ok()) return sink.Send(Response::Text(400, form.error));
    std::string* event = form.Find("event");
    std::string* deviceId = form.Find("deviceId");
    if (event == nullptr || event->empty())
        return sink.Send(Response::Text(400, "missing field event"));
    if (deviceId == nullptr || deviceId->empty())
        return sink.Send(Response::Text(400, "missing field deviceId"));

    Upload upload;
    upload.receivedAtMs = NowMs();
    upload.remoteAddress = context.remoteAddress;
    upload.deviceId = std::move(*deviceId);
    upload.event = std::move(*event);
    store_->Add(std::move(upload), [sink](std::optional<std::int64_t> id) mutable {
        sink.Send(id ? Response::Text(200, "stored " + std::to_string(*id))
                     : Response::Text(503, "upload not stored"));
    });
}

}  // namespace wagtide::server
