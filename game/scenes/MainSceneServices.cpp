#include "game/scenes/MainSceneServices.h"

#include <string>
#include <utility>

#include "engine/localization/Localization.h"
#include "engine/render/PictureManifest.h"
#include "engine/scene/SceneObject.h"
#include "game/analytics/SaveAnalytics.h"
#include "game/puppies/PuppyPictureSets.h"
#include "game/scenes/GameContext.h"
#include "game/services/InternetCheck.h"

namespace wagtide {

MainSceneServices* MainSceneServices::Create(GameContext& context) {
    auto* services =
        engine::SceneObject::Create("MainSceneServices")->AddComponent<MainSceneServices>();
    services->jsonPlayerDataManager = std::make_unique<JsonPlayerDataManager>(
        context.files, context.wallClock, context.random,
        BaseUrls(context.settings.contentServerBaseAddress));
    services->jsonPlayerDataManager->currentLanguage = [] {
        return engine::Localizer().CurrentLanguageName();
    };
    ConnectAnalytics(*services->jsonPlayerDataManager, context.services.analytics);
    // Item n shows the picture "item_<n>"; the list ends at the first id without one.
    auto& images = services->gameData.mergeItemImages;
    for (int id = 0;; ++id) {
        std::string name = "item_" + std::to_string(id);
        if (!context.pictures.Find(name)) break;
        images.push_back(std::move(name));
    }
    services->gameData.puppyImages = PuppyPictureSets(context.pictures);
    return services;
}

std::string ProbeAddress(const GameContext& context) {
    if (!context.settings.probeUrl.empty()) return context.settings.probeUrl;
    return InternetCheck::DefaultProbeAddress(BaseUrls(context.settings.contentServerBaseAddress));
}

}  // namespace wagtide
