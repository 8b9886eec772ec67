/*
 * Works from a table of end times: a voice plays until the clock reaches its entry or Stop removes
 * it.
 */
#include "engine/audio/SilentAudioBackend.h"

#include <limits>

#include "engine/core/Time.h"

namespace engine {

IAudioBackend::Voice SilentAudioBackend::Start(const std::shared_ptr<const AudioClip>& clip,
                                               float from, bool loop, float, float) {
    const Voice voice = NextVoice();
    // A 3 second clip started from 1 at clock time 10 ends at 12; the clock never reaches a loop's
    // infinity.
    _endsAt[voice] = loop ? std::numeric_limits<double>::infinity()
                          : Time::RealtimeSinceStartup() + (clip->Length() - from);
    return voice;
}

void SilentAudioBackend::Stop(Voice voice, float) {
    _endsAt.erase(voice);
}

bool SilentAudioBackend::IsPlaying(Voice voice) const {
    const auto it = _endsAt.find(voice);
    return it != _endsAt.end() && Time::RealtimeSinceStartup() < it->second;
}

}  // namespace engine
