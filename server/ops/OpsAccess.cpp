#include "server/ops/OpsAccess.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/sha.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>

namespace wagtide::server {
namespace {

std::string Hex(const unsigned char* bytes, std::size_t size) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (std::size_t i = 0; i < size; ++i) {
        out += digits[bytes[i] >> 4];
        out += digits[bytes[i] & 15];
    }
    return out;
}

// Equal texts, in time that depends only on their lengths' digests: both sides are hashed
// first, so neither the contents nor the length of the secret leak through the comparison.
bool SameSecret(std::string_view a, std::string_view b) {
    unsigned char da[SHA256_DIGEST_LENGTH], db[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(a.data()), a.size(), da);
    SHA256(reinterpret_cast<const unsigned char*>(b.data()), b.size(), db);
    return CRYPTO_memcmp(da, db, sizeof da) == 0;
}

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

}  // namespace

std::optional<OpsAccess> OpsAccess::FromTokenFile(const std::filesystem::path& file,
                                                  std::string& error) {
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0) {
        error = "cannot read the dashboard's token file " + file.string();
        return std::nullopt;
    }
    if ((info.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
        error = "the dashboard's token file " + file.string() +
                " can be read or changed by others: chmod 600 it";
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in && !in.eof()) {
        error = "cannot read the dashboard's token file " + file.string();
        return std::nullopt;
    }
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.erase(0, 1);
    if (text.empty()) {
        error = "the dashboard's token file " + file.string() + " is empty";
        return std::nullopt;
    }
    return OpsAccess(std::move(text));
}

bool OpsAccess::TokenMatches(std::string_view candidate) const {
    return SameSecret(candidate, token_);
}

bool OpsAccess::BearerMatches(const std::string* authorization) const {
    if (authorization == nullptr) return false;
    std::string_view value = TrimBlanks(*authorization);
    constexpr std::string_view scheme = "bearer ";
    if (value.size() <= scheme.size()) return false;
    std::string lowered(value.substr(0, scheme.size()));
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lowered != scheme) return false;
    return TokenMatches(TrimBlanks(value.substr(scheme.size())));
}

std::string OpsAccess::Signature(std::int64_t expiry) const {
    const std::string message = "wagtide-ops-session:" + std::to_string(expiry);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    HMAC(EVP_sha256(), token_.data(), static_cast<int>(token_.size()),
         reinterpret_cast<const unsigned char*>(message.data()), message.size(), digest, &size);
    return Hex(digest, size);
}

std::string OpsAccess::NewSession(std::int64_t nowSeconds) const {
    const std::int64_t expiry = nowSeconds + sessionSeconds_;
    return std::to_string(expiry) + "." + Signature(expiry);
}

std::string OpsAccess::SetCookieHeader(const std::string& value, bool secure) const {
    return std::string("Set-Cookie: ") + kCookieName + "=" + value +
           "; Path=/ops/; Max-Age=" + std::to_string(sessionSeconds_) +
           "; HttpOnly; SameSite=Strict" + (secure ? "; Secure" : "") + "\r\n";
}

bool OpsAccess::CookieValid(const std::string* cookieHeader, std::int64_t nowSeconds) const {
    if (cookieHeader == nullptr) return false;
    std::string_view header = *cookieHeader;
    const std::string name = std::string(kCookieName) + "=";
    bool valid = false;
    while (!header.empty()) {
        std::size_t end = header.find(';');
        std::string_view pair = TrimBlanks(header.substr(0, end));
        header = end == std::string_view::npos ? std::string_view() : header.substr(end + 1);
        if (pair.substr(0, name.size()) != name) continue;
        std::string_view value = pair.substr(name.size());
        std::size_t dot = value.find('.');
        if (dot == std::string_view::npos || dot == 0 || dot > 18) continue;
        std::int64_t expiry = 0;
        bool digits = true;
        for (char c : value.substr(0, dot)) {
            if (c < '0' || c > '9') digits = false;
            expiry = expiry * 10 + (c - '0');
        }
        if (!digits || expiry <= nowSeconds) continue;
        // The expiry cannot be pushed on: it is what the signature covers.
        if (SameSecret(value.substr(dot + 1), Signature(expiry))) valid = true;
    }
    return valid;
}

std::int64_t OpsAccess::WaitBeforeAttempt(const std::string& address, std::int64_t nowMs) {
    std::lock_guard lock(mutex_);
    auto it = failures_.find(address);
    if (it == failures_.end() || it->second.blockedUntilMs <= nowMs) return 0;
    return (it->second.blockedUntilMs - nowMs + 999) / 1000;
}

void OpsAccess::RecordFailure(const std::string& address, std::int64_t nowMs) {
    std::lock_guard lock(mutex_);
    // Addresses quiet for a day are forgotten, so the table stays small.
    if (failures_.size() > 10000)
        for (auto it = failures_.begin(); it != failures_.end();)
            it = nowMs - it->second.lastMs > 86'400'000 ? failures_.erase(it) : std::next(it);
    Failures& f = failures_[address];
    if (nowMs - f.lastMs > 86'400'000) f.count = 0;
    ++f.count;
    f.lastMs = nowMs;
    if (f.count >= kFreeFailures) {
        const int doublings = std::min(f.count - kFreeFailures, 10);
        const std::int64_t wait = std::min<std::int64_t>(1000LL << doublings, 15 * 60 * 1000);
        f.blockedUntilMs = nowMs + wait;
    }
}

void OpsAccess::RecordSuccess(const std::string& address) {
    std::lock_guard lock(mutex_);
    failures_.erase(address);
}

}  // namespace wagtide::server
