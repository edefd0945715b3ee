/*
 * Fetches one text at a time into the shared jsonString, which is cleared at the start and left
 * non-empty on each path once the request has ended.
 */
#include "game/startup/DownloadJsonStringFromWeb.h"

#include "engine/core/Log.h"
#include "engine/routine/Wait.h"
#include "engine/web/Web.h"

namespace wagtide {

engine::Routine DownloadJsonStringFromWeb::DownloadJsonStringFromUrl(std::string webURL) {
    jsonString.clear();
    // The pointer is kept across the wait because the outcome is read from the request afterwards.
    std::shared_ptr<engine::WebRequest> request = web_.Get(webURL);
    co_await engine::WaitFor(std::shared_ptr<const engine::AsyncOperation>(request));
    if (!request->Succeeded()) {
        jsonString = kFailureMarker;
        engine::Log::Error(request->Error() + " (" + webURL + ")");
    } else if (request->Body().empty()) {
        // An empty answer would otherwise look like a fetch still running.
        jsonString = kFailureMarker;
        engine::Log::Error("empty answer (" + webURL + ")");
    } else {
        jsonString = request->Body();
    }
}

}  // namespace wagtide
