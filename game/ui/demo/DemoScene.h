#pragma once

#include <filesystem>

#include "engine/scene/Scene.h"

namespace wagtide {

// The presentation kit's demo screen (wagtide --demo): every piece of the kit on one screen that
// looks like the game's main screen. Item pictures come from the asset manifest in assetsDir.
void BuildDemoScene(engine::Scene& scene, const std::filesystem::path& assetsDir);

}  // namespace wagtide
