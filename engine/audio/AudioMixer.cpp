/*
 * Keeps the groups in the order they were added and maps exposed parameter names to them. SetFloat
 * and GetFloat both go through FindParameter and work on the group's own volume, so a change made
 * directly on the group shows up here too.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>

namespace engine {

std::shared_ptr<AudioMixerGroup> AudioMixer::AddGroup(std::string name,
                                                      std::string volumeParameter) {
    auto group = std::make_shared<AudioMixerGroup>(std::move(name));
    _groups.push_back(group);
    // The plain pointer stays valid because _groups shares ownership of the group and nothing here
    // removes one.
    if (!volumeParameter.empty()) _parameters.emplace_back(std::move(volumeParameter), group.get());
    return group;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::FindGroup(std::string_view name) const {
    const auto it = std::find_if(_groups.begin(), _groups.end(),
                                 [&](const auto& group) { return group->Name() == name; });
    return it == _groups.end() ? nullptr : *it;
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    AudioMixerGroup* group = FindParameter(parameter);
    if (group) group->SetVolume(decibels);
    return group != nullptr;
}

std::optional<float> AudioMixer::GetFloat(std::string_view parameter) const {
    if (const AudioMixerGroup* group = FindParameter(parameter)) return group->Volume();
    return std::nullopt;
}

AudioMixerGroup* AudioMixer::FindParameter(std::string_view parameter) const {
    for (const auto& [name, group] : _parameters) {
        // With a name exposed twice, the parameter added first wins.
        if (name == parameter) return group;
    }
    return nullptr;
}

}  // namespace engine
