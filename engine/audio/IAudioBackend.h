#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"

namespace engine {

// Where sources are heard: plays clips on voices, each at its own gain, until the clip ends or
// the voice is stopped. A voice is a number unique in the whole run, so a finished one never
// comes back as someone else's.
class IAudioBackend {
public:
    using Voice = uint64_t;
    static constexpr Voice NoVoice = 0;

    virtual ~IAudioBackend() = default;

    // Plays the clip from a position in seconds (below its length), once or looping forever.
    virtual Voice Start(const std::shared_ptr<const AudioClip>& clip, float from, bool loop,
                        float gain) = 0;
    virtual void Stop(Voice voice) = 0;
    virtual void SetGain(Voice voice, float gain) = 0;
    // False once the voice has ended or was stopped, and for voices this backend never made.
    virtual bool IsPlaying(Voice voice) const = 0;

protected:
    static Voice NextVoice() { return ++_lastVoice; }

private:
    static inline Voice _lastVoice = NoVoice;
};

}  // namespace engine
