#pragma once

#include <filesystem>
#include <string>

typedef struct ssl_ctx_st SSL_CTX;

namespace wagtide::server::http {

// A TLS server context from a PEM certificate chain and key (TLS 1.2 and later).
class TlsContext {
  public:
    TlsContext() = default;
    ~TlsContext();
    TlsContext(const TlsContext&) = delete;
    TlsContext& operator=(const TlsContext&) = delete;

    bool Load(const std::filesystem::path& certFile, const std::filesystem::path& keyFile,
              std::string& error);
    SSL_CTX* Get() const { return context_; }

  private:
    SSL_CTX* context_ = nullptr;
};

}  // namespace wagtide::server::http
