#pragma once

#include <cstdint>

#include "engine/core/math/Vector2Int.h"
#include "engine/core/math/Vector3.h"
#include "protocol/model/Direction.h"

struct State;

// What the battle asks of the board: the tile nearest a point, the tile of a cell or beside a
// tile, whether a wall stands between two tiles and whether the local player holds every
// crown.
class TileUtils {
public:
    // The first of the nearest tile views within `searchDistance` (inclusive) of the point,
    // measured in the plane; -1 when there is none.
    static int32_t FindNearestTileId(engine::Vector3 position, float searchDistance);
    static int32_t GetTileIdWithCellIndex(const State& state, engine::Vector2Int cellIndex);
    // -1 at the map's edge, at a hole of the grid or for an id outside the state.
    static int32_t GetAdjacentTileId(const State& state, int32_t tileId, Direction direction);
    static bool IsWallBetweenTiles(const State& state, int32_t tileIdA, int32_t tileIdB);
    // Exactly three crowned tile views belong to the local player.
    static bool AllCrownsCaptured();
};
