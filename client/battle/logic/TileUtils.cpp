/*
 * Searches the board by linear scans that give -1 or false when nothing fits. The cell, neighbour
 * and wall questions are answered from the state passed in, while the nearest tile and the crowns
 * are read from the tile views of the running battle, and so reflect what the views were last
 * given. A tile id is an index into the list in both cases.
 */
#include "client/battle/logic/TileUtils.h"

#include <cmath>
#include <cstddef>

#include "client/battle/logic/Game.h"
#include "client/battle/logic/PlayerUtils.h"
#include "client/battle/view/Sticking.h"
#include "client/battle/view/Tile.h"
#include "protocol/model/State.h"

namespace {

constexpr int CrownedTiles = 3;

}  // namespace

int32_t TileUtils::FindNearestTileId(engine::Vector3 position, float searchDistance) {
    Game* game = Game::Instance();
    if (!game) return -1;
    int32_t best = -1;
    float bestDistance = 0;
    const auto& tiles = game->Runtime().TileInstances;
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        if (!tiles[i]) continue;
        const engine::Vector3 cell = Sticking::CellIndexToCoords(tiles[i]->CellIndex(), false);
        const float distance = std::hypot(cell.x - position.x, cell.y - position.y);
        // The first live view is taken whatever its distance; after that only a strictly nearer
        // one replaces it, so the lower id wins a tie.
        if (best < 0 || distance < bestDistance) {
            best = static_cast<int32_t>(i);
            bestDistance = distance;
        }
    }
    // The limit is applied to the winner alone. A nearest tile 3 across and 4 up is 5 away: found
    // with a search distance of 5, not with 4.9.
    return best >= 0 && bestDistance <= searchDistance ? best : -1;
}

int32_t TileUtils::GetTileIdWithCellIndex(const State& state, engine::Vector2Int cellIndex) {
    const auto& tiles = state.MapState.Tiles;
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        if (engine::Vector2Int(tiles[i].CellIndex) == cellIndex) return static_cast<int32_t>(i);
    }
    return -1;
}

int32_t TileUtils::GetAdjacentTileId(const State& state, int32_t tileId, Direction direction) {
    const auto& tiles = state.MapState.Tiles;
    if (tileId < 0 || static_cast<std::size_t>(tileId) >= tiles.size()) return -1;
    const engine::Vector2Int cell = tiles[static_cast<std::size_t>(tileId)].CellIndex;
    const engine::Vector2Int delta = direction.Delta();
    // From cell (2, 3), a delta of (0, 1) looks for cell (2, 4); if no tile has that cell, the
    // lookup's -1 is passed on.
    return GetTileIdWithCellIndex(state, {cell.x + delta.x, cell.y + delta.y});
}

bool TileUtils::IsWallBetweenTiles(const State& state, int32_t tileIdA, int32_t tileIdB) {
    for (const WallState& wall : state.MapState.Walls) {
        // A wall has no direction, so its two ids match in either order.
        if ((wall.TileA == tileIdA && wall.TileB == tileIdB) ||
            (wall.TileA == tileIdB && wall.TileB == tileIdA))
            return true;
    }
    return false;
}

bool TileUtils::AllCrownsCaptured() {
    Game* game = Game::Instance();
    if (!game) return false;
    const std::string& local = PlayerUtils::LocalPlayerId();
    int crowns = 0;
    for (const auto& tile : game->Runtime().TileInstances) {
        if (tile && tile->Crown() && tile->PlayerId() == local) ++crowns;
    }
    return crowns == CrownedTiles;
}
