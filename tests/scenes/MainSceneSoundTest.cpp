#include <gtest/gtest.h>

#include <algorithm>

#include "engine/headless/RecordingAudio.h"
#include "game/scenes/MainSceneNames.h"
#include "scenes/MainSceneFixture.h"

namespace wagtide::testing {
namespace {

class MainSceneSoundTest : public MainSceneFixture {
  protected:
    engine::RecordingAudio& Audio() {
        return dynamic_cast<engine::RecordingAudio&>(host->Backend().Sound());
    }
    bool Played(const std::string& effect) {
        const auto& effects = Audio().Effects();
        return std::find(effects.begin(), effects.end(), effect) != effects.end();
    }
};

TEST_F(MainSceneSoundTest, TheThemeLoopsAndButtonsClick) {
    LaunchMainScene();
    EXPECT_EQ(Audio().Music(), "music_theme");
    EXPECT_TRUE(Audio().MusicLoops());

    host->Tap(Find(MainSceneNames::kLevelBadge));
    Settle();
    ASSERT_TRUE(Shown(MainSceneNames::kExperiencePanelCloseButton));
    EXPECT_FALSE(Played("button_tap"));
    host->Tap(Find(MainSceneNames::kExperiencePanelCloseButton));
    EXPECT_TRUE(Played("button_tap"));
}

}  // namespace
}  // namespace wagtide::testing
