#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/catalogue/WagtideLastUpdates.h"
#include "game/save/BaseUrls.h"

namespace engine {
class Files;
class Image;
class Label;
class SceneObject;
class Web;
}  // namespace engine

namespace wagtide {

class JsonPlayerData;
class JsonPlayerDataManager;
class JsonStringFromFile;
class JsonStringToFile;
class WebJsonFilesDownloader;
class DownloadJsonStringFromWeb;
class InternetCheck;
class ContentRefresh;
class OnBoardingManager;
class LanguageManager;

// The loading scene: loads the save, asks once for the terms of use and privacy policy, brings
// the content files up to date from the content server while the loading bar fills, and then
// opens the main scene.
class WebLoadingManager : public engine::Component {
  public:
    WebLoadingManager();
    ~WebLoadingManager() override;

    // Scene references, assigned by the loading scene's builder.
    engine::SceneObject* loadingPanel = nullptr;
    engine::SceneObject* termsPanel = nullptr;
    JsonPlayerDataManager* jsonPlayerDataManager = nullptr;
    // Puts the scene in the player's language before anything is shown.
    LanguageManager* languageManager = nullptr;
    engine::Image* loadingBar = nullptr;
    engine::Label* loadingBarText = nullptr;
    WebJsonFilesDownloader* noImageDownloader = nullptr;
    WebJsonFilesDownloader* mergeItemsDownloader = nullptr;
    // Runs while the save has no puppy yet.
    OnBoardingManager* onBoardingManager = nullptr;
    // The content server's base address and the connectivity probe (settings).
    std::string contentServerBaseAddress = BaseUrls::kDefaultContentServerBaseAddress;
    std::string probeUrl;
    // Real seconds the whole content refresh may take before the game goes on (a setting).
    double contentRefreshBudgetSeconds = 5.0;
    // Seconds of that budget kept for the board to set itself up once the refresh is done.
    static constexpr double kBoardSetUpReserveSeconds = 0.6;
    engine::Web* web = nullptr;
    const engine::Files* files = nullptr;
    // Opens the main scene (scene index 1); replaceable for tests.
    std::function<void()> openMainScene;

    JsonPlayerData* jsonPlayerData = nullptr;
    WagtideLastUpdates oldWagtideLastUpdates;
    WagtideLastUpdates newWagtideLastUpdates;
    float loadingBarEndValue = 0.0f;
    std::unique_ptr<BaseUrls> baseUrls;
    std::unique_ptr<JsonStringFromFile> jsonStringFromFile;

    // Bound to the accept button of the terms panel.
    void AcceptTerms();
    // Starts the download routine.
    void StartDownload();
    void MoveLoadingBar(float howMuchInScaleToMove, float timeInSeconds);
    void OnboardingCompleted();
    void LoadGame();
    void LoadMainGameScene();

    // The content refresh of this launch (null before the download routine ran).
    const ContentRefresh* Refresh() const { return refresh_.get(); }
    bool MainSceneRequested() const { return mainSceneRequested_; }

  protected:
    void Start() override;
    // Leaving the app while it loads keeps what this scene changed (the terms accepted).
    void OnAppPause(bool paused) override;
    // The percentage reads what the bar shows now, not where its fill is going.
    void Update(float deltaSeconds) override;

  private:
    engine::Routine DownloadRoutine();

    std::unique_ptr<JsonStringToFile> jsonStringToFile_;
    std::unique_ptr<InternetCheck> internetCheck_;
    std::unique_ptr<DownloadJsonStringFromWeb> downloadJsonStringFromWeb_;
    std::unique_ptr<ContentRefresh> refresh_;
    bool mainSceneRequested_ = false;
};

}  // namespace wagtide
