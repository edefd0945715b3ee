#include "server/WebSite.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "server/Compression.h"

namespace wagtide::server {
namespace fs = std::filesystem;
using http::Response;

namespace {

bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

bool Compressible(std::string_view name) {
    for (std::string_view end : {".html", ".js", ".wasm", ".data", ".json", ".css", ".svg", ".txt"})
        if (EndsWith(name, end)) return true;
    return false;
}

// An If-None-Match list names the tag (or is "*").
bool NamesTag(std::string_view list, std::string_view etag) {
    if (list.find('*') != std::string_view::npos) return true;
    return list.find(etag) != std::string_view::npos;
}

}  // namespace

std::string_view WebSite::MediaType(std::string_view name) {
    struct Type {
        std::string_view end;
        std::string_view type;
    };
    static constexpr Type kTypes[] = {
        {".html", "text/html; charset=utf-8"},
        {".js", "text/javascript; charset=utf-8"},
        {".wasm", "application/wasm"},
        {".data", "application/octet-stream"},
        {".json", "application/json"},
        {".css", "text/css; charset=utf-8"},
        {".svg", "image/svg+xml"},
        {".png", "image/png"},
        {".txt", "text/plain; charset=utf-8"},
        {".ico", "image/x-icon"},
    };
    for (const Type& t : kTypes)
        if (EndsWith(name, t.end)) return t.type;
    return "application/octet-stream";
}

bool WebSite::Load(const fs::path& folder, std::string& error) {
    files_.clear();
    std::error_code ec;
    if (!fs::is_regular_file(folder / "index.html", ec)) {
        error =
            "the web site folder " + folder.string() + " has no index.html (run scripts/build-web)";
        return false;
    }
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        std::ifstream in(it->path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        if (!in && !in.eof()) {
            error = "cannot read " + it->path().string();
            files_.clear();
            return false;
        }
        const std::string name = it->path().lexically_relative(folder).generic_string();
        auto file = std::make_shared<File>();
        file->type = std::string(MediaType(name));
        file->body = text.str();
        file->etag = "\"" + ShortSha256Hex(file->body) + "\"";
        if (Compressible(name)) {
            std::string gzip = GzipCompress(file->body);
            if (gzip.size() < file->body.size()) {
                file->gzipBody = std::move(gzip);
                file->gzipEtag = "\"" + ShortSha256Hex(file->body) + "-gz\"";
            }
        }
        files_[name] = std::move(file);
    }
    if (ec) {
        error = "cannot list " + folder.string() + ": " + ec.message();
        files_.clear();
        return false;
    }
    return true;
}

bool WebSite::Owns(std::string_view path) {
    return path == "/play" || path.substr(0, kPrefix.size()) == kPrefix;
}

Response WebSite::Serve(const http::HttpRequest& request) const {
    if (request.method != "GET" && request.method != "HEAD") {
        Response response = Response::Text(405, "method not allowed");
        response.headers += "Allow: GET, HEAD\r\n";
        return response;
    }
    if (request.path == "/play") {
        Response response;
        response.status = 301;
        response.headers = "Location: /play/\r\n";
        return response;
    }
    std::string name = request.path.substr(kPrefix.size());
    if (name.empty()) name = "index.html";
    // Only the files read at start are reachable (no "..", no folder listings).
    auto it = files_.find(name);
    if (it == files_.end()) return Response::Text(404, "not found");
    const File& file = *it->second;

    const std::string* accept = request.Header("accept-encoding");
    const bool gzip = !file.gzipBody.empty() && accept && AcceptsGzip(*accept);
    const std::string& etag = gzip ? file.gzipEtag : file.etag;
    const bool versioned = request.target.find("?v=") != std::string::npos ||
                           request.target.find("&v=") != std::string::npos;
    Response response;
    response.headers = "Content-Type: " + file.type + "\r\nETag: " + etag + "\r\nCache-Control: " +
                       (versioned ? "public, max-age=31536000, immutable" : "no-cache") +
                       "\r\nVary: Accept-Encoding\r\n";
    if (gzip) response.headers += "Content-Encoding: gzip\r\n";
    if (const std::string* tags = request.Header("if-none-match"); tags && NamesTag(*tags, etag)) {
        response.status = 304;
        return response;
    }
    response.sharedBody = gzip ? file.gzipBody : file.body;
    response.owner = it->second;
    return response;
}

}  // namespace wagtide::server
