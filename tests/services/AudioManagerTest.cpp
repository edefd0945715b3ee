#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ServiceFixture.h"
#include "engine/audio/Audio.h"
#include "engine/headless/RecordingAudio.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Slider.h"
#include "game/services/AudioManager.h"

namespace {

using servicestest::ServiceFixture;
using wagtide::AudioManager;

TEST(AudioDecibelsTest, LinearGainsBecomeDecibelsNeverBelowTheSilentFloor) {
    struct Case {
        float gain;
        float decibels;
    };
    const float floor = engine::Audio::kFloorDb;
    const Case cases[] = {
        {1.0f, 0.0f},
        {0.5f, -6.0206f},
        {0.4f, -7.9588f},
        {0.1f, -20.0f},
        {0.001f, -60.0f},
        {0.0001f, floor},
        {1e-6f, floor},
        {0.0f, floor},
        {-0.5f, floor},
        {2.0f, 0.0f},
        {std::numeric_limits<float>::quiet_NaN(), floor},
    };
    for (const Case& c : cases) {
        const float db = AudioManager::DecibelsFor(c.gain);
        EXPECT_TRUE(std::isfinite(db)) << c.gain;
        EXPECT_NEAR(db, c.decibels, 0.001f) << c.gain;
    }
}

class AudioManagerTest : public ServiceFixture {
  protected:
    engine::Slider* MakeSlider(const char* name) {
        return engine::SceneObject::Create(name)->AddComponent<engine::Slider>();
    }
    AudioManager* MakeManager() {
        auto* manager = engine::SceneObject::Create("AudioManager")->AddComponent<AudioManager>();
        manager->audio = &audio;
        return manager;
    }
    engine::RecordingAudio audio;
};

TEST_F(AudioManagerTest, SliderMovesAreSavedAtOnceAndTheNextRunAppliesThem) {
    AudioManager* manager = MakeManager();
    engine::Slider* music = MakeSlider("music");
    engine::Slider* sfx = MakeSlider("sfx");
    manager->LoadAudio(save.GetJsonPlayerData(), save, music, sfx);
    // A new save starts both at 0.4.
    EXPECT_FLOAT_EQ(music->Value(), 0.4f);
    EXPECT_NEAR(audio.MixerVolume(AudioManager::MIXER_MUSIC), -7.9588f, 0.001f);

    music->SetValue(0.25f);
    sfx->SetValue(0.0f);
    EXPECT_FLOAT_EQ(SavedRecord().BackGroundAudioVolume, 0.25f);
    EXPECT_FLOAT_EQ(SavedRecord().SfxAudioVolume, 0.0f);
    EXPECT_FLOAT_EQ(audio.MixerVolume(AudioManager::MIXER_SFX), engine::Audio::kFloorDb)
        << "0 is silent";

    // The next run: a new save manager reads the file; the volumes reach mixer and sliders.
    engine::Scenes().Reset();
    engine::RecordingAudio nextAudio;
    wagtide::JsonPlayerDataManager nextSave{files, clock, random};
    nextSave.LoadJsonFiles();
    auto* next = engine::SceneObject::Create("AudioManager")->AddComponent<AudioManager>();
    next->audio = &nextAudio;
    engine::Slider* nextMusic = MakeSlider("music");
    engine::Slider* nextSfx = MakeSlider("sfx");
    next->LoadAudio(nextSave.GetJsonPlayerData(), nextSave, nextMusic, nextSfx);
    EXPECT_FLOAT_EQ(nextMusic->Value(), 0.25f);
    EXPECT_FLOAT_EQ(nextSfx->Value(), 0.0f);
    EXPECT_NEAR(nextAudio.MixerVolume(AudioManager::MIXER_MUSIC), 20 * std::log10(0.25f), 0.001f);
    EXPECT_FLOAT_EQ(nextAudio.MixerVolume(AudioManager::MIXER_SFX), engine::Audio::kFloorDb);
}

TEST_F(AudioManagerTest, ALaterManagerRemovesItselfAndTheFirstFollowsTheNewSliders) {
    AudioManager* first = MakeManager();
    engine::Slider* oldMusic = MakeSlider("old music");
    first->LoadAudio(save.GetJsonPlayerData(), save, oldMusic, nullptr);
    AudioManager* second = MakeManager();
    (void)second;
    engine::Scenes().EndOfFrame();
    EXPECT_EQ(AudioManager::Instance(), first);

    // The next scene hands its own slider over; the old one no longer drives the volume.
    engine::Slider* newMusic = MakeSlider("new music");
    first->LoadAudio(save.GetJsonPlayerData(), save, newMusic, nullptr);
    oldMusic->SetValue(0.9f);
    EXPECT_FLOAT_EQ(save.GetJsonPlayerData().BackGroundAudioVolume, 0.4f);
    newMusic->SetValue(0.7f);
    EXPECT_FLOAT_EQ(SavedRecord().BackGroundAudioVolume, 0.7f);
    EXPECT_EQ(first->MusicSlider(), newMusic);
}

TEST_F(AudioManagerTest, MergeLevelsPickTheirClipAndLevelsPastTheListReuseTheLast) {
    AudioManager* manager = MakeManager();
    for (int level : {0, 1, 3, 5, 6, 40}) manager->PlayMergeSound(level);
    EXPECT_EQ(audio.Effects(), (std::vector<std::string>{"merge", "merge_1", "merge_3", "merge_5",
                                                         "merge_5", "merge_5"}));
}

}  // namespace
