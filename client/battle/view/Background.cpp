/*
 * Builds a gradient quad that fills the camera's view, with a hit area of the same size to catch
 * taps. Build creates the parts but no geometry, so Generate has to be called before anything is
 * drawn. The corners are computed from the camera at the moment of that call, and a later change
 * of view needs another one.
 */
#include "client/battle/view/Background.h"

#include <memory>

#include "client/battle/logic/Game.h"
#include "client/battle/view/MoveToken.h"
#include "engine/core/Node.h"
#include "engine/input/HitArea.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "protocol/model/C.h"

// Takes the channels from the top byte down: 0xFF800040 gives red 1, green 128/255 or about 0.5,
// blue 0 and alpha 64/255 or about 0.25.
engine::Color Background::ColorOf(uint32_t rgba) {
    return {((rgba >> 24) & 255) / 255.0f, ((rgba >> 16) & 255) / 255.0f,
            ((rgba >> 8) & 255) / 255.0f, (rgba & 255) / 255.0f};
}

void Background::Build(engine::Node& root, engine::Camera& camera) {
    auto& filter = root.AddComponent<engine::MeshFilter>();
    root.AddComponent<engine::MeshRenderer>().SetSortingLayerName(
        std::string(C::SortingLayer_Background));
    auto& collider = root.AddComponent<engine::HitArea>();
    root.AddComponent<Background>().SetParts(&filter, &collider, &camera);
}

void Background::SetParts(engine::MeshFilter* meshFilter, engine::HitArea* collider,
                          engine::Camera* cam) {
    _meshFilter = meshFilter;
    _collider = collider;
    _cam = cam;
}

void Background::Generate() {
    engine::Color a;
    engine::Color b;
    const Game* game = Game::Instance();
    if (game && game->HasCurrentState()) {
        const auto& map = game->CurrentState().MapState;
        a = ColorOf(static_cast<uint32_t>(map.BackgroundColorA));
        b = ColorOf(static_cast<uint32_t>(map.BackgroundColorB));
    }
    Generate(a, b);
}

void Background::Generate(engine::Color colorA, engine::Color colorB) {
    engine::Camera* camera = _cam.Get();
    if (!camera || !_meshFilter) return;
    const engine::Rect pixels = camera->PixelRect();
    // These are the far edges in pixels, not sizes: a view starting at x = 100 and 800 wide gives
    // w = 900.
    const float w = pixels.x + pixels.width;
    const float h = pixels.y + pixels.height;
    const auto world = [&](float x, float y) {
        engine::Vector3 p = camera->ScreenToWorldPoint({x, y, 0});
        // Depth is dropped before and after the change to local space, so the corners stay on a
        // flat plane whatever depth the camera returns.
        p = GetTransform().InverseTransformPoint({p.x, p.y, 0});
        return engine::Vector3{p.x, p.y, 0};
    };
    const engine::Vector3 topLeft = world(pixels.x, h);
    const engine::Vector3 topRight = world(w, h);
    const engine::Vector3 bottomLeft = world(pixels.x, pixels.y);
    const engine::Vector3 bottomRight = world(w, pixels.y);

    // The mesh is made once and refilled on later calls, so repeated calls do not pile up meshes.
    std::shared_ptr<engine::Mesh> mesh = _meshFilter->SharedMesh();
    if (!mesh) {
        mesh = std::make_shared<engine::Mesh>();
        _meshFilter->SetSharedMesh(mesh);
    }
    mesh->Clear();
    mesh->name = GetNode().Name();
    const engine::Color32 a(colorA);
    const engine::Color32 b(colorB);
    // Two triangles with their own copies of the shared corners. The colours run parallel to this
    // list, so both must keep the same order: top corners take A, bottom corners B.
    mesh->vertices = {topLeft, topRight, bottomLeft, bottomLeft, topRight, bottomRight};
    mesh->colors = {a, a, b, b, a, b};
    mesh->triangles = {0, 1, 2, 3, 4, 5};

    if (_collider) {
        _collider->SetSize({topRight.x - bottomLeft.x, topRight.y - bottomLeft.y});
        _collider->SetCenter({(topRight.x + bottomLeft.x) / 2, (topRight.y + bottomLeft.y) / 2});
    }
}

void Background::OnPointerDown(engine::PointerEventData&) {
    MoveToken::ResetMovingState();
}
