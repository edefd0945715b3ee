#pragma once

#include <functional>
#include <string_view>

namespace wagtide {

// Tells the player why a puppy action did not go ahead, by localization term
// ("GENERAL/no_ad_loaded"). The main scene points `show` at the pop-up layer; without it, as in
// tests, the notice is only logged.
class PuppyNotices {
  public:
    std::function<void(std::string_view term)> show;

    void Show(std::string_view term) const;
};

namespace PuppyNoticeTerms {
inline constexpr const char* kNoAdLoaded = "GENERAL/no_ad_loaded";
}

}  // namespace wagtide
