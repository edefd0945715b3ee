#include "support/HeadlessGame.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/localization/Localization.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/TweenManager.h"

namespace testsupport {

void HeadlessGame::OpenGame(engine::Vec2 screenSize) {
    const std::filesystem::path source = WAGTIDE_SOURCE_DIR;
    engine::Log::SetEcho(std::getenv("WAGTIDE_TEST_LOG") != nullptr);
    engine::Scenes().Reset();
    ASSERT_TRUE(engine::Localizer().Load(source / "content" / "localization"));
    ASSERT_TRUE(engine::Localizer().SetLanguage("en"));
    pictures = engine::PictureManifest::LoadFromAssets(source / "assets");
    host = std::make_unique<engine::HeadlessHost>(screenSize, 7, source / "content");
    context.emplace(
        wagtide::GameContext{host->GetFiles(), host->Clock(), host->Rng(), web, pictures, {}, {}});
}

void HeadlessGame::CloseGame() {
    engine::Tweens().KillAll();
    engine::Scenes().Reset();
    host.reset();
}

}  // namespace testsupport
