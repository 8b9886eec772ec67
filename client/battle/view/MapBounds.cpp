/*
 * Builds the world-space box from two opposite corners of the node's rectangle, or an empty box at
 * the node's position without one.
 */
#include "client/battle/view/MapBounds.h"

#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"

engine::Bounds MapBounds::Bounds() const {
    const auto* rect = GetComponent<engine::RectTransform>();
    if (!rect) return {GetTransform().Position(), {}};
    const auto corners = rect->GetWorldCorners();
    const engine::Vector3 bottomLeft = corners[0];
    const engine::Vector3 topRight = corners[2];
    return {(bottomLeft + topRight) / 2, (topRight - bottomLeft) / 2};
}
