#pragma once

#include "engine/routine/Routine.h"
#include "game/catalogue/WagtideLastUpdates.h"
#include "game/startup/ContentDownloadBatch.h"

#include <functional>
#include <string>
#include <vector>

namespace wagtide {

class BaseUrls;
class DownloadJsonStringFromWeb;
class InternetCheck;
class JsonStringFromFile;
class JsonStringToFile;
class WebJsonFilesDownloader;

// The content part of the loading scene's download routine: fetch the manifest, compare it with
// the stored one, fetch each content file whose stored version is strictly lower (merge
// settings, puppies, store, merge tree, map with the first downloader, then the merge items with
// the second), and keep what arrived. Downloaded files are written only after the last step and
// only as a set that passes the content check; the manifest is written last, keeping the stored
// version of every file that had to be fetched but was not written, so the next start fetches it
// again.
class ContentRefresh {
  public:
    ContentRefresh(const BaseUrls& baseUrls, InternetCheck& internetCheck,
                   DownloadJsonStringFromWeb& downloadJsonStringFromWeb,
                   const JsonStringFromFile& jsonStringFromFile,
                   const JsonStringToFile& jsonStringToFile,
                   WebJsonFilesDownloader& noImageDownloader,
                   WebJsonFilesDownloader& mergeItemsDownloader);

    // The routine. barStep runs after the manifest step and after each fetched file of the first
    // five (the loading bar's 0.1 moves); the merge items step moves nothing. Polls each step's
    // finishedDownload every 0.3 seconds.
    engine::Routine Run(std::function<void()> barStep);

    // The whole refresh's time budget in real seconds: once spent, the step under way is let go,
    // no further file is fetched, and the game goes on with what has arrived (the manifest
    // keeps the stored version of every file that was not written).
    double timeBudgetSeconds = 5.0;
    // Seconds of that budget kept for what comes after the refresh (the loading scene hands
    // over and the board sets itself up), so the board shows within the budget: the refresh
    // itself ends by timeBudgetSeconds - reservedSeconds.
    double reservedSeconds = 0.0;
    // Real seconds from a steady clock; replaceable for tests.
    std::function<double()> steadySeconds;
    // True when the budget ran out before the refresh was done.
    bool outOfTime = false;

    // The manifest stored before this refresh, and the one fetched (the stored one when the
    // manifest could not be fetched).
    WagtideLastUpdates oldWagtideLastUpdates;
    WagtideLastUpdates newWagtideLastUpdates;
    // Content files written as device copies by this refresh.
    std::vector<std::string> writtenFiles;
    bool finished = false;

  private:
    engine::Routine Step(WebJsonFilesDownloader& downloader, std::string fileName,
                         std::string fileUrl);
    double Now() const;
    // True (and logged once) when the budget is spent.
    bool OutOfTime();

    double deadline_ = 0.0;

    const BaseUrls& baseUrls_;
    InternetCheck& internetCheck_;
    DownloadJsonStringFromWeb& download_;
    const JsonStringFromFile& reader_;
    const JsonStringToFile& writer_;
    WebJsonFilesDownloader& noImageDownloader_;
    WebJsonFilesDownloader& mergeItemsDownloader_;
    ContentDownloadBatch batch_;
};

}  // namespace wagtide
