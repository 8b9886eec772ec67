#pragma once

#include <memory>
#include <string_view>

#include "engine/audio/AudioMixer.h"

namespace engine {
class AudioSource;
class Node;
}  // namespace engine

// The game's mixer: a group for the short sounds and one for music, their volumes exposed for
// the sound and music switches of the settings.
class GameAudioMixer {
public:
    static constexpr std::string_view SoundsGroup = "Sounds";
    static constexpr std::string_view MusicGroup = "Music";
    static constexpr std::string_view SoundsVolume = "SoundsVolume";
    static constexpr std::string_view MusicVolume = "MusicVolume";
    // Seconds over which music rises as it starts and falls away as it stops.
    static constexpr float MusicFade = 0.04f;

    // The one the game plays through.
    static const std::shared_ptr<engine::AudioMixer>& Instance();
    // A new one laid out the same way.
    static std::shared_ptr<engine::AudioMixer> Create();
    // A source on the node for music: through the music group, round and round without a gap,
    // fading in and out.
    static engine::AudioSource& AddMusicSource(engine::Node& node);
};
