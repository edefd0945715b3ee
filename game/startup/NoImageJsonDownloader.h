#pragma once

#include "engine/core/Log.h"
#include "game/startup/WebJsonFilesDownloader.h"

namespace wagtide {

// The downloader of the manifest and five content files: also a failed fetch writes
// "no internet" to the log.
class NoImageJsonDownloader : public WebJsonFilesDownloader {
  protected:
    void OnFetchFailed() override { engine::Log::Info("no internet"); }
};

}  // namespace wagtide
