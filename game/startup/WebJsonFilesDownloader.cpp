#include "game/startup/WebJsonFilesDownloader.h"

#include "engine/core/Log.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/routine/Wait.h"
#include "game/catalogue/ContentFiles.h"
#include "game/save/JsonStringToFile.h"
#include "game/services/InternetCheck.h"
#include "game/startup/ContentDownloadBatch.h"
#include "game/startup/DownloadJsonStringFromWeb.h"

namespace wagtide {

void WebJsonFilesDownloader::LoadLocalJsonData(DownloadJsonStringFromWeb& downloadJsonStringFromWeb,
                                               std::string fileName, std::string fileUrl,
                                               std::string resourceFolderSubString,
                                               InternetCheck& internetCheck,
                                               const JsonStringFromFile& jsonStringFromFile,
                                               const JsonStringToFile& jsonStringToFile) {
    // Cleared before the routine starts, so a caller polling finishedDownload cannot take the
    // previous step's true for this one.
    downloadInterrupted = false;
    finishedDownload = false;
    step_ = engine::Routines().Start(
        Life(), GetJsonData(downloadJsonStringFromWeb, std::move(fileName), std::move(fileUrl),
                            std::move(resourceFolderSubString), internetCheck, jsonStringFromFile,
                            jsonStringToFile));
}

engine::Routine WebJsonFilesDownloader::GetJsonData(
    DownloadJsonStringFromWeb& downloadJsonStringFromWeb, std::string fileName, std::string fileUrl,
    std::string resourceFolderSubString, InternetCheck& internetCheck,
    const JsonStringFromFile& jsonStringFromFile, const JsonStringToFile& jsonStringToFile) {
    downloadSucceeded = false;
    if (internetCheck.GetHtmlFromUri(internetCheck.ProbeAddress()).empty()) {
        const std::string& probe = internetCheck.ProbeAddress();
        if (internetCheck.LastFailureAnswered()) {
            // A server is there, but not the content server this address was meant to name
            // (for example a base address with the content path already on it).
            engine::Log::Error("content server: asked " + probe + " for its probe page, it " +
                               internetCheck.LastFailure() + "; check the server address (" +
                               fileUrl +
                               " would be fetched next); the game goes on with its "
                               "stored or built-in content");
        } else {
            engine::Log::Info("no internet: " + probe + " " + internetCheck.LastFailure() +
                              "; the game goes on with its stored or built-in content");
        }
        finishedDownload = true;
        co_return;
    }
    fetch_ = engine::Routines().Start(Life(),
                                      downloadJsonStringFromWeb.DownloadJsonStringFromUrl(fileUrl));
    // The fetcher always ends with a text (the failure marker included), so this wait ends.
    while (downloadJsonStringFromWeb.jsonString.empty()) co_await engine::WaitSeconds(0.5);

    const std::string fetched = downloadJsonStringFromWeb.jsonString;
    if (fetched == DownloadJsonStringFromWeb::kFailureMarker) {
        OnFetchFailed();
    } else if (Take(fileName, fetched, resourceFolderSubString, jsonStringFromFile,
                    jsonStringToFile)) {
        jsonString = fetched;
        downloadSucceeded = true;
    }
    finishedDownload = true;
}

void WebJsonFilesDownloader::AbandonStep() {
    // Both routines have to stop. The stopped step no longer reaches its own last line, so the
    // flag is set here.
    engine::Routines().Stop(fetch_);
    engine::Routines().Stop(step_);
    finishedDownload = true;
}

bool WebJsonFilesDownloader::Take(const std::string& fileName, const std::string& text,
                                  const std::string& resourceFolderSubString,
                                  const JsonStringFromFile& jsonStringFromFile,
                                  const JsonStringToFile& jsonStringToFile) {
    if (batch != nullptr) return batch->Stage(fileName, text);
    // Without a shared batch, a batch of one applies the same staging check. The manifest is then
    // written directly, while a content file counts as taken only if the commit reports something
    // written.
    ContentDownloadBatch single(jsonStringFromFile, jsonStringToFile, resourceFolderSubString);
    if (!single.Stage(fileName, text)) return false;
    if (fileName == ContentFileNames::lastUpdates)
        return jsonStringToFile.WriteToLocalJsonFile(text, resourceFolderSubString, fileName);
    return !single.CommitContent().empty();
}

}  // namespace wagtide
