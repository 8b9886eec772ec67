#pragma once

#include <memory>
#include <vector>

#include "client/assets/SoundKey.h"
#include "engine/audio/AudioClip.h"

// The recorded variants of one short sound; one of them is picked at random each time it plays.
struct Sound {
    SoundKey Key = SoundKey::ButtonClick;
    std::vector<std::shared_ptr<const engine::AudioClip>> Clips;
};
