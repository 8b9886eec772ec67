/*
 * Measures the playable tiles in the map root's own space, picks one uniform scale that fits them
 * into a target box, and moves the root so that the two centres meet. The measurement divides out
 * the root's present scale and position, so repeated fits do not build on each other. A fit ends
 * by passing the root to Sticking, whether or not the map moved, and disabling the component
 * passes null instead.
 */
#include "client/battle/view/MapScaler.h"

#include <algorithm>
#include <cmath>

#include "client/battle/logic/Game.h"
#include "client/battle/view/Background.h"
#include "client/battle/view/MapBounds.h"
#include "client/battle/view/Rearrange.h"
#include "client/battle/view/Sticking.h"
#include "client/battle/view/Tile.h"
#include "client/battle/view/UIHolder.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"

namespace {

// The part of a sprite's world box that shows: its clear margins cut off, its centre kept.
engine::Bounds VisibleBox(const engine::SpriteRenderer& renderer) {
    engine::Bounds box = renderer.Bounds();
    const auto& sprite = renderer.Sprite();
    // Without a usable size there is nothing to divide by, so the box stays uncut. Otherwise a
    // sprite 100 wide with margins of 10 and 20 keeps 0.7 of its horizontal extent.
    if (!sprite || sprite->size.x <= 0 || sprite->size.y <= 0) return box;
    const float width = static_cast<float>(sprite->size.x);
    const float height = static_cast<float>(sprite->size.y);
    box.extents.x *=
        1 - static_cast<float>(sprite->trimTopLeft.x + sprite->trimBottomRight.x) / width;
    box.extents.y *=
        1 - static_cast<float>(sprite->trimTopLeft.y + sprite->trimBottomRight.y) / height;
    return box;
}

// A tile whose picture has not arrived yet counts with its cell's box.
engine::Bounds CellBox(const Tile& tile) {
    const engine::Vector2 x = Sticking::_defaulDeltaX;
    const engine::Vector2 y = Sticking::_defaultDeltaY;
    // Half the box around the parallelogram the two grid steps span: steps (2, 1) and (-2, 1) give
    // halves of 2 and 1.
    const engine::Vector3 half{(std::abs(x.x) + std::abs(y.x)) / 2,
                               (std::abs(x.y) + std::abs(y.y)) / 2, 0};
    const engine::Vector3 scale = tile.GetTransform().LossyScale();
    return {tile.GetTransform().Position(), {half.x * scale.x, half.y * scale.y, 0}};
}

engine::Bounds Union(const engine::Bounds& a, const engine::Bounds& b) {
    const engine::Vector3 min{std::min(a.Min().x, b.Min().x), std::min(a.Min().y, b.Min().y), 0};
    const engine::Vector3 max{std::max(a.Max().x, b.Max().x), std::max(a.Max().y, b.Max().y), 0};
    return {(min + max) / 2, (max - min) / 2};
}

}  // namespace

MapScaler& MapScaler::AddTo(engine::Scene& scene, engine::Camera& camera) {
    Background::Build(scene.AddRoot("Background"), camera);
    scene.AddRoot("Rearrange").AddComponent<Rearrange>();
    return scene.AddRoot("Map").AddComponent<MapScaler>();
}

std::optional<engine::Bounds> MapScaler::PlayableBounds() const {
    std::optional<engine::Bounds> world;
    for (Tile* tile : GetNode().GetComponentsInChildren<Tile>()) {
        if (!tile->Playable() || !tile->SpriteRenderer()) continue;
        const engine::Bounds box =
            tile->SpriteRenderer()->Sprite() ? VisibleBox(*tile->SpriteRenderer()) : CellBox(*tile);
        // The first box starts the union; starting from a default box would pull the origin in.
        world = world ? Union(*world, box) : box;
    }
    if (!world) return std::nullopt;
    const engine::Transform& transform = GetTransform();
    const engine::Vector3 center = transform.InverseTransformPoint(world->center);
    // The map root is scaled and moved, never turned.
    const engine::Vector3 scale = transform.LossyScale();
    return engine::Bounds{
        center, {std::abs(world->extents.x / scale.x), std::abs(world->extents.y / scale.y), 0}};
}

void MapScaler::UpdateMapScale() {
    Game* game = Game::Instance();
    ::UIHolder* hud = game ? game->UIHolder() : nullptr;
    ::MapBounds* bounds = hud ? hud->MapBounds() : nullptr;
    if (bounds) {
        UpdateMapScale(bounds->Bounds());
    } else {
        // With no HUD rectangle to fit into, the map keeps its scale, but Sticking still needs the
        // root.
        Sticking::UpdateDelta(&GetNode());
    }
}

void MapScaler::UpdateMapScale(const engine::Bounds& target) {
    const std::optional<engine::Bounds> map = PlayableBounds();
    // Zero extents would divide by zero below, so such a map is left as it is.
    if (map && map->extents.x > 0 && map->extents.y > 0) {
        // The tighter axis decides: a target of 6 by 4 over a map of 4 by 2 gives 1.5 and 2, so
        // the scale is 1.5.
        const float scale = std::min(
            {MaxScale, target.extents.x / map->extents.x, target.extents.y / map->extents.y});
        SetScale(scale);
        GetTransform().SetLocalScale({scale, scale, scale});
        // The map's own centre lands on the target's, at the scale it is drawn at.
        GetTransform().SetPosition(
            {target.center.x - map->center.x * scale, target.center.y - map->center.y * scale, 0});
    }
    Sticking::UpdateDelta(&GetNode());
}

void MapScaler::OnDisable() {
    Sticking::UpdateDelta(nullptr);
}
