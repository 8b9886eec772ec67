#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "protocol/model/Camp.h"

// The battle music of the maps of one camp.
struct LevelMusic {
    Camp CampType = Camp::Northerners;
    std::vector<std::shared_ptr<const engine::AudioClip>> Music;
};
