#include "server/ops/OpsDashboard.h"

#include "server/FormDecoder.h"
#include "server/ThreadName.h"
#include "server/TimeText.h"
#include "server/ops/OpsPage.h"

#include <spdlog/spdlog.h>

#include <chrono>
#include <fstream>
#include <iterator>

namespace wagtide::server {
namespace {

using http::HttpRequest;
using http::Response;

std::int64_t NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Headers of every dashboard answer: nothing cached, nothing framed, no script or outside
// resource may run or load.
constexpr const char* kSafeHeaders =
    "Cache-Control: no-store\r\n"
    "X-Content-Type-Options: nosniff\r\n"
    "X-Frame-Options: DENY\r\n"
    "Referrer-Policy: no-referrer\r\n"
    "Content-Security-Policy: default-src 'none'; style-src 'unsafe-inline'; img-src 'self'; "
    "form-action 'self'; frame-ancestors 'none'; base-uri 'none'\r\n";

Response Html(int status, std::string body) {
    Response response;
    response.status = status;
    response.headers = std::string("Content-Type: text/html; charset=utf-8\r\n") + kSafeHeaders;
    response.body = std::move(body);
    return response;
}

Response Unauthorized(const std::string& message) {
    Response response = Html(401, OpsSignInHtml(message));
    response.headers += "WWW-Authenticate: Bearer realm=\"wagtide-ops\"\r\n";
    return response;
}

Response TooManyFailures(std::int64_t waitSeconds) {
    Response response = Html(429, OpsSignInHtml("Too many wrong tokens from this address: try "
                                                "again in " +
                                                std::to_string(waitSeconds) + " s."));
    response.headers += "Retry-After: " + std::to_string(waitSeconds) + "\r\n";
    return response;
}

Response Allowing(const char* allowed) {
    Response response = Response::Text(405, "method not allowed");
    response.headers += std::string("Allow: ") + allowed + "\r\n";
    return response;
}

std::string Query(const HttpRequest& request) {
    std::size_t mark = request.target.find('?');
    return mark == std::string::npos ? std::string() : request.target.substr(mark + 1);
}

// The part named `name` of a multipart/form-data body; nothing when there is none.
std::optional<std::string> MultipartField(const std::string* contentType, const std::string& body,
                                          const std::string& name) {
    if (contentType == nullptr) return std::nullopt;
    std::size_t at = contentType->find("boundary=");
    if (contentType->rfind("multipart/form-data", 0) != 0 || at == std::string::npos)
        return std::nullopt;
    std::string boundary = contentType->substr(at + 9);
    boundary = boundary.substr(0, boundary.find(';'));
    if (boundary.size() >= 2 && boundary.front() == '"' && boundary.back() == '"')
        boundary = boundary.substr(1, boundary.size() - 2);
    if (boundary.empty() || boundary.size() > 200) return std::nullopt;
    const std::string delimiter = "--" + boundary;
    std::size_t start = body.find(delimiter);
    while (start != std::string::npos) {
        start += delimiter.size();
        if (body.compare(start, 2, "--") == 0) break;
        std::size_t headEnd = body.find("\r\n\r\n", start);
        if (headEnd == std::string::npos) break;
        std::size_t next = body.find("\r\n" + delimiter, headEnd + 4);
        if (next == std::string::npos) break;
        const std::string head = body.substr(start, headEnd - start);
        if (head.find("name=\"" + name + "\"") != std::string::npos)
            return body.substr(headEnd + 4, next - headEnd - 4);
        start = next + 2;
    }
    return std::nullopt;
}

}  // namespace

OpsDashboard::OpsDashboard(OpsAccess access, DatabaseLocation database,
                           std::filesystem::path simulationDir, bool secure)
    : access_(std::move(access)),
      summaries_(std::move(database)),
      simulationDir_(std::move(simulationDir)),
      secure_(secure) {}

OpsDashboard::~OpsDashboard() {
    Stop();
}

bool OpsDashboard::Start(std::string& error) {
    if (!summaries_.Start(error)) return false;
    stopping_ = false;
    worker_ = std::thread([this] {
        NameThisThread("ops-pages");
        Work();
    });
    return true;
}

void OpsDashboard::Stop() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
    summaries_.Stop();
}

void OpsDashboard::Work() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (jobs_.empty()) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        job();
    }
}

OpsDashboard::Credential OpsDashboard::Check(const HttpRequest& request,
                                             const http::RequestContext& context) {
    const std::string* authorization = request.Header("authorization");
    if (authorization != nullptr) {
        if (access_.BearerMatches(authorization)) return Credential::Valid;
        spdlog::warn("dashboard request from {} with a wrong token (Authorization: Bearer ***)",
                     context.remoteAddress);
        access_.RecordFailure(context.remoteAddress, NowMs());
        return Credential::Wrong;
    }
    if (access_.CookieValid(request.Header("cookie"), NowMs() / 1000)) return Credential::Valid;
    return Credential::None;
}

