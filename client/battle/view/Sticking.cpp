#include "client/battle/view/Sticking.h"

#include "engine/core/Node.h"

engine::Vector3 Sticking::CellIndexToCoords(engine::Vector2Int, bool) {
    return {};
}
engine::Vector2Int Sticking::CoordsToCellIndex(engine::Vector3) {
    return {};
}
void Sticking::UpdateDelta(engine::Node* mapTransform) {
    _mapTransform = mapTransform;
}
