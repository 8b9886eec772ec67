/*
 * Builds the two-group mixer and wires music sources into the shared one.
 */
#include "client/sound/GameAudioMixer.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Node.h"

const std::shared_ptr<engine::AudioMixer>& GameAudioMixer::Instance() {
    // Made on the first call and kept from then on; a mixer taken straight from Create is separate
    // from it.
    static const std::shared_ptr<engine::AudioMixer> mixer = Create();
    return mixer;
}

std::shared_ptr<engine::AudioMixer> GameAudioMixer::Create() {
    auto mixer = std::make_shared<engine::AudioMixer>();
    mixer->AddGroup(std::string(SoundsGroup), std::string(SoundsVolume));
    mixer->AddGroup(std::string(MusicGroup), std::string(MusicVolume));
    return mixer;
}

engine::AudioSource& GameAudioMixer::AddMusicSource(engine::Node& node) {
    auto& source = node.AddComponent<engine::AudioSource>();
    source.SetLoop(true);
    source.SetFade(MusicFade);
    // The group comes from the shared mixer, so another mixer's music volume does not affect this
    // source.
    source.SetOutputGroup(Instance()->FindGroup(MusicGroup));
    return source;
}
