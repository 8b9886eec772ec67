#pragma once

#include "engine/core/Component.h"
#include "engine/core/math/Bounds.h"

// On the map root: fits the playable tiles into the HUD's map rectangle, never above twice
// their size, and keeps the grid's world conversions following the map.
class MapScaler final : public engine::Component {
public:
    static constexpr float MaxScale = 2;

    // The uniform scale last given to the map; tokens on tiles are drawn at it.
    static float Scale() { return _scale; }
    static void SetScale(float scale) { _scale = scale; }

    // Fits into the HUD's map rectangle.
    void UpdateMapScale();
    // Fits into a world-space box.
    void UpdateMapScale(const engine::Bounds& target);

protected:
    void OnDisable() override;

private:
    static inline float _scale = 1;
};
