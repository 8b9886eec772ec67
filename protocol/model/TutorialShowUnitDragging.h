#pragma once

#include <cstdint>
#include <tuple>

#include "protocol/json/Field.h"
#include "protocol/model/IHistoryItem.h"

// Tutorial step: show how to drag this token onto this tile.
struct TutorialShowUnitDragging final : IHistoryItem {
    std::int32_t TokenId = 0;
    std::int32_t TileId = 0;
    std::int32_t Rotation = 0;

    static constexpr auto Fields() {
        return std::tuple{Field{"TokenId", &TutorialShowUnitDragging::TokenId},
                          Field{"TileId", &TutorialShowUnitDragging::TileId},
                          Field{"Rotation", &TutorialShowUnitDragging::Rotation}};
    }
};
