#pragma once

#include "engine/routine/Routine.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/scene/Component.h"

#include <string>

namespace wagtide {

class ContentDownloadBatch;
class DownloadJsonStringFromWeb;
class InternetCheck;
class JsonStringFromFile;
class JsonStringToFile;

// Downloads one content file (or the manifest) per step; a scene object of the loading scene.
// The boot routine starts a step with LoadLocalJsonData and polls finishedDownload, which turns
// true when the step has ended in any way.
class WebJsonFilesDownloader : public engine::Component {
  public:
    // Reset when a download starts; nothing sets it.
    bool downloadInterrupted = false;
    bool finishedDownload = false;
    // The last text this downloader fetched successfully.
    std::string jsonString;
    // Whether the last step's text was taken (staged, or written as the device copy).
    bool downloadSucceeded = false;
    // Set by the content refresh: texts are then staged there and written with the whole set
    // (see ContentDownloadBatch). Without one, a step writes its file at once: the manifest as it
    // came, a content file when the device copies with it in place pass the content check.
    ContentDownloadBatch* batch = nullptr;

    // Resets the flags and starts GetJsonData as a routine of this object.
    virtual void LoadLocalJsonData(DownloadJsonStringFromWeb& downloadJsonStringFromWeb,
                                   std::string fileName, std::string fileUrl,
                                   std::string resourceFolderSubString,
                                   InternetCheck& internetCheck,
                                   const JsonStringFromFile& jsonStringFromFile,
                                   const JsonStringToFile& jsonStringToFile);

    // One download step: probe, fetch, check, keep. Any failure keeps the device copy.
    virtual engine::Routine GetJsonData(DownloadJsonStringFromWeb& downloadJsonStringFromWeb,
                                        std::string fileName, std::string fileUrl,
                                        std::string resourceFolderSubString,
                                        InternetCheck& internetCheck,
                                        const JsonStringFromFile& jsonStringFromFile,
                                        const JsonStringToFile& jsonStringToFile);

    // Lets the step under way go: its routines stop, so a late answer is never taken, and the
    // step counts as finished.
    void AbandonStep();

  protected:
    // Called when the fetch ended with the failure marker.
    virtual void OnFetchFailed() {}

  private:
    bool Take(const std::string& fileName, const std::string& text,
              const std::string& resourceFolderSubString,
              const JsonStringFromFile& jsonStringFromFile,
              const JsonStringToFile& jsonStringToFile);

    engine::RoutineHandle step_;
    engine::RoutineHandle fetch_;
};

}  // namespace wagtide
