#pragma once

#include <unordered_map>

#include "engine/audio/IAudioBackend.h"

namespace engine {

// Plays nothing but keeps time: a voice plays for as long as its clip would, by the engine's
// unscaled clock, so code that waits for a sound to end runs as it does with a device. Used
// for tests, headless runs and when no audio device can be opened.
class SilentAudioBackend final : public IAudioBackend {
public:
    Voice Start(const std::shared_ptr<const AudioClip>& clip, float from, bool loop, float gain,
                float fade) override;
    void Stop(Voice voice, float fade) override;
    void SetGain(Voice, float) override {}
    bool IsPlaying(Voice voice) const override;

private:
    // When each voice ends, in seconds since the engine started.
    std::unordered_map<Voice, double> _endsAt;
};

}  // namespace engine
