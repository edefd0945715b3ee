#include "game/startup/WebLoadingManager.h"

#include "game/onboarding/OnBoardingManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/routine/Wait.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/save/JsonPlayerData.h"
#include "game/save/JsonPlayerDataManager.h"
#include "game/save/JsonStringFromFile.h"
#include "game/save/JsonStringToFile.h"
#include "game/services/InternetCheck.h"
#include "game/services/LanguageManager.h"
#include "game/startup/ContentRefresh.h"
#include "game/startup/DownloadJsonStringFromWeb.h"
#include "game/startup/WebJsonFilesDownloader.h"

namespace wagtide {
namespace {

constexpr double kPollSeconds = 0.3;
constexpr int kMainSceneIndexForSwitch = 1;
// Until onboarding lets the player choose and name a puppy, a record without one gets the first
// puppy of the catalogue under this name on its way to the main scene.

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
    // The terms and the loading texts show in the saved language.
    if (languageManager) languageManager->LoadLanguage(*jsonPlayerData, *jsonPlayerDataManager);
    if (jsonPlayerData->TermsAndPrivacyPolicyAccepted) {
        SetShown(loadingPanel, true);
        SetShown(termsPanel, false);
        StartDownload();
    } else {
        SetShown(loadingPanel, false);
        SetShown(termsPanel, true);
    }
}

void WebLoadingManager::OnAppPause(bool paused) {
    if (paused && jsonPlayerData && jsonPlayerDataManager && !mainSceneRequested_)
        jsonPlayerDataManager->SaveJsonPlayerData();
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

engine::Routine WebLoadingManager::DownloadRoutine() {
    baseUrls = std::make_unique<BaseUrls>(contentServerBaseAddress);
    jsonStringToFile_ = std::make_unique<JsonStringToFile>(*files);
    jsonStringFromFile = std::make_unique<JsonStringFromFile>(*files, *jsonStringToFile_);
    internetCheck_ = std::make_unique<InternetCheck>(
        *web, probeUrl.empty() ? InternetCheck::DefaultProbeAddress(*baseUrls) : probeUrl);
    downloadJsonStringFromWeb_ = std::make_unique<DownloadJsonStringFromWeb>(*web);
    refresh_ = std::make_unique<ContentRefresh>(
        *baseUrls, *internetCheck_, *downloadJsonStringFromWeb_, *jsonStringFromFile,
        *jsonStringToFile_, *noImageDownloader, *mergeItemsDownloader);
    refresh_->timeBudgetSeconds = contentRefreshBudgetSeconds;
    // The board's set-up (0.2 s measured with a trickling server) and the refresh's 0.3 s
    // polling come out of the same budget.
    refresh_->reservedSeconds =
        std::min(kBoardSetUpReserveSeconds, contentRefreshBudgetSeconds / 4);
    co_await refresh_->Run([this] { MoveLoadingBar(0.1f, 1.0f); });
    oldWagtideLastUpdates = refresh_->oldWagtideLastUpdates;
    newWagtideLastUpdates = refresh_->newWagtideLastUpdates;
    LoadGame();
}

void WebLoadingManager::Update(float) {
    if (loadingBar == nullptr || loadingBarText == nullptr) return;
    // Halfway values go to the even neighbour, as the default rounding mode does.
    const long percent = std::lrint(static_cast<double>(loadingBar->FillAmount()) * 100.0);
    const std::string text = std::to_string(percent);
    if (loadingBarText->Text() != text) loadingBarText->SetText(text);
}

void WebLoadingManager::MoveLoadingBar(float howMuchInScaleToMove, float timeInSeconds) {
    loadingBarEndValue += howMuchInScaleToMove;
    if (loadingBar) engine::DoFillAmount(*loadingBar, loadingBarEndValue, timeInSeconds);
}

void WebLoadingManager::LoadGame() {
    loadingBarEndValue = 0.99f;
    // A refresh that used up its time leaves none for the bar's last fill: the board comes now.
    if (!loadingBar || (refresh_ && refresh_->outOfTime)) {
        if (loadingBar) loadingBar->SetFillAmount(0.99f);
        LoadMainGameScene();
        return;
    }
    engine::LifetimeRef self = Life();
    engine::DoFillAmount(*loadingBar, 0.99f, 1.3f).OnComplete([this, self] {
        if (self.Alive()) LoadMainGameScene();
    });
}

void WebLoadingManager::OnboardingCompleted() {
    LoadMainGameScene();
}

void WebLoadingManager::LoadMainGameScene() {
    // The main scene opens once, however often it is asked for.
    if (mainSceneRequested_) return;
    if (!jsonPlayerData->PlayerPuppies || jsonPlayerData->PlayerPuppies->empty()) {
        // No puppy yet: the player chooses one first; onboarding comes back here when done.
        // What this scene changed (the terms accepted) is on file while the player chooses.
        jsonPlayerDataManager->SaveJsonPlayerData();
        if (onBoardingManager != nullptr && baseUrls && jsonStringFromFile) {
            onBoardingManager->LoadOnBoarding(*baseUrls, *jsonStringFromFile);
        } else {
            engine::Log::Error("no puppy in the save and no onboarding to choose one");
        }
        return;
    }
    // What this scene changed (terms accepted, the session start) goes to the main scene with
    // the record itself, and to the file with the next save.
    jsonPlayerDataManager->HandToNextLoad();
    mainSceneRequested_ = true;
    engine::Tweens().KillAll(false);
    if (openMainScene)
        openMainScene();
    else
        engine::Scenes().LoadScene(kMainSceneIndexForSwitch);
}

}  // namespace wagtide
