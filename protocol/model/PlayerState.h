#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "protocol/json/Field.h"

// One of the two players of a battle as the state shows them.
struct PlayerState {
    std::string Id;
    std::string Name;
    std::int32_t Mana = 0;
    std::string AvatarId;

    static constexpr auto Fields() {
        return std::tuple{Field{"Id", &PlayerState::Id}, Field{"Name", &PlayerState::Name},
                          Field{"Mana", &PlayerState::Mana},
                          Field{"AvatarId", &PlayerState::AvatarId}};
    }
};
