#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/model/Camp.h"
#include "protocol/model/TileState.h"

namespace server {

// A board a battle is played on. Of its tiles only the cell, look, playability and crown
// count: a battle starts with every tile unowned, playable ones worth 1 and the rest 0.
struct BattleMap {
    // The map's localisation key, e.g. "Forest2".
    std::string Name;
    ::Camp Camp = ::Camp::Northerners;
    // Packed 0xRRGGBBAA.
    std::int32_t BackgroundColorA = 0;
    std::int32_t BackgroundColorB = 0;
    std::vector<TileState> Tiles;
};

}  // namespace server
