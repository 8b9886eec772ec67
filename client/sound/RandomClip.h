#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"

// One of the clips, each as likely as the others; the list must not be empty.
std::shared_ptr<const engine::AudioClip> RandomClip(
    const std::vector<std::shared_ptr<const engine::AudioClip>>& clips);
