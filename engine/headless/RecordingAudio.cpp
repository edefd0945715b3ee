/*
 * Keeps audio calls as plain state: the current music, a growing list of effects and a volume per
 * group.
 */
#include "engine/headless/RecordingAudio.h"

#include <algorithm>

namespace engine {

void RecordingAudio::PlayMusic(std::string_view name, bool loop) {
    music_ = std::string(name);
    musicLoops_ = loop;
}

void RecordingAudio::StopMusic() {
    music_.clear();
    musicLoops_ = false;
}

void RecordingAudio::PlayEffect(std::string_view name) {
    effects_.emplace_back(name);
}

void RecordingAudio::SetMixerVolume(std::string_view group, float decibels) {
    // Volumes below kFloorDb are stored as kFloorDb, so reading one back can give a higher value
    // than was set.
    volumes_[std::string(group)] = std::max(decibels, kFloorDb);
}

float RecordingAudio::MixerVolume(std::string_view group) const {
    // A group that was never set reads as 0 dB, unchanged loudness.
    const auto it = volumes_.find(group);
    return it == volumes_.end() ? 0.0f : it->second;
}

int RecordingAudio::EffectCount(std::string_view name) const {
    return static_cast<int>(std::count(effects_.begin(), effects_.end(), name));
}

void RecordingAudio::Clear() {
    effects_.clear();
    music_.clear();
    musicLoops_ = false;
    volumes_.clear();
}

}  // namespace engine
