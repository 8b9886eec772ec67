#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/math/Color.h"
#include "engine/input/IPointerDownHandler.h"

namespace engine {
class Camera;
class HitArea;
class MeshFilter;
}  // namespace engine

// The battle's full-screen two-colour gradient behind the board; a tap on it that reaches
// nothing else cancels the current token move.
class Background final : public engine::Component, public engine::IPointerDownHandler {
public:
    static constexpr int VerticesCount = 6;

    // A 0xRRGGBBAA colour of the map's state.
    static engine::Color ColorOf(uint32_t rgba);

    // The background as the game lays it out, seen through the battle camera.
    static void Build(engine::Node& root, engine::Camera& camera);
    void SetParts(engine::MeshFilter* meshFilter, engine::HitArea* collider, engine::Camera* cam);

    // In the current state's colours (white on white without a battle state).
    void Generate();
    // Colour A along the top edge, B along the bottom.
    void Generate(engine::Color colorA, engine::Color colorB);

    void OnPointerDown(engine::PointerEventData& eventData) override;

private:
    engine::Handle<engine::MeshFilter> _meshFilter;
    engine::Handle<engine::HitArea> _collider;
    engine::Handle<engine::Camera> _cam;
};
