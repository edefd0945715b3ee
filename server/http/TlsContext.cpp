/*
 * Builds an OpenSSL server context from certificate and key files and owns it until destruction.
 * Load reports failure through its return value and error text; users of Get must not outlive this
 * object.
 */
#include "server/http/TlsContext.h"

#include <openssl/err.h>
#include <openssl/ssl.h>

namespace wagtide::server::http {
namespace {

// ERR_get_error takes the oldest entry off the thread's error queue, so each call uses one up.
std::string LastTlsError() {
    unsigned long code = ERR_get_error();
    if (code == 0) return "unknown error";
    char text[256];
    ERR_error_string_n(code, text, sizeof text);
    return text;
}

}  // namespace

TlsContext::~TlsContext() {
    if (context_ != nullptr) SSL_CTX_free(context_);
}

bool TlsContext::Load(const std::filesystem::path& certFile, const std::filesystem::path& keyFile,
                      std::string& error) {
    context_ = SSL_CTX_new(TLS_server_method());
    if (context_ == nullptr) {
        error = "cannot make a TLS context: " + LastTlsError();
        return false;
    }
    SSL_CTX_set_min_proto_version(context_, TLS1_2_VERSION);
    SSL_CTX_set_options(context_, SSL_OP_NO_RENEGOTIATION | SSL_OP_CIPHER_SERVER_PREFERENCE);
    // The checks run in order: the key can be matched against the certificate only once both are
    // loaded.
    if (SSL_CTX_use_certificate_chain_file(context_, certFile.c_str()) != 1 ||
        SSL_CTX_use_PrivateKey_file(context_, keyFile.c_str(), SSL_FILETYPE_PEM) != 1 ||
        SSL_CTX_check_private_key(context_) != 1) {
        error = "cannot load the certificate " + certFile.string() + " and key " +
                keyFile.string() + ": " + LastTlsError();
        return false;
    }
    return true;
}

}  // namespace wagtide::server::http
