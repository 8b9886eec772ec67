#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/IAudioBackend.h"
#include "engine/core/Component.h"
#include "engine/core/Subscription.h"

namespace engine {

// A sound source on a node: the clip it plays, how loud, whether it loops, the mixer group it
// plays through, and whether and where it is playing. It is heard at its volume times its
// group's, and stops when it is disabled or destroyed.
class AudioSource : public Component {
public:
    ~AudioSource() override;

    const std::shared_ptr<const AudioClip>& Clip() const { return _clip; }
    // Stops what is playing and goes back to the start.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    // A clip known only by its name, for sounds the game cannot load by name yet: it plays
    // silently until it is stopped.
    void SetClip(std::string name);
    float Volume() const { return _volume; }
    // Between 0 and 1.
    void SetVolume(float volume);
    bool Loop() const { return _loop; }
    void SetLoop(bool loop);
    const std::shared_ptr<AudioMixerGroup>& OutputGroup() const { return _outputGroup; }
    // None plays at the source's own volume.
    void SetOutputGroup(std::shared_ptr<AudioMixerGroup> group);
    // Seconds over which playing rises from silence and stopping falls to it; 0, as for short
    // sounds, starts and stops at once.
    float Fade() const { return _fade; }
    void SetFade(float seconds);

    // Plays from the current position; keeps playing when it already is; nothing without a clip.
    void Play();
    // Stops and goes back to the start.
    void Stop();
    // Stops and keeps the position, for the next Play to carry on from.
    void Pause();
    // False again once a clip that does not loop has played to its end.
    bool IsPlaying() const;
    // The playing position in seconds; back at 0 once the clip has played to its end.
    float Time() const;
    void SetTime(float seconds);

protected:
    void OnDisable() override { Stop(); }

private:
    float Gain() const;
    void ApplyGain();
    // Stops the voice, or the playing of a clip known by name only.
    void ReleaseVoice();

    std::shared_ptr<const AudioClip> _clip;
    std::string _clipName;
    bool _playingByName = false;
    std::shared_ptr<AudioMixerGroup> _outputGroup;
    Subscription _groupVolumeChanged;
    float _volume = 1;
    bool _loop = false;
    float _fade = 0;
    // The position while no voice plays; the position the voice started from while one does.
    float _time = 0;
    IAudioBackend::Voice _voice = IAudioBackend::NoVoice;
    double _voiceStartedAt = 0;
};

}  // namespace engine
