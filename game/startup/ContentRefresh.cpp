#include "game/startup/ContentRefresh.h"

#include "engine/routine/Wait.h"
#include "game/save/BaseUrls.h"
#include "game/save/JsonStringToFile.h"
#include "game/startup/StoredManifest.h"
#include "game/startup/WebJsonFilesDownloader.h"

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

engine::Routine ContentRefresh::Step(WebJsonFilesDownloader& downloader, std::string fileName,
                                     std::string fileUrl) {
    downloader.batch = &batch_;
    downloader.LoadLocalJsonData(download_, std::move(fileName), std::move(fileUrl),
                                 baseUrls_.resourcesFolderSubString, internetCheck_, reader_,
                                 writer_);
    while (!downloader.finishedDownload) co_await engine::WaitSeconds(0.3);
    downloader.batch = nullptr;
}

engine::Routine ContentRefresh::Run(std::function<void()> barStep) {
    finished = false;
    writtenFiles.clear();
    batch_.Clear();
    const std::string& manifestName = baseUrls_.wagtideLastUpdateJsonFileName;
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
