#pragma once

#include "engine/routine/Routine.h"

#include <string>
#include <string_view>

namespace engine {
class Web;
}

namespace wagtide {

// The one web fetcher of the download steps. jsonString is empty while a fetch runs, then the
// fetched text or the failure marker "EmptyWebUrl".
class DownloadJsonStringFromWeb {
  public:
    static constexpr std::string_view kFailureMarker = "EmptyWebUrl";

    explicit DownloadJsonStringFromWeb(engine::Web& web) : web_(web) {}

    std::string jsonString;

    // A routine across frames: GET webURL and wait for it. A connection error, an HTTP error
    // status or an empty body gives the failure marker (the reason goes to the log); otherwise
    // the body.
    engine::Routine DownloadJsonStringFromUrl(std::string webURL);

  private:
    engine::Web& web_;
};

}  // namespace wagtide
