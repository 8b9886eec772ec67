#pragma once

#include "engine/core/Component.h"
#include "engine/core/math/Bounds.h"

// On a rectangle of the HUD: the world-space box the board is fitted into.
class MapBounds final : public engine::Component {
public:
    engine::Bounds Bounds() const;
};
