/*
 * Pairs each field's name with its member, so that shared JSON code can handle this history item
 * without knowing its type.
 */
#pragma once

#include <cstdint>
#include <tuple>

#include "client/model/Ability.h"
#include "client/model/IHistoryItem.h"
#include "client/net/json/Field.h"

// A token's ability fired.
struct AbilityTriggered final : IHistoryItem {
    Ability AbilityType = Ability::None;
    std::int32_t TokenId = 0;

    static constexpr auto Fields() {
        return std::tuple{Field{"AbilityType", &AbilityTriggered::AbilityType},
                          Field{"TokenId", &AbilityTriggered::TokenId}};
    }
};
