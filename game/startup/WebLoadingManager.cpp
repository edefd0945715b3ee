#include "game/startup/WebLoadingManager.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/routine/Wait.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/save/JsonPlayerData.h"
#include "game/save/JsonPlayerDataManager.h"
#include "game/save/JsonStringFromFile.h"
#include "game/save/JsonStringToFile.h"
#include "game/startup/DownloadJsonStringFromWeb.h"
#include "game/startup/InternetCheck.h"
#include "game/startup/WebJsonFilesDownloader.h"

namespace wagtide {
namespace {

constexpr double kPollSeconds = 0.3;
constexpr int kMainSceneIndex = 1;
// Until onboarding lets the player choose and name a puppy, a record without one gets the first
// puppy of the catalogue under this name on its way to the main scene.
constexpr const char* kInterimPuppyName = "Buddy";

void SetShown(engine::SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

WebLoadingManager::WebLoadingManager() = default;
WebLoadingManager::~WebLoadingManager() = default;

void WebLoadingManager::Start() {
    if (!jsonPlayerDataManager) {
        engine::Log::Error("loading scene has no save manager");
        return;
    }
    jsonPlayerDataManager->LoadJsonFiles();
    jsonPlayerData = &jsonPlayerDataManager->GetJsonPlayerData();
    jsonPlayerDataManager->SetSessionStartTime();
    if (jsonPlayerData->TermsAndPrivacyPolicyAccepted) {
        SetShown(loadingPanel, true);
        SetShown(termsPanel, false);
        StartDownload();
    } else {
        SetShown(loadingPanel, false);
        SetShown(termsPanel, true);
    }
}

void WebLoadingManager::AcceptTerms() {
    if (!jsonPlayerDataManager) return;
    jsonPlayerDataManager->SetTermsAndPolicyAccepted();
    SetShown(termsPanel, false);
    SetShown(loadingPanel, true);
    StartDownload();
}

void WebLoadingManager::StartDownload() {
    engine::Routines().Start(Object().Life(), DownloadRoutine());
}

WagtideLastUpdates WebLoadingManager::ReadLocalManifest() const {
    std::string text = jsonStringFromFile->GetJsonFileString(
        baseUrls->wagtideLastUpdateJsonFileName, baseUrls->resourcesFolderSubString,
        baseUrls->jsonFolderFileName);
    auto parsed = ParseWagtideLastUpdates(text);
    if (!parsed) {
        engine::Log::Error("content manifest cannot be read: " + parsed.Error().message);
        return WagtideLastUpdates{};
    }
    return parsed.Value();
}

engine::Routine WebLoadingManager::PollFinished(WebJsonFilesDownloader* downloader) {
    while (!downloader->finishedDownload) co_await engine::WaitSeconds(kPollSeconds);
}

engine::Routine WebLoadingManager::DownloadRoutine() {
    baseUrls = std::make_unique<BaseUrls>(contentServerBaseAddress);
    jsonStringToFile_ = std::make_unique<JsonStringToFile>(*files);
    jsonStringFromFile = std::make_unique<JsonStringFromFile>(*files, *jsonStringToFile_);
    internetCheck_ = std::make_unique<InternetCheck>(web, probeUrl, probeTimeoutMilliseconds);
    downloadJsonStringFromWeb_ = std::make_unique<DownloadJsonStringFromWeb>(web);

    oldWagtideLastUpdates = ReadLocalManifest();

    auto fetch = [this](WebJsonFilesDownloader* downloader, const std::string& fileName,
                        const std::string& fileUrl) {
        downloader->LoadLocalJsonData(*downloadJsonStringFromWeb_, fileName, fileUrl,
                                      baseUrls->resourcesFolderSubString, *internetCheck_,
                                      *jsonStringFromFile, *jsonStringToFile_);
    };

    fetch(noImageDownloader, baseUrls->wagtideLastUpdateJsonFileName,
          baseUrls->wagtideLastUpdateJsonFileUrl);
    co_await PollFinished(noImageDownloader);
    MoveLoadingBar(0.1f, 1.0f);
    newWagtideLastUpdates = ReadLocalManifest();

    struct Row {
        std::int64_t oldVersion;
        std::int64_t newVersion;
        const std::string& fileName;
        const std::string& fileUrl;
    };
    const WagtideLastUpdates& o = oldWagtideLastUpdates;
    const WagtideLastUpdates& n = newWagtideLastUpdates;
    const Row rows[] = {
        {o.WagtideMergeSettingsLastUpdate, n.WagtideMergeSettingsLastUpdate,
         baseUrls->mergeSettingsJsonFileName, baseUrls->mergeSettingsJsonFileUrl},
        {o.WagtidePuppiesLastUpdate, n.WagtidePuppiesLastUpdate, baseUrls->wagtideJsonListFileName,
         baseUrls->wagtideJsonFileUrl},
        {o.WagtideStoreLastUpdate, n.WagtideStoreLastUpdate, baseUrls->storeJsonListFileName,
         baseUrls->storeJsonFileUrl},
        {o.WagtideMergeTreeLastUpdate, n.WagtideMergeTreeLastUpdate,
         baseUrls->mergeTreeJsonListFileName, baseUrls->mergeTreeJsonFileUrl},
        {o.WagtideMapLastUpdate, n.WagtideMapLastUpdate, baseUrls->mapJsonListFileName,
         baseUrls->mapJsonFileUrl},
    };
    for (const Row& row : rows) {
        if (!(row.oldVersion < row.newVersion)) continue;
        fetched_.push_back(row.fileName);
        fetch(noImageDownloader, row.fileName, row.fileUrl);
        co_await PollFinished(noImageDownloader);
        MoveLoadingBar(0.1f, 1.0f);
    }
    // The merge item list comes last and does not move the bar.
    if (o.WagtideMergeItemsLastUpdate < n.WagtideMergeItemsLastUpdate) {
        fetched_.push_back(baseUrls->mergeItemsJsonListFileName);
        fetch(mergeItemsDownloader, baseUrls->mergeItemsJsonListFileName,
              baseUrls->mergeItemsJsonFileUrl);
        co_await PollFinished(mergeItemsDownloader);
    }
    LoadGame();
}

void WebLoadingManager::MoveLoadingBar(float howMuchInScaleToMove, float timeInSeconds) {
    loadingBarEndValue += howMuchInScaleToMove;
    // Halfway values go to the even neighbour, as the default rounding mode does.
    const long percent = std::lrint(static_cast<double>(loadingBarEndValue) * 100.0);
    if (loadingBarText) {
        engine::Label* label = loadingBarText;
        engine::Tweens()
            .Text([label](const std::string& t) { label->SetText(t); }, std::to_string(percent),
                  0.3f, true, true)
            .SetTarget(label->Object().Life());
    }
    if (loadingBar) {
        engine::Image* bar = loadingBar;
        engine::Tweens()
            .To([bar] { return bar->FillAmount(); }, [bar](float v) { bar->SetFillAmount(v); },
                loadingBarEndValue, timeInSeconds)
            .SetTarget(bar->Object().Life());
    }
}

void WebLoadingManager::LoadGame() {
    loadingBarEndValue = 0.99f;
    if (loadingBarText) {
        engine::Label* label = loadingBarText;
        engine::Tweens()
            .Text([label](const std::string& t) { label->SetText(t); }, "99", 0.3f, true, true)
            .SetTarget(label->Object().Life());
    }
    if (!loadingBar) {
        LoadMainGameScene();
        return;
    }
    engine::Image* bar = loadingBar;
    engine::LifetimeRef self = Life();
    engine::Tweens()
        .To([bar] { return bar->FillAmount(); }, [bar](float v) { bar->SetFillAmount(v); },
            0.99f, 1.3f)
        .SetTarget(bar->Object().Life())
        .OnComplete([this, self] {
            if (self.Alive()) LoadMainGameScene();
        });
}

void WebLoadingManager::OnboardingCompleted() { LoadMainGameScene(); }

void WebLoadingManager::LoadMainGameScene() {
    if (!jsonPlayerData->PlayerPuppies || jsonPlayerData->PlayerPuppies->empty()) {
        // Interim step until the onboarding flow lands: the first catalogue puppy joins so the
        // main scene can open (this writes the save).
        jsonPlayerDataManager->AddPlayerPuppy(0, kInterimPuppyName, PuppyType::Player);
    }
    // The main scene reads the save file again: what this scene changed (terms accepted, the
    // session start) must be on file before the switch.
    jsonPlayerDataManager->SaveJsonPlayerData();
    mainSceneRequested_ = true;
    engine::Tweens().KillAll(false);
    if (openMainScene)
        openMainScene();
    else
        engine::Scenes().LoadScene(kMainSceneIndex);
}

}  // namespace wagtide
