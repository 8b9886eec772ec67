#include "client/sound/FightMusic.h"

#include <algorithm>

#include "client/sound/GameAudioMixer.h"
#include "client/sound/RandomClip.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"

namespace {

constexpr float FadeSeconds = 1;

}  // namespace

FightMusic::FightMusic(std::vector<LevelMusic> levelMusic) : _levelMusic(std::move(levelMusic)) {}

FightMusic& FightMusic::AddTo(engine::Node& node, std::vector<LevelMusic> levelMusic) {
    GameAudioMixer::AddMusicSource(node);
    return node.AddComponent<FightMusic>(std::move(levelMusic));
}

void FightMusic::Awake() {
    _audioSource = GetComponent<engine::AudioSource>();
}

void FightMusic::SetCamp(Camp camp) {
    // A camp with no entry leaves the list empty, which means silence once the current clip ends.
    _music.clear();
    const auto entry = std::find_if(_levelMusic.begin(), _levelMusic.end(),
                                    [camp](const LevelMusic& m) { return m.CampType == camp; });
    if (entry == _levelMusic.end()) return;
    if (!entry->Music.empty()) {
        _music = entry->Music;
        return;
    }
    // The camp has an entry but no clips of its own, so the clips of all camps are pooled.
    for (const LevelMusic& other : _levelMusic)
        _music.insert(_music.end(), other.Music.begin(), other.Music.end());
}

void FightMusic::Update() {
    // The source loops: a clip it was given plays on round and round, without a gap, so a new
    // one is only picked at the start. Every list may be empty: then there is nothing to pick
    // from.
    if (!_audioSource || _music.empty() || _audioSource->IsPlaying()) return;
    _audioSource->SetClip(RandomClip(_music));
    _audioSource->Play();
}

void FightMusic::FadeOut() {
    // Ends a fade still running, or two would set the volume in turn.
    StopRoutine(_fade);
    _fade = StartRoutine(Fade());
}

engine::Routine FightMusic::Fade() {
    for (float elapsed = 0; elapsed < FadeSeconds; elapsed += engine::Time::DeltaTime()) {
        // After 0.25 seconds the volume is 0.75.
        if (_audioSource) _audioSource->SetVolume(1 - elapsed / FadeSeconds);
        co_await engine::NextFrame();
    }
    // The loop ends without reaching exact silence, so it is set here.
    if (_audioSource) _audioSource->SetVolume(0);
}
