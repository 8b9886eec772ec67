#pragma once

#include <memory>
#include <set>
#include <vector>

#include "client/sound/GameAudioMixer.h"
#include "client/sound/Sound.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

// The application's one sound player, on a persistent object: plays short sounds by key on a
// growing set of reusable sources, and turns sounds and music on and off through the mixer,
// remembering the choice in the settings.
class SoundController final : public engine::Component {
public:
    SoundController(std::vector<Sound> sounds, std::shared_ptr<engine::AudioMixer> mixer);

    // The controller on a new persistent object.
    static SoundController& Create(
        std::vector<Sound> sounds,
        std::shared_ptr<engine::AudioMixer> mixer = GameAudioMixer::Instance());
    static SoundController& Instance();

    bool MusicOn() const;
    void SetMusicOn(bool on);
    bool SoundOn() const;
    void SetSoundOn(bool on);

    // Plays one of the key's clips, after delay seconds when it is positive, and returns the
    // source it plays on; nullptr (warned once per key) when the key has no clips.
    engine::AudioSource* Play(SoundKey key, float delay);
    // Plays the clip at once, when there is one.
    void PlayAudioClip(std::shared_ptr<const engine::AudioClip> clip);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::AudioSource& FreeSource();
    engine::Routine PlayAfter(engine::Handle<engine::AudioSource> source, float delay);

    std::vector<Sound> _sounds;
    std::shared_ptr<engine::AudioMixer> _audioMixer;
    std::shared_ptr<engine::AudioMixerGroup> _soundsGroup;
    std::vector<engine::Handle<engine::AudioSource>> _audioSourcesCache;
    // Sources given a clip that waits for its delay: not playing yet, but not free either.
    std::vector<engine::Handle<engine::AudioSource>> _delayedSources;
    std::set<SoundKey> _keysWarned;
};
