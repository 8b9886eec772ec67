#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"

namespace engine {

// Where sources are heard: plays clips on voices, each at its own gain, until the clip ends or
// the voice is stopped. A voice is a number unique in the whole run, so a finished one never
// comes back as someone else's. A voice may fade in from silence as it starts and out to
// silence when it is stopped, so that it never jumps in or halts mid-wave.
class IAudioBackend {
public:
    using Voice = uint64_t;
    static constexpr Voice NoVoice = 0;

    virtual ~IAudioBackend() = default;

    // Plays the clip from a position in seconds (below its length), once or looping forever,
    // rising from silence over `fade` seconds.
    virtual Voice Start(const std::shared_ptr<const AudioClip>& clip, float from, bool loop,
                        float gain, float fade) = 0;
    // The voice is over at once for its owner; it is heard falling to silence over `fade`
    // seconds.
    virtual void Stop(Voice voice, float fade) = 0;
    virtual void SetGain(Voice voice, float gain) = 0;
    // False once the voice has ended or was stopped, and for voices this backend never made.
    virtual bool IsPlaying(Voice voice) const = 0;

protected:
    static Voice NextVoice() { return ++_lastVoice; }

private:
    static inline Voice _lastVoice = NoVoice;
};

}  // namespace engine
