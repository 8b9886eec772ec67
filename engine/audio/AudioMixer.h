#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/audio/AudioMixerGroup.h"

namespace engine {

// Named groups for sources to play through, and parameters exposed by name that set the
// groups' volumes in decibels, so the game can turn sounds or music down without knowing
// which sources are playing.
class AudioMixer {
public:
    // A new group; a non-empty volumeParameter exposes its volume under that name.
    std::shared_ptr<AudioMixerGroup> AddGroup(std::string name, std::string volumeParameter = {});
    // The first group with that name, or nullptr.
    std::shared_ptr<AudioMixerGroup> FindGroup(std::string_view name) const;

    // False when no parameter has that name.
    bool SetFloat(std::string_view parameter, float decibels);
    std::optional<float> GetFloat(std::string_view parameter) const;

private:
    AudioMixerGroup* FindParameter(std::string_view parameter) const;

    std::vector<std::shared_ptr<AudioMixerGroup>> _groups;
    std::vector<std::pair<std::string, AudioMixerGroup*>> _parameters;
};

}  // namespace engine
