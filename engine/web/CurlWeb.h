#pragma once

#include "engine/web/Web.h"

#include <cstddef>
#include <memory>
#include <string>

namespace engine {

struct CurlWebSettings {
    // Certificate authorities to trust instead of the system's store (tests use their own CA).
    std::string caFile;
    long connectTimeoutMs = 10'000;
    // Whole transfer of an asynchronous request, so a server that never answers cannot stall a
    // download step.
    long transferTimeoutMs = 30'000;
    // Whole blocking page-start request; the screen does not redraw while it runs.
    long pageStartTimeoutMs = 3'000;
    // Larger bodies end the request with a connection error.
    std::size_t maxBodyBytes = 8 * 1024 * 1024;
    long maxRedirects = 5;
    // The libcurl loaded at the first request; when it cannot be loaded (a log line says why),
    // every request fails as without a connection.
    std::string library = "libcurl.so.4";
};

// The web service on libcurl: one multi handle drives every asynchronous transfer without
// threads; GetPageStart uses its own easy handle and blocks. libcurl is loaded (dlopen) at the
// first request, so a start that makes none does not load it and what it brings.
class CurlWeb final : public Web {
  public:
    explicit CurlWeb(CurlWebSettings settings = {});
    ~CurlWeb() override;
    CurlWeb(const CurlWeb&) = delete;
    CurlWeb& operator=(const CurlWeb&) = delete;

    std::shared_ptr<WebRequest> Get(const std::string& url) override;
    std::shared_ptr<WebRequest> PostForm(const std::string& url, const WebForm& form) override;
    PageStart GetPageStart(const std::string& url, std::size_t maxBytes) override;
    void Poll() override;
    std::size_t PendingCount() const override;

    const CurlWebSettings& Settings() const { return settings_; }

  private:
    struct Transfer;
    struct Impl;

    std::shared_ptr<WebRequest> Start(const std::string& url, const std::string* formBody);

    CurlWebSettings settings_;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
