#pragma once

#include "game/startup/WebJsonFilesDownloader.h"

namespace wagtide {

// The downloader of the merge item list.
class MergeItemsJsonDownloader : public WebJsonFilesDownloader {};

}  // namespace wagtide
