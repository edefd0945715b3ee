#pragma once

#include <memory>
#include <optional>

#include "engine/core/Math.h"
#include "engine/headless/HeadlessHost.h"
#include "engine/render/PictureManifest.h"
#include "engine/web/FakeWeb.h"
#include "game/scenes/GameContext.h"

namespace testsupport {

// The game on the headless backend as the scene fixtures (main scene, map, boot) start it: the
// repository's localization in English, its pictures and built-in content, a host with an empty
// data folder, a manual clock and seeded random, a fake web service, and the game's context over
// them. A fixture opens it in its SetUp, registers its scenes and closes it in its TearDown.
class HeadlessGame {
  protected:
    void OpenGame(engine::Vec2 screenSize = {1080, 1920});
    // Ends every tween and scene before the host goes.
    void CloseGame();

    std::unique_ptr<engine::HeadlessHost> host;
    engine::PictureManifest pictures;
    engine::FakeWeb web;
    std::optional<wagtide::GameContext> context;
};

}  // namespace testsupport
