#pragma once

#include <string>

#include "engine/core/Event.h"

namespace engine {

// One strip of a mixer that sources play through ("Sounds", "Music"): every source routed to
// it is heard at its volume, in decibels (0 leaves the sound as it is, -80 is silence).
class AudioMixerGroup {
public:
    explicit AudioMixerGroup(std::string name) : _name(std::move(name)) {}
    AudioMixerGroup(const AudioMixerGroup&) = delete;
    AudioMixerGroup& operator=(const AudioMixerGroup&) = delete;

    const std::string& Name() const { return _name; }
    float Volume() const { return _volume; }
    void SetVolume(float decibels);
    // The volume as a factor on the samples.
    float Gain() const;

    Event<> VolumeChanged;

private:
    std::string _name;
    float _volume = 0;
};

}  // namespace engine
