#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "protocol/json/Field.h"
#include "protocol/model/Chest.h"
#include "protocol/model/GameEndReason.h"

// One player's result of a finished battle: why it ended for them and what they won.
struct GameEndedInfo {
    std::string PlayerId;
    GameEndReason Reason = GameEndReason::Won;
    // The chest won; the empty id when none.
    ::Chest Chest;
    std::int32_t CoinsAmount = 0;
    std::int32_t FameDelta = 0;

    static constexpr auto Fields() {
        return std::tuple{Field{"PlayerId", &GameEndedInfo::PlayerId},
                          Field{"Reason", &GameEndedInfo::Reason},
                          Field{"Chest", &GameEndedInfo::Chest},
                          Field{"CoinsAmount", &GameEndedInfo::CoinsAmount},
                          Field{"FameDelta", &GameEndedInfo::FameDelta}};
    }
};
