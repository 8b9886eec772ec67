#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

#include "protocol/json/Field.h"
#include "protocol/model/Camp.h"
#include "protocol/model/TileState.h"
#include "protocol/model/WallState.h"

// The map of a battle state: its tiles, the walls between them, its camp and colours.
struct MapStatePart {
    ::Camp Camp = ::Camp::Northerners;
    std::vector<TileState> Tiles;
    std::vector<WallState> Walls;
    // Colours packed as 0xRRGGBBAA.
    std::int32_t BackgroundColorA = 0;
    std::int32_t BackgroundColorB = 0;

    static constexpr auto Fields() {
        return std::tuple{Field{"Camp", &MapStatePart::Camp}, Field{"Tiles", &MapStatePart::Tiles},
                          Field{"Walls", &MapStatePart::Walls},
                          Field{"BackgroundColorA", &MapStatePart::BackgroundColorA},
                          Field{"BackgroundColorB", &MapStatePart::BackgroundColorB}};
    }
};
