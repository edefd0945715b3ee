// The mixer behind the SDL audio device: effects and music summed with their gains, held at the
// 16-bit range, music looping, a busy mixer giving its oldest voice to a new effect.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/sdl/SoundMixer.h"

namespace {

using engine::SoundClip;
using engine::SoundMixer;

// A clip of `frames` stereo frames, every sample `value`.
std::shared_ptr<const SoundClip> Constant(std::size_t frames, std::int16_t value) {
    auto clip = std::make_shared<SoundClip>();
    clip->samples.assign(frames * 2, value);
    return clip;
}

std::vector<std::int16_t> Mix(SoundMixer& mixer, std::size_t frames) {
    std::vector<std::int16_t> out(frames * 2, 7);
    mixer.Mix(out.data(), frames);
    return out;
}

TEST(SoundMixerTest, EffectsAndMusicAddUpWithTheirGainsWithinSixteenBits) {
    struct Case {
        const char* what;
        std::int16_t effect, music;
        float effectsGain, musicGain;
        std::int16_t expected;
    };
    const Case cases[] = {
        {"both at full gain", 1000, 2000, 1.0f, 1.0f, 3000},
        {"effects at half, music silent", 1000, 2000, 0.5f, 0.0f, 500},
        {"loud sums are held at the top", 30000, 30000, 1.0f, 1.0f, 32767},
        {"and at the bottom", -30000, -30000, 1.0f, 1.0f, -32768},
    };
    for (const Case& c : cases) {
        SoundMixer mixer;
        mixer.SetGains(c.effectsGain, c.musicGain);
        mixer.PlayEffect(Constant(8, c.effect));
        mixer.PlayMusic(Constant(8, c.music), false);
        const auto out = Mix(mixer, 4);
        for (std::int16_t sample : out) EXPECT_EQ(sample, c.expected) << c.what;
    }
}

TEST(SoundMixerTest, AnEffectEndsWhileLoopingMusicStartsOver) {
    SoundMixer mixer;
    mixer.PlayEffect(Constant(3, 100));
    auto music = std::make_shared<SoundClip>();
    music->samples = {1, 1, 2, 2};  // two frames
    mixer.PlayMusic(music, true);
    const auto out = Mix(mixer, 5);
    const std::vector<std::int16_t> expected = {101, 101, 102, 102, 101, 101, 2, 2, 1, 1};
    EXPECT_EQ(out, expected);
    EXPECT_EQ(mixer.Playing(), 0);
    EXPECT_TRUE(mixer.MusicPlaying());
    mixer.StopMusic();
    EXPECT_EQ(Mix(mixer, 2), std::vector<std::int16_t>(4, 0)) << "nothing plays: silence";
}

TEST(SoundMixerTest, ABusyMixerGivesTheOldestVoiceToANewEffect) {
    SoundMixer mixer;
    mixer.PlayEffect(Constant(100, 1));  // the oldest, replaced below
    for (int i = 1; i < SoundMixer::kEffectVoices; ++i) mixer.PlayEffect(Constant(100, 0));
    EXPECT_EQ(mixer.Playing(), SoundMixer::kEffectVoices);
    mixer.PlayEffect(Constant(100, 5));
    EXPECT_EQ(mixer.Playing(), SoundMixer::kEffectVoices);
    EXPECT_EQ(Mix(mixer, 1), (std::vector<std::int16_t>{5, 5}));
    mixer.PlayEffect(nullptr);
    mixer.PlayEffect(Constant(0, 9));
    EXPECT_EQ(Mix(mixer, 1), (std::vector<std::int16_t>{5, 5})) << "empty clips play nothing";
}

}  // namespace
