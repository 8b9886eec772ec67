#pragma once

#include <cstdint>
#include <tuple>

#include "protocol/json/Field.h"
#include "protocol/model/Direction.h"
#include "protocol/model/IHistoryItem.h"

// A unit's health changed to Health by a hit that came from FromDirection.
struct TokenHealthChanged final : IHistoryItem {
    std::int32_t TokenId = 0;
    std::int32_t Health = 0;
    Direction FromDirection = Direction::Invalid;

    static constexpr auto Fields() {
        return std::tuple{Field{"TokenId", &TokenHealthChanged::TokenId},
                          Field{"Health", &TokenHealthChanged::Health},
                          Field{"FromDirection", &TokenHealthChanged::FromDirection}};
    }
};
