#pragma once

#include <string>
#include <utility>

#include "engine/core/Component.h"

namespace engine {

// A sound source on a node: the clip it plays (by name), how loud, whether it
// loops, and whether and where it is playing. The mixer that makes it heard
// reads these.
class AudioSource : public Component {
public:
    const std::string& Clip() const { return _clip; }
    void SetClip(std::string clip) { _clip = std::move(clip); }
    float Volume() const { return _volume; }
    void SetVolume(float volume) { _volume = volume; }
    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }

    // Plays from the current position.
    void Play() { _playing = true; }
    // Stops and goes back to the start.
    void Stop() {
        _playing = false;
        _time = 0;
    }
    bool IsPlaying() const { return _playing; }
    // The playing position in seconds.
    float Time() const { return _time; }
    void SetTime(float seconds) { _time = seconds; }

private:
    std::string _clip;
    float _volume = 1;
    bool _loop = false;
    bool _playing = false;
    float _time = 0;
};

}  // namespace engine
