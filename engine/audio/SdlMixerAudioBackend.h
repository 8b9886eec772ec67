#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/ConvertPcm.h"
#include "engine/audio/IAudioBackend.h"

namespace engine {

// Plays through the audio device with SDL_mixer: one mixer channel per voice, more channels
// when all are busy, and a channel whose clip has ended is free for the next voice. Clips are
// converted to the device's format once and kept while they are alive. Fades are worked out
// sample by sample on the mixer's thread.
class SdlMixerAudioBackend final : public IAudioBackend {
public:
    // Nullptr, with SDL's reason in error, when no device can be opened.
    static std::unique_ptr<SdlMixerAudioBackend> Open(std::string& error);
    ~SdlMixerAudioBackend() override;
    SdlMixerAudioBackend(const SdlMixerAudioBackend&) = delete;
    SdlMixerAudioBackend& operator=(const SdlMixerAudioBackend&) = delete;

    Voice Start(const std::shared_ptr<const AudioClip>& clip, float from, bool loop, float gain,
                float fade) override;
    void Stop(Voice voice, float fade) override;
    void SetGain(Voice voice, float gain) override;
    bool IsPlaying(Voice voice) const override;

private:
    struct DeviceSound;
    struct Fader;
    // A stopped voice that fades out keeps its sound and fader here until the channel is used
    // again, by which time the mixer has let go of both.
    struct Channel {
        Voice voice = NoVoice;
        std::shared_ptr<const DeviceSound> sound;
        std::unique_ptr<Fader> fader;
    };

    explicit SdlMixerAudioBackend(PcmFormat device);
    std::shared_ptr<const DeviceSound> Converted(const std::shared_ptr<const AudioClip>& clip);
    // The device sound that starts at the position; looping, it wraps round to the start.
    std::shared_ptr<const DeviceSound> FromPosition(std::shared_ptr<const DeviceSound> whole,
                                                    float from, bool loop) const;
    int FreeChannel();
    int ChannelOf(Voice voice) const;

    PcmFormat _device;
    std::vector<Channel> _channels;
    std::vector<std::pair<std::weak_ptr<const AudioClip>, std::shared_ptr<const DeviceSound>>>
        _converted;
};

}  // namespace engine
