/*
 * Holds a volume in decibels and tells subscribers when it really changes.
 */
#include "engine/audio/AudioMixerGroup.h"

#include <cmath>

namespace engine {

void AudioMixerGroup::SetVolume(float decibels) {
    if (decibels == _volume) return;
    _volume = decibels;
    VolumeChanged.Invoke();
}

float AudioMixerGroup::Gain() const {
    // 0 gives 1, -20 gives 0.1.
    return std::pow(10.0f, _volume / 20.0f);
}

}  // namespace engine
