/*
 * Turns one source's settings and position into at most one backend voice at a time. Play starts a
 * voice from the stored position, and each way of stopping, moving or changing the loop goes
 * through ReleaseVoice, which gives it up. While a voice plays, the position is worked out from
 * the clock, so it must be read before the voice is released.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Time.h"

namespace engine {

AudioSource::~AudioSource() {
    ReleaseVoice();
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    Stop();
    _clip = std::move(clip);
    _clipName.clear();
}

void AudioSource::SetClip(std::string name) {
    SetClip(std::shared_ptr<const AudioClip>());
    // Set last, because the call above clears the name.
    _clipName = std::move(name);
}

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
    ApplyGain();
}

void AudioSource::SetLoop(bool loop) {
    if (loop == _loop) return;
    // A voice cannot change how it ends: a playing one carries on from where it is on a new one.
    const bool playing = IsPlaying();
    if (playing) Pause();
    _loop = loop;
    if (playing) Play();
}

void AudioSource::SetFade(float seconds) {
    _fade = std::max(0.0f, seconds);
}

void AudioSource::SetOutputGroup(std::shared_ptr<AudioMixerGroup> group) {
    _outputGroup = std::move(group);
    _groupVolumeChanged = _outputGroup
                              ? _outputGroup->VolumeChanged.Subscribe([this] { ApplyGain(); })
                              : Subscription();
    ApplyGain();
}

void AudioSource::Play() {
    if (IsPlaying()) return;
    if (!_clip) {
        _playingByName = !_clipName.empty();
        return;
    }
    // Read before the release: for a voice that started at 3 seconds and ran out, Time gives 0,
    // but after the release it would give 3.
    const float from = Time();
    ReleaseVoice();
    // A position at or past the end starts over.
    _time = from < _clip->Length() ? from : 0;
    _voiceStartedAt = engine::Time::RealtimeSinceStartup();
    _voice = AudioDevice::Backend().Start(_clip, _time, _loop, Gain(), _fade);
}

void AudioSource::Stop() {
    ReleaseVoice();
    _time = 0;
}

void AudioSource::Pause() {
    _time = Time();
    ReleaseVoice();
}

bool AudioSource::IsPlaying() const {
    return _playingByName ||
           (_voice != IAudioBackend::NoVoice && AudioDevice::Backend().IsPlaying(_voice));
}

float AudioSource::Time() const {
    if (_voice == IAudioBackend::NoVoice) return _time;
    if (!IsPlaying()) return 0;
    // Looping a 4 second clip from 3, 10 seconds on: 13 wraps round to 1. Without a loop the
    // position is held to 4 at most.
    const double position = _time + (engine::Time::RealtimeSinceStartup() - _voiceStartedAt);
    const double length = _clip->Length();
    return static_cast<float>(_loop ? std::fmod(position, length) : std::min(position, length));
}

void AudioSource::SetTime(float seconds) {
    // Asked first, since the release clears what IsPlaying looks at.
    const bool playing = IsPlaying();
    ReleaseVoice();
    _time = std::max(0.0f, seconds);
    if (playing) Play();
}

float AudioSource::Gain() const {
    return _volume * (_outputGroup ? _outputGroup->Gain() : 1.0f);
}

void AudioSource::ApplyGain() {
    if (_voice != IAudioBackend::NoVoice) AudioDevice::Backend().SetGain(_voice, Gain());
}

void AudioSource::ReleaseVoice() {
    _playingByName = false;
    if (_voice == IAudioBackend::NoVoice) return;
    AudioDevice::Backend().Stop(_voice, _fade);
    _voice = IAudioBackend::NoVoice;
}

}  // namespace engine
