#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {
class Web;
}

namespace wagtide {

class BaseUrls;

// Does a plain web request to a well-known page succeed? Asked before every download step and
// every upload. The request blocks the calling (main) thread for at most the web service's
// short page time-out.
class InternetCheck {
  public:
    static constexpr std::size_t kPageStartLength = 80;
    // The upload callers require it among the first 80 characters of the probe page, so that a
    // network answering with another page (a sign-in page) does not count as connected.
    static constexpr std::string_view kProbeMarker = "schema.org/WebPage";

    // probeAddress: the page all callers probe (a setting).
    InternetCheck(engine::Web& web, std::string probeAddress);

    // The content server's own probe page: its base address + "probe".
    static std::string DefaultProbeAddress(const BaseUrls& baseUrls);

    const std::string& ProbeAddress() const { return probeAddress_; }

    // The first 80 characters of the page at resource, padded with NUL characters to exactly
    // 80, when the final status is from 200 to 298; empty text on any failure (no network,
    // refused, time-out, any other status).
    std::string GetHtmlFromUri(const std::string& resource) const;
    // What the last GetHtmlFromUri that came back empty met: "did not answer (reason)" or
    // "answered with status N".
    const std::string& LastFailure() const { return lastFailure_; }
    // Whether that failure was an answer (a server was reached, but not with the page).
    bool LastFailureAnswered() const { return lastFailureAnswered_; }

    // Whether a probe result holds the marker.
    static bool HasProbeMarker(std::string_view page) {
        return page.find(kProbeMarker) != std::string_view::npos;
    }

  private:
    engine::Web& web_;
    std::string probeAddress_;
    mutable std::string lastFailure_;
    mutable bool lastFailureAnswered_ = false;
};

}  // namespace wagtide
