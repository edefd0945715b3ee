#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace wagtide::server {

// Who may read the dashboard: holders of the operator's token, given as
// "Authorization: Bearer <token>" or exchanged at the sign-in form for a session cookie. The
// cookie carries its expiry and an HMAC of it keyed by the token, so it needs no server-side
// state, holds across restarts and servers, and dies when the token changes.
class OpsAccess {
  public:
    // Reads the token file: refused (nothing, with the reason) when the file cannot be read,
    // is empty, or can be read or written by its group or others.
    static std::optional<OpsAccess> FromTokenFile(const std::filesystem::path& file,
                                                  std::string& error);
    explicit OpsAccess(std::string token) : token_(std::move(token)) {}

    OpsAccess(const OpsAccess& other)
        : token_(other.token_), sessionSeconds_(other.sessionSeconds_) {}
    OpsAccess& operator=(const OpsAccess&) = delete;

    static constexpr const char* kCookieName = "wagtide_ops";

    // Compared in constant time.
    bool TokenMatches(std::string_view candidate) const;
    // The Authorization header's value holds the token.
    bool BearerMatches(const std::string* authorization) const;
    // The Cookie header holds a session cookie that is sound and not expired at nowSeconds.
    bool CookieValid(const std::string* cookieHeader, std::int64_t nowSeconds) const;
    // A session cookie's value, expiring sessionSeconds after nowSeconds.
    std::string NewSession(std::int64_t nowSeconds) const;
    // The Set-Cookie header line for that value.
    std::string SetCookieHeader(const std::string& value, bool secure) const;

    std::int64_t SessionSeconds() const { return sessionSeconds_; }
    void SetSessionSeconds(std::int64_t seconds) { sessionSeconds_ = seconds; }

    // Failed attempts per client address: after a few, each further one from that address is
    // refused unchecked for a while that doubles with every failure (up to a quarter hour).
    // Seconds to wait before the next attempt is looked at; 0 when it may go ahead.
    std::int64_t WaitBeforeAttempt(const std::string& address, std::int64_t nowMs);
    void RecordFailure(const std::string& address, std::int64_t nowMs);
    void RecordSuccess(const std::string& address);

    static constexpr int kFreeFailures = 5;

  private:
    std::string Signature(std::int64_t expiry) const;

    struct Failures {
        int count = 0;
        std::int64_t blockedUntilMs = 0;
        std::int64_t lastMs = 0;
    };
    std::string token_;
    std::int64_t sessionSeconds_ = 12 * 60 * 60;
    std::mutex mutex_;
    std::map<std::string, Failures> failures_;
};

}  // namespace wagtide::server
