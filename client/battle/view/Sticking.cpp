/*
 * Maps board cells to positions with a fixed linear formula, and maps back by measuring the
 * distance to each of the 16 by 16 cells. Both directions pass through the map root last given to
 * UpdateDelta; with none set, points are taken to be in local space already.
 */
#include "client/battle/view/Sticking.h"

#include <limits>

#include "engine/core/Node.h"

namespace {

// The cells the map editor snaps to.
constexpr int FirstCell = -8;
constexpr int LastCell = 7;

// Cell (2, 1) lands at 2 * (2.14, -0.56) + (0.755, 1.65) = (5.035, 0.53).
engine::Vector3 LocalOf(engine::Vector2Int cell) {
    const engine::Vector2 p = Sticking::_defaulDeltaX * static_cast<float>(cell.x) +
                              Sticking::_defaultDeltaY * static_cast<float>(cell.y);
    return {p.x, p.y, 0};
}

}  // namespace

engine::Vector3 Sticking::CellIndexToCoords(engine::Vector2Int cellIndex, bool local) {
    const engine::Vector3 position = LocalOf(cellIndex);
    engine::Node* map = MapTransform();
    if (local || !map) return position;
    return map->GetTransform().TransformPoint(position);
}

engine::Vector2Int Sticking::CoordsToCellIndex(engine::Vector3 coords) {
    if (engine::Node* map = MapTransform())
        coords = map->GetTransform().InverseTransformPoint(coords);
    engine::Vector2Int best;
    float bestDistance = std::numeric_limits<float>::max();
    for (int y = FirstCell; y <= LastCell; ++y) {
        for (int x = FirstCell; x <= LastCell; ++x) {
            const engine::Vector3 d = LocalOf({x, y}) - engine::Vector3{coords.x, coords.y, 0};
            const float distance = d.x * d.x + d.y * d.y;
            // The strict comparison keeps the first cell on a tie, and a point far off the board
            // still yields its nearest edge cell.
            if (distance < bestDistance) {
                bestDistance = distance;
                best = {x, y};
            }
        }
    }
    return best;
}

void Sticking::UpdateDelta(engine::Node* mapTransform) {
    ClientContext::Get<Map>().transform = mapTransform;
}
