#pragma once

#include <optional>
#include "client/context/ClientContext.h"
#include "engine/core/Component.h"
#include "engine/core/math/Bounds.h"

namespace engine {
class Camera;
class Scene;
}  // namespace engine

// On the map root: fits the playable tiles into the HUD's map rectangle, never above twice
// their size, and keeps the grid's world conversions following the map.
class MapScaler final : public engine::Component {
public:
    static constexpr float MaxScale = 2;

    // Puts the board in the battle scene: the map root "Map" with its scaler, the background
    // seen through the battle camera, and the object that lays the battle out again when the
    // screen changes.
    static MapScaler& AddTo(engine::Scene& scene, engine::Camera& camera);
    // The box around the playable tiles' visible parts, in the map root's own space; none when
    // no tile is playable.
    std::optional<engine::Bounds> PlayableBounds() const;

    // The uniform scale last given to the map; tokens on tiles are drawn at it.
    static float Scale() { return ClientContext::Get<Fit>().scale; }
    static void SetScale(float scale) { ClientContext::Get<Fit>().scale = scale; }

    // Fits into the HUD's map rectangle.
    void UpdateMapScale();
    // Fits into a world-space box. Without a playable tile the map stays as it is.
    void UpdateMapScale(const engine::Bounds& target);

protected:
    void OnDisable() override;

private:
    struct Fit {
        static constexpr auto Lives = ClientContext::Lifetime::Session;
        float scale = 1;
    };
};
