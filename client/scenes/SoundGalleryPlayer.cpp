/*
 * Plays a list of sounds in one coroutine: it captions a variant, starts it on the source, waits
 * out its length and moves to the next. Start launches that routine, and the constructor has by
 * then taken over the list and the two handles it works with.
 */
#include "client/scenes/SoundGalleryPlayer.h"

#include <string>
#include <utility>

#include "client/assets/ResourceNames.h"

SoundGalleryPlayer::SoundGalleryPlayer(std::vector<Sound> sounds,
                                       engine::Handle<engine::AudioSource> source,
                                       engine::Handle<engine::Text> label)
    : _sounds(std::move(sounds)), _source(std::move(source)), _label(std::move(label)) {}

void SoundGalleryPlayer::Start() {
    StartRoutine(PlayAll());
}

engine::Routine SoundGalleryPlayer::PlayAll() {
    size_t played = 0;
    for (size_t key = 0; key < _sounds.size(); ++key) {
        const Sound& sound = _sounds[key];
        for (size_t variant = 0; variant < sound.Clips.size(); ++variant) {
            // Checked again for each variant, since the source or label may be gone after a wait.
            if (!_source || !_label) co_return;
            _label->SetText(std::string(ResourceNames::KeyName(sound.Key)) + "\n" +
                            std::to_string(variant + 1) + " of " +
                            std::to_string(sound.Clips.size()) + "\n\nkey " +
                            std::to_string(key + 1) + " of " + std::to_string(_sounds.size()));
            _source->SetClip(sound.Clips[variant]);
            _source->Play();
            // A clip of 2 seconds holds the loop for 2.15, so the next one never cuts it off.
            co_await engine::Seconds(sound.Clips[variant]->Length() + Gap);
            ++played;
        }
    }
    // Counts variants, not keys: two keys with 3 and 1 variants end in "All 4 sounds played", an
    // empty list in "All 0 sounds played".
    if (_label) _label->SetText("All " + std::to_string(played) + " sounds played");
}
