/*
 * Holds a fired ability and its token; Fields names both members so that HistoryItem::Parse can
 * copy them from the HistoryItemData fields of the same names.
 */
#pragma once

#include <cstdint>
#include <tuple>

#include "protocol/json/Field.h"
#include "protocol/model/Ability.h"
#include "protocol/model/IHistoryItem.h"

// A token's ability fired.
struct AbilityTriggered final : IHistoryItem {
    Ability AbilityType = Ability::None;
    std::int32_t TokenId = 0;

    static constexpr auto Fields() {
        return std::tuple{Field{"AbilityType", &AbilityTriggered::AbilityType},
                          Field{"TokenId", &AbilityTriggered::TokenId}};
    }
};
