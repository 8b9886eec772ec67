/*
 * Plays short sounds by key or by clip and keeps the sound and music switches. Both ways of
 * playing take a source from FreeSource, which reuses an idle one or adds another to the node; a
 * delayed sound reserves its source until PlayAfter starts it. The switches live in the settings,
 * which the getters read back, while the setters also pass the volume to the mixer. Instance works
 * only between Awake and OnDestroy, which set and clear the context's pointer.
 */
#include "client/sound/SoundController.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "client/context/ClientContext.h"
#include "client/sound/RandomClip.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Log.h"
#include "engine/platform/Storage.h"

namespace {

constexpr const char* MusicSetting = "Settings:Music";
constexpr const char* SoundSetting = "Settings:Sound";
constexpr float OnVolume = 0;
constexpr float OffVolume = -79;

bool IsOn(const char* key) {
    // A switch that was never stored reads as 1, so sounds and music start out on.
    return engine::Storage::Settings().GetInt(key, 1) != 0;
}

void Switch(const char* key, std::string_view parameter, engine::AudioMixer& mixer, bool on) {
    engine::Storage::Settings().SetInt(key, on ? 1 : 0);
    mixer.SetFloat(parameter, on ? OnVolume : OffVolume);
}

}  // namespace

// The group is looked up through the member because the parameter has already been moved from, so
// _audioMixer must stay declared before _soundsGroup. The mixer must not be null.
SoundController::SoundController(std::vector<Sound> sounds,
                                 std::shared_ptr<engine::AudioMixer> mixer)
    : _sounds(std::move(sounds)),
      _audioMixer(std::move(mixer)),
      _soundsGroup(_audioMixer->FindGroup(GameAudioMixer::SoundsGroup)) {}

SoundController& SoundController::Create(std::vector<Sound> sounds,
                                         std::shared_ptr<engine::AudioMixer> mixer) {
    return engine::SceneManager::AddPersistentRoot("SoundController")
        .AddComponent<SoundController>(std::move(sounds), std::move(mixer));
}

SoundController& SoundController::Instance() {
    if (!ClientContext::Instance<SoundController>())
        throw std::logic_error("no sound controller has been created");
    return *ClientContext::Instance<SoundController>();
}

void SoundController::Awake() {
    ClientContext::Instance<SoundController>() = this;
    engine::SceneManager::MakePersistent(GetNode());
    // Setting each switch to its own stored value looks redundant, but it is what brings the
    // mixer's volumes in line with the settings at startup.
    SetMusicOn(MusicOn());
    SetSoundOn(SoundOn());
}

void SoundController::OnDestroy() {
    // If a newer controller has registered itself meanwhile, its pointer must survive the end of
    // this one.
    if (ClientContext::Instance<SoundController>() == this)
        ClientContext::Instance<SoundController>() = nullptr;
}

bool SoundController::MusicOn() const {
    return IsOn(MusicSetting);
}

void SoundController::SetMusicOn(bool on) {
    Switch(MusicSetting, GameAudioMixer::MusicVolume, *_audioMixer, on);
}

bool SoundController::SoundOn() const {
    return IsOn(SoundSetting);
}

void SoundController::SetSoundOn(bool on) {
    Switch(SoundSetting, GameAudioMixer::SoundsVolume, *_audioMixer, on);
}

engine::AudioSource* SoundController::Play(SoundKey key, float delay) {
    const auto sound = std::find_if(_sounds.begin(), _sounds.end(),
                                    [key](const Sound& s) { return s.Key == key; });
    if (sound == _sounds.end() || sound->Clips.empty()) {
        if (_keysWarned.insert(key).second) {
            engine::Log::Warning("No clips for the sound key " +
                                 std::to_string(static_cast<int32_t>(key)));
        }
        return nullptr;
    }
    engine::AudioSource& source = FreeSource();
    source.SetClip(RandomClip(sound->Clips));
    if (delay > 0) {
        // Until the delay is over the source is not playing, so without this entry the next
        // FreeSource could hand it out and its clip would be replaced.
        _delayedSources.emplace_back(&source);
        StartRoutine(PlayAfter(&source, delay));
    } else {
        source.Play();
    }
    return &source;
}

void SoundController::PlayAudioClip(std::shared_ptr<const engine::AudioClip> clip) {
    if (!clip) return;
    engine::AudioSource& source = FreeSource();
    source.SetClip(std::move(clip));
    source.Play();
}

engine::AudioSource& SoundController::FreeSource() {
    // The cache grows to the largest number of sounds that overlapped: three at once make three
    // sources, and a fourth sound reuses one as soon as it has finished.
    for (const auto& source : _audioSourcesCache) {
        if (source && !source->IsPlaying() &&
            std::find(_delayedSources.begin(), _delayedSources.end(), source) ==
                _delayedSources.end()) {
            return *source;
        }
    }
    auto& added = GetNode().AddComponent<engine::AudioSource>();
    added.SetOutputGroup(_soundsGroup);
    _audioSourcesCache.emplace_back(&added);
    return added;
}

engine::Routine SoundController::PlayAfter(engine::Handle<engine::AudioSource> source,
                                           float delay) {
    co_await engine::Seconds(delay);
    // The reservation ends just before playback starts; from then on IsPlaying keeps the source
    // from being reused. The handle is checked because the source may be gone after the wait.
    std::erase(_delayedSources, source);
    if (source) source->Play();
}
