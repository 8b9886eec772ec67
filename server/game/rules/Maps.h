#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "protocol/model/Camp.h"
#include "server/game/rules/BattleMap.h"

namespace server {

// The boards battles are played on: three for each playable camp, named by their
// localisation keys, and the tutorial's board, "Tutorial", which has a tile at (-1, 0).
// Each camp's tiles use the looks TILE_<Camp> (playable) and TILE_<Camp>Decor (not
// playable); the tutorial uses the Northerners' ones. Maps.cpp lists every map's colours.
class Maps {
public:
    static const std::vector<BattleMap>& All();
    // Null when no map has that name.
    static const BattleMap* Find(std::string_view name);
    static std::vector<const BattleMap*> OfCamp(Camp camp);

    // Tiles drawn row by row from north to south, up to the first null row: '.' a playable
    // tile, 'C' a crowned one, '#' a decoration tile, ' ' no tile. The first character of the
    // first row is cell (west, north); `looks` names the camp whose tile looks are used.
    static std::vector<TileState> Draw(std::span<const char* const> rows, int west, int north,
                                       std::string_view looks);
};

}  // namespace server