http::HttpHandler::Screening OpsDashboard::Screen(const HttpRequest& request,
                                                  const http::RequestContext& context) {
    http::HttpHandler::Screening screening;
    const std::string& path = request.path;
    const bool get = request.method == "GET" || request.method == "HEAD";
    if (path == "/ops") {
        Response moved = Response::Text(308, "moved to /ops/");
        moved.headers += "Location: /ops/\r\n";
        screening.answer = std::move(moved);
        return screening;
    }
    if (path == "/ops/signin") {
        if (request.method != "POST") {
            screening.answer = Allowing("POST");
        } else if (std::int64_t wait = access_.WaitBeforeAttempt(context.remoteAddress, NowMs())) {
            screening.answer = TooManyFailures(wait);
        } else {
            screening.maxBodyBytes = 4096;
        }
        return screening;
    }
    const bool page = path == "/ops/";
    const bool csv = path.size() > 9 && path.compare(path.size() - 4, 4, ".csv") == 0;
    if (!page && !csv) {
        screening.answer = Response::Text(404, "not found");
        return screening;
    }
    if (!get && !(page && request.method == "POST")) {
        screening.answer = Allowing(page ? "GET, HEAD, POST" : "GET, HEAD");
        return screening;
    }
    if (request.Header("authorization") != nullptr) {
        if (std::int64_t wait = access_.WaitBeforeAttempt(context.remoteAddress, NowMs())) {
            screening.answer = TooManyFailures(wait);
            return screening;
        }
    }
    switch (Check(request, context)) {
        case Credential::Valid:
            screening.maxBodyBytes = page ? kMaxSimulationBytes : 0;
            return screening;
        case Credential::Wrong:
            screening.answer = Unauthorized("That token is not the operator's.");
            return screening;
        case Credential::None:
            screening.answer = Unauthorized(request.Header("cookie") != nullptr
                                                ? "Sign in (again): the session has ended."
                                                : "Sign in with the operator's token.");
            return screening;
    }
    return screening;
}

void OpsDashboard::Handle(const HttpRequest& request, std::string body,
                          const http::RequestContext& context, http::ResponseSink sink) {
    auto job = [this, request, body = std::move(body), context, sink]() mutable {
        if (request.path == "/ops/signin") return sink.Send(SignIn(body, context));
        if (request.path == "/ops/") return sink.Send(Page(request, body));
        const std::string name = request.path.substr(5, request.path.size() - 9);
        sink.Send(Csv(request, name));
    };
    {
        std::lock_guard lock(mutex_);
        if (!stopping_) {
            jobs_.push_back(std::move(job));
            wake_.notify_one();
            return;
        }
    }
    sink.Send(Response::Text(503, "stopping"));
}

Response OpsDashboard::SignIn(const std::string& body, const http::RequestContext& context) {
    DecodedForm form = DecodeForm(body);
    const std::string* token = form.Find("token");
    if (!form.Ok() || token == nullptr || !access_.TokenMatches(*token)) {
        spdlog::warn("dashboard sign-in from {} refused (token ***)", context.remoteAddress);
        access_.RecordFailure(context.remoteAddress, NowMs());
        return Unauthorized("That token is not the operator's.");
    }
    access_.RecordSuccess(context.remoteAddress);
    spdlog::info("dashboard sign-in from {} (token ***)", context.remoteAddress);
    Response response = Response::Text(303, "signed in");
    response.headers += "Location: /ops/\r\n" +
                        access_.SetCookieHeader(access_.NewSession(NowMs() / 1000), secure_) +
                        kSafeHeaders;
    return response;
}

namespace {

// The page's and the tables' parameters: ?since=2026-01-31 (or Unix seconds) and ?q=text.
std::optional<OpsQuery> ReadQuery(const HttpRequest& request) {
    OpsQuery query;
    DecodedForm parameters = DecodeForm(Query(request));
    if (const std::string* since = parameters.Find("since"); since && !since->empty()) {
        auto moment = ParseMoment(*since);
        if (!moment) return std::nullopt;
        query.sinceMs = *moment;
    }
    if (const std::string* search = parameters.Find("q")) query.search = search->substr(0, 200);
    return query;
}

}  // namespace

Response OpsDashboard::Page(const HttpRequest& request, const std::string& body) {
    auto read = ReadQuery(request);
    if (!read) return Html(400, "<!DOCTYPE html><p>since: not a date</p>");
    OpsQuery query = *read;

    std::optional<SimulationCurves> simulation;
    std::string note =
        "No simulation to compare with: start the server with --simulation DIR, "
        "or give a summary.json above.";
    std::string text;
    if (request.method == "POST") {
        if (auto part = MultipartField(request.Header("content-type"), body, "simulation")) {
            text = *part;
        } else if (DecodedForm form = DecodeForm(body); form.Ok() && form.Find("simulation")) {
            text = *form.Find("simulation");
        }
        if (text.empty()) note = "No summary.json came with the form.";
    } else if (!simulationDir_.empty()) {
        std::ifstream in(simulationDir_ / "summary.json", std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (text.empty()) note = "No summary.json in " + simulationDir_.string() + " (yet).";
    }
    if (!text.empty()) {
        std::string error;
        simulation = ReadSimulationSummary(text, error);
        if (!simulation) note = "The simulation could not be read: " + error;
    }
    auto figures = summaries_.Read(query);
    if (!figures) return Html(503, "<!DOCTYPE html><p>The summaries cannot be read now.</p>");
    return Html(200,
                OpsPageHtml(*figures, query, simulation ? &*simulation : nullptr, note, NowMs()));
}

Response OpsDashboard::Csv(const HttpRequest& request, const std::string& name) {
    auto read = ReadQuery(request);
    if (!read) return Response::Text(400, "since: not a date");
    OpsQuery query = *read;
    query.feedbackLimit = 10000;
    auto figures = summaries_.Read(query);
    if (!figures) return Response::Text(503, "the summaries cannot be read now");
    for (const OpsTable& table : OpsTables(*figures, nullptr, NowMs())) {
        if (table.name != name) continue;
        Response response;
        response.headers = std::string(
                               "Content-Type: text/csv; charset=utf-8\r\n"
                               "Content-Disposition: attachment; filename=\"") +
                           name + ".csv\"\r\n" + kSafeHeaders;
        response.body = OpsCsv(table);
        return response;
    }
    return Response::Text(404, "no such table");
}

}  // namespace wagtide::server
