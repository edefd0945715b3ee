#include "game/startup/ContentRefresh.h"

#include "engine/core/Log.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/routine/Wait.h"
#include "game/save/BaseUrls.h"
#include "game/save/JsonStringToFile.h"
#include "game/startup/BuiltInContentUpgrade.h"
#include "game/startup/StoredManifest.h"
#include "game/startup/WebJsonFilesDownloader.h"

#include <algorithm>
#include <chrono>

namespace wagtide {

ContentRefresh::ContentRefresh(const BaseUrls& baseUrls, InternetCheck& internetCheck,
                               DownloadJsonStringFromWeb& downloadJsonStringFromWeb,
                               const JsonStringFromFile& jsonStringFromFile,
                               const JsonStringToFile& jsonStringToFile,
                               WebJsonFilesDownloader& noImageDownloader,
                               WebJsonFilesDownloader& mergeItemsDownloader)
    : baseUrls_(baseUrls),
      internetCheck_(internetCheck),
      download_(downloadJsonStringFromWeb),
      reader_(jsonStringFromFile),
      writer_(jsonStringToFile),
      noImageDownloader_(noImageDownloader),
      mergeItemsDownloader_(mergeItemsDownloader),
      batch_(jsonStringFromFile, jsonStringToFile, baseUrls.resourcesFolderSubString) {}

// The strings are taken by value because they must live across the suspensions. The downloader is
// held by reference and has to outlive the routine.
engine::Routine ContentRefresh::Step(WebJsonFilesDownloader& downloader, std::string fileName,
                                     std::string fileUrl) {
    if (OutOfTime()) co_return;
    downloader.batch = &batch_;
    downloader.LoadLocalJsonData(download_, std::move(fileName), std::move(fileUrl),
                                 baseUrls_.resourcesFolderSubString, internetCheck_, reader_,
                                 writer_);
    // finishedDownload is tested before the clock, so a step that completes during the last wait
    // still counts. With a budget of 5 seconds and a step begun at 0, the checks fall at about
    // 0.3, 0.6 and so on, and the one near 5.1 abandons it.
    while (!downloader.finishedDownload) {
        if (OutOfTime()) {
            downloader.AbandonStep();
            break;
        }
        co_await engine::WaitSeconds(0.3);
    }
    downloader.batch = nullptr;
}

double ContentRefresh::Now() const {
    if (steadySeconds) return steadySeconds();
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

bool ContentRefresh::OutOfTime() {
    if (outOfTime) return true;
    if (Now() < deadline_) return false;
    outOfTime = true;
    engine::Log::Error("content refresh out of time after " +
                       std::to_string(std::max(0.0, timeBudgetSeconds - reservedSeconds)) +
                       " s (of " + std::to_string(timeBudgetSeconds) +
                       " s, the rest kept for the board); going on with what has arrived");
    return true;
}

engine::Routine ContentRefresh::Run(std::function<void()> barStep) {
    finished = false;
    outOfTime = false;
    deadline_ = Now() + std::max(0.0, timeBudgetSeconds - reservedSeconds);
    writtenFiles.clear();
    batch_.Clear();
    const std::string& manifestName = baseUrls_.wagtideLastUpdateJsonFileName;
    AdoptNewerBuiltInContent(reader_, writer_, baseUrls_);
    oldWagtideLastUpdates = ReadStoredManifest(reader_, baseUrls_);

    co_await Step(noImageDownloader_, manifestName, baseUrls_.wagtideLastUpdateJsonFileUrl);
    if (barStep) barStep();
    const std::optional<std::string> freshText = batch_.Staged(manifestName);
    newWagtideLastUpdates = oldWagtideLastUpdates;
    if (freshText) {
        if (auto parsed = ParseWagtideLastUpdates(*freshText, manifestName))
            newWagtideLastUpdates = std::move(parsed).Value();
    }

    for (const ManifestRow& row : ManifestRows()) {
        if (OutOfTime()) break;
        if (row.version(oldWagtideLastUpdates) >= row.version(newWagtideLastUpdates)) continue;
        const bool mergeItems = row.fileName == baseUrls_.mergeItemsJsonListFileName;
        co_await Step(mergeItems ? mergeItemsDownloader_ : noImageDownloader_,
                      std::string(row.fileName), row.url(baseUrls_));
        if (!mergeItems && barStep) barStep();
    }

    writtenFiles = batch_.CommitContent();
    if (freshText) {
        writer_.WriteToLocalJsonFile(
            ManifestToStore(*freshText, oldWagtideLastUpdates, newWagtideLastUpdates, writtenFiles),
            baseUrls_.resourcesFolderSubString, manifestName);
    }
    finished = true;
}

}  // namespace wagtide
