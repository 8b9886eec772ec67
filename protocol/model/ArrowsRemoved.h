/*
 * Pairs a token with a set of arrow directions, filled by HistoryItem::Parse through Fields.
 */
#pragma once

#include <cstdint>
#include <tuple>

#include "protocol/json/Field.h"
#include "protocol/model/DirectionMask.h"
#include "protocol/model/IHistoryItem.h"

// The listed arrows are taken from a token.
struct ArrowsRemoved final : IHistoryItem {
    std::int32_t TokenId = 0;
    // Travels as a plain integer in HistoryItemData; Parse wraps it in a DirectionMask.
    DirectionMask ArrowMask;

    static constexpr auto Fields() {
        return std::tuple{Field{"TokenId", &ArrowsRemoved::TokenId},
                          Field{"ArrowMask", &ArrowsRemoved::ArrowMask}};
    }
};
