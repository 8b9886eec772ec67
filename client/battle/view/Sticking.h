#pragma once

#include "client/context/ClientContext.h"
#include "engine/core/Handle.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector2Int.h"
#include "engine/core/math/Vector3.h"

namespace engine {
class Node;
}

// The board's sheared square grid: where a cell sits in the map root's space (and in the
// world, through the map root), which cell is nearest a point, and the tiles' draw order.
class Sticking {
public:
    // One step east and one step north in the map root's local space.
    static constexpr engine::Vector2 _defaulDeltaX{2.14f, -0.56f};
    static constexpr engine::Vector2 _defaultDeltaY{0.755f, 1.65f};

    // The cell's local position; in world space through the map root when `local` is false and
    // there is one.
    static engine::Vector3 CellIndexToCoords(engine::Vector2Int cellIndex, bool local);
    // The cell, x and y in -8..7, nearest the world point (taken to the map root's space first).
    static engine::Vector2Int CoordsToCellIndex(engine::Vector3 coords);
    // The map root, or none to clear it.
    static void UpdateDelta(engine::Node* mapTransform);
    static engine::Node* MapTransform() { return ClientContext::Get<Map>().transform.Get(); }
    // Rows further north behind, each tile over its western neighbour.
    static constexpr int SortingOrderOf(engine::Vector2Int cell) {
        return 2 * cell.x - 40 * cell.y;
    }

private:
    // The map root of the battle on show.
    struct Map {
        static constexpr auto Lives = ClientContext::Lifetime::Session;
        engine::Handle<engine::Node> transform;
    };
};
