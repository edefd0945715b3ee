#pragma once

#include "server/http/HttpHandler.h"
#include "server/http/HttpRequest.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace wagtide::server {

// The browser version's site (scripts/build-web's build-web/site/) served under "/play/". Every
// file is read once at start, with its gzip made once for the compressible types and an entity
// tag for each form; the page revalidates (no-cache), and a file asked for with a version query
// ("wagtide.wasm?v=…", as the page asks) may be kept a year.
class WebSite {
  public:
    static constexpr std::string_view kPrefix = "/play/";

    // Reads the folder; false with the reason when it has no index.html or cannot be read.
    bool Load(const std::filesystem::path& folder, std::string& error);
    bool Loaded() const { return !files_.empty(); }
    std::size_t FileCount() const { return files_.size(); }

    // Whether the path is the site's ("/play", "/play/…").
    static bool Owns(std::string_view path);
    http::Response Serve(const http::HttpRequest& request) const;

    // The media type for a file name ("application/wasm" for ".wasm").
    static std::string_view MediaType(std::string_view fileName);

  private:
    struct File {
        std::string type;
        std::string body;
        std::string gzipBody;  // empty when not compressible or not smaller
        std::string etag;
        std::string gzipEtag;
    };
    std::map<std::string, std::shared_ptr<const File>, std::less<>> files_;
};

}  // namespace wagtide::server
