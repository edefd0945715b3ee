#include "server/ContentServer.h"

#include "server/Compression.h"
#include "server/FormDecoder.h"
#include "server/ProbePage.h"
#include "server/TimeText.h"
#include "server/UploadStore.h"

#include <httplib.h>
#include <spdlog/spdlog.h>

#include <sys/socket.h>
#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstring>

namespace wagtide::server {
namespace {

// The HTTP library listens with a backlog of 5, so a burst of clients overflows the accept queue
// and some of them see their connection dropped. Listening again on the bound socket widens it.
template <class Base>
class WideBacklog : public Base {
  public:
    using Base::Base;
    bool WidenBacklog() { return ::listen(this->svr_sock_, SOMAXCONN) == 0; }
};
using PlainServer = WideBacklog<httplib::Server>;
using SecureServer = WideBacklog<httplib::SSLServer>;

bool WidenBacklog(httplib::Server& server, bool secure) {
    return secure ? static_cast<SecureServer&>(server).WidenBacklog()
                  : static_cast<PlainServer&>(server).WidenBacklog();
}

constexpr const char* kJsonType = "application/json; charset=utf-8";
constexpr const char* kTextType = "text/plain; charset=utf-8";

std::string Trim(std::string_view text) {
    std::size_t start = text.find_first_not_of(" \t");
    if (start == std::string_view::npos) return {};
    std::size_t end = text.find_last_not_of(" \t");
    return std::string(text.substr(start, end - start + 1));
}

// If-None-Match holds "*" or a list of tags; weak tags compare by their opaque part.
bool TagListMatches(std::string_view header, const std::string& etag) {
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

bool IsFormContentType(const std::string& contentType) {
    std::string type = Trim(contentType.substr(0, contentType.find(';')));
    std::transform(type.begin(), type.end(), type.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return type == "application/x-www-form-urlencoded";
}

void Refuse(httplib::Response& res, int status, const std::string& reason) {
    res.status = status;
    res.set_content(reason + "\n", kTextType);
}

std::int64_t NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace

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
    // The folder is checked once now, so problems show in the log at start.
    if (!library_.Refresh())
        spdlog::warn("no content can be served until {} holds a sound content set",
                     settings_.contentDir.string());

    store_ = UploadStore::Open(settings_.database, error);
    if (!store_) return false;

    if (settings_.plainHttp) {
        server_ = std::make_unique<PlainServer>();
    } else {
        server_ =
            std::make_unique<SecureServer>(settings_.certFile.c_str(), settings_.keyFile.c_str());
        if (!server_->is_valid()) {
            error = "cannot load the certificate " + settings_.certFile.string() + " and key " +
                    settings_.keyFile.string();
            return false;
        }
    }
    AddRoutes(*server_);

    port_ = settings_.port == 0
                ? server_->bind_to_any_port(settings_.host)
                : (server_->bind_to_port(settings_.host, settings_.port) ? settings_.port : -1);
    if (port_ <= 0) {
        error = "cannot listen on " + settings_.host + ":" + std::to_string(settings_.port);
        return false;
    }
    if (!WidenBacklog(*server_, Secure()))
        spdlog::warn("cannot widen the listen backlog: {}", std::strerror(errno));
    thread_ = std::thread([this] { server_->listen_after_bind(); });

    if (settings_.probePort >= 0) {
        probeServer_ = std::make_unique<PlainServer>();
        AddProbeRoutes(*probeServer_);
        AddErrorText(*probeServer_);
        probePort_ = settings_.probePort == 0
                         ? probeServer_->bind_to_any_port(settings_.host)
                         : (probeServer_->bind_to_port(settings_.host, settings_.probePort)
                                ? settings_.probePort
                                : -1);
        if (probePort_ <= 0) {
            error = "cannot listen on " + settings_.host + ":" +
                    std::to_string(settings_.probePort) + " for the probe page";
            Stop();
            return false;
        }
        WidenBacklog(*probeServer_, false);
        probeThread_ = std::thread([this] { probeServer_->listen_after_bind(); });
    }

    for (int i = 0; i < 1000 && !server_->is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    for (int i = 0; probeServer_ && i < 1000 && !probeServer_->is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    spdlog::info("serving {} on {}://{}:{} from {}, uploads into {}", "content",
                 settings_.plainHttp ? "http" : "https", settings_.host, port_,
                 settings_.contentDir.string(), settings_.database.string());
    if (probeServer_) spdlog::info("probe page on http://{}:{}/probe", settings_.host, probePort_);
    return true;
}

void ContentServer::Stop() {
    // The listeners finish the requests they have taken before their threads end.
    if (server_) server_->stop();
    if (probeServer_) probeServer_->stop();
    if (thread_.joinable()) thread_.join();
    if (probeThread_.joinable()) probeThread_.join();
    if (store_) store_->Close();
}

void ContentServer::AddErrorText(httplib::Server& server) {
    server.set_error_handler([](const httplib::Request&, httplib::Response& res) {
        if (!res.body.empty()) return;
        switch (res.status) {
            case 404:
                res.set_content("not found\n", kTextType);
                break;
            case 413:
                res.set_content("request body too large\n", kTextType);
                break;
            case 400:
                res.set_content("bad request\n", kTextType);
                break;
            default:
                res.set_content(std::to_string(res.status) + "\n", kTextType);
                break;
        }
    });
    server.set_exception_handler(
        [](const httplib::Request& req, httplib::Response& res, std::exception_ptr) {
            spdlog::error("request {} {} failed inside the server", req.method, req.path);
            Refuse(res, 500, "internal error");
        });
}

void ContentServer::AddProbeRoutes(httplib::Server& server) {
    auto probe = [](const httplib::Request&, httplib::Response& res) {
        res.set_header("Cache-Control", "no-store");
        res.set_content(std::string(kProbePage), "text/html; charset=utf-8");
    };
    server.Get("/", probe);
    server.Get("/probe", probe);
}

void ContentServer::AddRoutes(httplib::Server& server) {
    server.new_task_queue = [threads = settings_.threads] {
        return new httplib::ThreadPool(static_cast<std::size_t>(std::max(threads, 2)));
    };
    server.set_payload_max_length(settings_.maxUploadBytes);
    server.set_read_timeout(settings_.readTimeoutSeconds, 0);
    server.set_keep_alive_max_count(100);
    server.set_keep_alive_timeout(settings_.keepAliveTimeoutSeconds);
    // Answers go out at once instead of waiting on the delayed acknowledgement of the last one.
    server.set_tcp_nodelay(true);
    if (settings_.accessLog) {
        server.set_logger([](const httplib::Request& req, const httplib::Response& res) {
            spdlog::info("{} {} {} {} {}", req.remote_addr, req.method, req.path, res.status,
                         res.body.size());
        });
    }
    AddErrorText(server);
    AddProbeRoutes(server);
    server.Get(
        R"(/wagtidejsons/1\.1\.1/([^/]+)\.json)",
        [this](const httplib::Request& req, httplib::Response& res) { ServeContent(req, res); });
    // A chunked body has no announced length, which the HTTP library's own cap does not cover:
    // only the upload route reads one (through its capped reader); elsewhere it is refused
    // before a byte of it is read.
    server.set_pre_routing_handler([](const httplib::Request& req, httplib::Response& res) {
        if (!req.has_header("Transfer-Encoding") ||
            (req.method == "POST" && req.path == kUploadPath))
            return httplib::Server::HandlerResponse::Unhandled;
        res.set_header("Connection", "close");
        Refuse(res, 411, "request body needs a length");
        return httplib::Server::HandlerResponse::Handled;
    });
    server.Post(kUploadPath, [this](const httplib::Request& req, httplib::Response& res,
                                    const httplib::ContentReader& reader) {
        if (!IsFormContentType(req.get_header_value("Content-Type"))) {
            res.set_header("Connection", "close");
            return Refuse(res, 415, "expected a URL-encoded form");
        }
        std::string body;
        bool tooLarge = false;
        bool read = reader([&](const char* data, std::size_t length) {
            if (body.size() + length > settings_.maxUploadBytes) {
                tooLarge = true;
                return false;
            }
            body.append(data, length);
            return true;
        });
        if (tooLarge || res.status == 413) {
            res.set_header("Connection", "close");
            return Refuse(res, 413, "request body too large");
        }
        if (!read) {
            res.set_header("Connection", "close");
            return Refuse(res, 400, "request body could not be read");
        }
        TakeUpload(req, body, res);
    });
}

void ContentServer::ServeContent(const httplib::Request& req, httplib::Response& res) {
    const std::string name = req.matches[1];
    if (!ContentLibrary::IsContentFile(name)) return Refuse(res, 404, "not found");
    auto version = library_.Get(name);
    if (!version) return Refuse(res, 503, "content file unavailable");

    bool gzip = !version->gzipBody.empty() && AcceptsGzip(req.get_header_value("Accept-Encoding"));
    const std::string& etag = gzip ? version->gzipEtag : version->etag;
    res.set_header("ETag", etag);
    res.set_header("Last-Modified", FormatHttpDate(version->lastModified));
    res.set_header("Cache-Control", "no-cache");
    res.set_header("Vary", "Accept-Encoding");

    bool unchanged = false;
    if (req.has_header("If-None-Match")) {
        unchanged = TagListMatches(req.get_header_value("If-None-Match"), etag);
    } else if (req.has_header("If-Modified-Since")) {
        auto since = ParseHttpDate(req.get_header_value("If-Modified-Since"));
        unchanged = since && version->lastModified <= *since;
    }
    if (unchanged) {
        res.status = 304;
        return;
    }
    // The type with its charset parameter is also what keeps the HTTP library from compressing
    // the already compressed body a second time.
    if (gzip) {
        res.set_header("Content-Encoding", "gzip");
        res.set_content(version->gzipBody, kJsonType);
    } else {
        res.set_content(version->body, kJsonType);
    }
}

void ContentServer::TakeUpload(const httplib::Request& req, const std::string& body,
                               httplib::Response& res) {
    DecodedForm form = DecodeForm(body);
    if (!form.Ok()) return Refuse(res, 400, form.error);
    const std::string* event = form.Find("event");
    const std::string* deviceId = form.Find("deviceId");
    if (event == nullptr || event->empty()) return Refuse(res, 400, "missing field event");
    if (deviceId == nullptr || deviceId->empty()) return Refuse(res, 400, "missing field deviceId");

    Upload upload;
    upload.receivedAtMs = NowMs();
    upload.remoteAddress = req.remote_addr;
    upload.deviceId = *deviceId;
    upload.event = *event;
    auto id = store_->Add(std::move(upload));
    if (!id) return Refuse(res, 503, "upload not stored");
    res.set_content("stored " + std::to_string(*id) + "\n", kTextType);
}

}  // namespace wagtide::server
