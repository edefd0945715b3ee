#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <numbers>
#include <vector>

#include "engine/core/Log.h"
#include "engine/sdl/SdlAudio.h"

namespace {

using engine::Audio;
using engine::LogCapture;
using engine::SdlAudio;

// One second of a 440 Hz tone at half scale, in 16-bit mono at `rate`.
std::vector<std::int16_t> Tone(int rate) {
    std::vector<std::int16_t> samples(static_cast<std::size_t>(rate));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<std::int16_t>(
            16384 * std::sin(2 * std::numbers::pi * 440.0 * static_cast<double>(i) / rate));
    return samples;
}

// Sounds are converted to the device's 16-bit stereo a slice at a time: the clip holds all of
// the sound, at the device's rate, in both channels, at the same loudness.
TEST(ConvertToStereoTest, AMonoToneBecomesTheSameToneInStereoAtTheOutputRate) {
    struct Case {
        int rate, outRate;
    };
    for (const Case c :
         {Case{16000, 44100}, Case{22050, 48000}, Case{44100, 44100}, Case{48000, 22050}}) {
        SCOPED_TRACE(testing::Message() << c.rate << " -> " << c.outRate);
        std::vector<std::int16_t> tone = Tone(c.rate);
        const auto clip = engine::ConvertToStereo(
            AUDIO_S16SYS, 1, c.rate, reinterpret_cast<const Uint8*>(tone.data()),
            static_cast<Uint32>(tone.size() * sizeof(std::int16_t)), c.outRate);
        ASSERT_NE(clip, nullptr) << SDL_GetError();
        ASSERT_EQ(clip->Frames(), static_cast<std::size_t>(c.outRate));
        // Loud to the end: the resampler's last milliseconds are not lost to silence.
        int peak = 0, tailPeak = 0;
        for (std::size_t f = 0; f < clip->Frames(); ++f) {
            ASSERT_EQ(clip->samples[2 * f], clip->samples[2 * f + 1]) << "frame " << f;
            const int level = std::abs(static_cast<int>(clip->samples[2 * f]));
            peak = std::max(peak, level);
            if (f + static_cast<std::size_t>(c.outRate / 100) >= clip->Frames())
                tailPeak = std::max(tailPeak, level);
        }
        EXPECT_NEAR(peak, 16384, 800);
        EXPECT_GT(tailPeak, 12000);
    }
}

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
