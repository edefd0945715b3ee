#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/sdl/SdlAudio.h"

namespace {

using engine::Audio;
using engine::LogCapture;
using engine::SdlAudio;

// Sound on SDL's silent "dummy" audio device (ctest sets SDL_AUDIODRIVER=dummy).
class SdlAudioTest : public ::testing::Test {
  protected:
    void SetUp() override {
        audio = std::make_unique<SdlAudio>(std::filesystem::path(WAGTIDE_SOURCE_DIR) / "assets" /
                                           "sounds");
        if (!audio->Available()) GTEST_SKIP() << "no audio device (set SDL_AUDIODRIVER=dummy)";
    }
    std::unique_ptr<SdlAudio> audio;
};

TEST_F(SdlAudioTest, EveryShippedSoundLoadsAndPlays) {
    LogCapture log;
    for (const char* name : {"merge", "merge_3", "spawn", "drop", "coins", "gems", "energy", "xp",
                             "button_tap", "level_up", "error"})
        audio->PlayEffect(name);
    audio->PlayMusic("music_theme", true);
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
}

TEST_F(SdlAudioTest, AMissingSoundIsLoggedOnceAndPlaysNothing) {
    LogCapture log;
    audio->PlayEffect("no_such_sound");
    audio->PlayEffect("no_such_sound");
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.ContainsError("no_such_sound"));
}

TEST_F(SdlAudioTest, MixerVolumesAreKeptInDecibels) {
    LogCapture log;
    audio->SetMixerVolume("Music", -12.5f);
    audio->SetMixerVolume("SfxVolume", Audio::kFloorDb);
    EXPECT_EQ(audio->MixerVolume("MusicVolume"), -12.5f);
    EXPECT_EQ(audio->MixerVolume("Sfx"), Audio::kFloorDb);
    audio->SetMixerVolume("Voices", -3.0f);
    EXPECT_TRUE(log.ContainsError("Voices"));
    EXPECT_EQ(audio->MixerVolume("Voices"), Audio::kFloorDb);
}

}  // namespace
